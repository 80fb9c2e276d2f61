/*
 * Plays WAV clips on a fixed set of SDL_mixer channels. One Mixer is shared by the run and by its
 * clips, so the device closes only when the last of them lets go. One-shot sounds take a free
 * channel and forget it, while an AudioSource claims its channel in order to change or stop that
 * sound later. Whether a source counts as playing is decided by game time alone.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <limits>

#include "engine/core/game_time.h"
#include "engine/core/math.h"
#include "engine/core/per_run.h"
#include "platform/log.h"

namespace spinwright {
namespace {

constexpr int kSampleRate = 44100;
// Two channels of 16-bit samples.
constexpr int kBytesPerFrame = 4;
constexpr int kChannelCount = 32;

int MixerVolume(float volume) {
    return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

}  // namespace

// The sound device, open for as long as any clip is loaded.
class Mixer {
public:
    static std::shared_ptr<Mixer> Shared() {
        auto& mixer = PerRun<std::shared_ptr<Mixer>>();
        if (!mixer) mixer = std::make_shared<Mixer>();
        return mixer;
    }

    // No change of format is allowed, so that a clip's length follows from its size.
    Mixer() : is_open_(Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0) {
        if (is_open_) {
            Mix_AllocateChannels(kChannelCount);
        } else {
            Log::Info("Playing without sound: {}", Mix_GetError());
        }
    }
    ~Mixer() {
        if (is_open_) Mix_CloseAudio();
    }

    bool IsOpen() const { return is_open_; }

    // The channel that it plays on, or -1 when all are busy. A claimed one stays the caller's until Release.
    int Play(Mix_Chunk* chunk, float volume, bool loop, bool claim) {
        for (int channel = 0; chunk && channel < kChannelCount; ++channel) {
            // A claimed channel is skipped even when silent; otherwise its owner's later Stop
            // would cut off somebody else's sound.
            if (claimed_[channel] || Mix_Playing(channel)) continue;
            // A channel keeps its last volume, so it is set for each sound.
            Mix_Volume(channel, MixerVolume(volume));
            Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
            claimed_[channel] = claim;
            return channel;
        }
        return -1;
    }

    void Release(int channel) {
        Mix_HaltChannel(channel);
        claimed_[channel] = false;
    }

private:
    bool is_open_;
    std::array<bool, kChannelCount> claimed_{};
};

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = file.stem();
    clip->mixer_ = Mixer::Shared();
    // Without a device the clip has no chunk and a length of 0, but is not null; null means that
    // the file failed to load.
    if (!clip->mixer_->IsOpen()) return clip;
    clip->chunk_ = Mix_LoadWAV(file.c_str());
    if (!clip->chunk_) return nullptr;
    // One second is 44100 * 4 = 176400 bytes.
    clip->seconds_ = static_cast<float>(clip->chunk_->alen) / (kSampleRate * kBytesPerFrame);
    return clip;
}

AudioClip::~AudioClip() {
    // Members are released after this body, so the mixer is still held while the chunk is freed.
    if (chunk_) Mix_FreeChunk(chunk_);
}

void AudioClip::PlayOnce(float volume) const {
    mixer_->Play(chunk_, volume, false, false);
}

void AudioSource::Play() {
    Stop();
    if (!clip || !IsRunning()) return;
    // Kept apart from `clip`, which game code may replace while the old sound still plays; Stop
    // needs the old one's mixer.
    playing_ = clip;
    end_time_ = loop ? std::numeric_limits<double>::infinity() : GameTime::Now() + clip->seconds_;
    // May be -1 when no channel is free; the source then still counts as playing until its end
    // time.
    channel_ = clip->mixer_->Play(clip->chunk_, volume_, loop, true);
}

void AudioSource::Stop() {
    // Resetting the channel makes a repeated Stop harmless, such as on disabling and then on
    // destruction.
    if (channel_ >= 0) playing_->mixer_->Release(std::exchange(channel_, -1));
    playing_ = nullptr;
}

bool AudioSource::IsPlaying() const {
    return playing_ && GameTime::Now() < end_time_;
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    if (channel_ >= 0) Mix_Volume(channel_, MixerVolume(volume));
}

void AudioSource::OnEnable() {
    if (play_on_enable) Play();
}

}  // namespace spinwright
