/*
 * Renders each sound of a score to samples and writes it as a WAV file. Layers and notes are mixed
 * at whatever level they come to, then reverb and the closing fade are applied. Only then is the
 * loudest stretch measured, which gives one gain for the whole sound. The peak is checked against
 * that gain before encoding, because the encoder does not limit its values.
 */
#include "bake/sounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "bake/score.h"
#include "bake/source.h"

namespace spinwright::bake {
namespace {

using Channels = std::vector<Samples>;

// One decibel of headroom keeps the resampler of the player's device from clipping.
constexpr double kHighestPeak = 0.89;

int SampleCount(double seconds) {
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

// What rings on past the end of a loop is heard at its start.
void MixInto(Samples& track, const Samples& samples, double at, double gain, bool loop) {
    // In a loop the position wraps, as often as a long tail needs. The shortest sound, 0.02 beats
    // at tempo 300, still has 176 samples, so the modulus is not zero.
    size_t position = SampleCount(at);
    for (const float sample : samples) {
        if (position >= track.size()) {
            if (!loop) return;
            position %= track.size();
        }
        track[position++] += sample * gain;
    }
}

Samples RenderVoice(const std::vector<Layer>& layers, const Note& note) {
    Samples voice;
    for (const Layer& layer : layers) {
        const Samples samples = RenderNote(layer, note.pitch, note.held);
        // The buffer grows to the end of the longest layer, counted from that layer's own start,
        // so no tail is cut here.
        voice.resize(std::max(voice.size(), SampleCount(layer.at) + samples.size()));
        MixInto(voice, samples, layer.at, 1, false);
    }
    return voice;
}

Channels Mix(const Score& score, const Sound& sound) {
    const int length = SampleCount(sound.seconds);
    Samples centre(length);
    for (const Layer& layer : sound.layers) {
        // A loop's layer without a decay is rendered at exactly the loop's length. A held note
        // would instead bring its attack and release into every round.
        const bool drone = sound.loop && layer.decay == 0;
        MixInto(centre, drone ? RenderDrone(layer, length) : RenderNote(layer, 1, sound.seconds), layer.at, 1,
                sound.loop);
    }
    Channels channels(sound.stereo ? 2 : 1, centre);
    std::map<std::tuple<std::string, double, double>, Samples> rendered;
    for (const Note& note : sound.notes) {
        const std::vector<Layer>& layers = score.voices.at(note.voice);
        const bool can_hold = std::ranges::count(layers, 0.0, &Layer::decay) > 0;
        // The held time is part of the key only if some layer lacks a decay, since RenderNote
        // ignores it for the others. Strokes of a decaying drum thus share one rendering, whatever
        // their lengths.
        Samples& samples = rendered[{note.voice, note.pitch, can_hold ? note.held : 0}];
        if (samples.empty()) samples = RenderVoice(layers, note);
        for (size_t side = 0; side < channels.size(); ++side) {
            // The squares of the two shares add up to 2, which keeps the power even across the
            // pan: 1 and 1 in the middle, about 1.41 and 0 at the far left.
            const double share = sound.stereo ? std::sqrt(side == 0 ? 1 - note.pan : 1 + note.pan) : 1;
            MixInto(channels[side], samples, note.at, note.gain * share, sound.loop);
        }
    }
    // A one-shot fades over its last fifth, down to 0 at the last sample. This comes after the
    // reverb, so that the echoes fade too; a loop has to run on into its start.
    const int fade = sound.loop ? 0 : length / 5;
    for (int side = 0; side < std::ssize(channels); ++side) {
        if (sound.room > 0) AddReverb(channels[side], sound.room, sound.loop, side);
        for (int i = 0; i < fade; ++i) channels[side][length - 1 - i] *= static_cast<float>(i) / fade;
    }
    return channels;
}

// Slides a window of 8820 samples along the sound, adding the newest squares and dropping the
// oldest. A sound shorter than the window is still divided by its full size, so a short click
// measures quieter than its own average.
double LoudestLevel(const Channels& channels) {
    constexpr size_t kWindow = kSampleRate / 5;
    double energy = 0, most = 0;
    for (size_t i = 0; i < channels[0].size(); ++i) {
        for (const Samples& channel : channels) {
            energy += channel[i] * channel[i];
            if (i >= kWindow) energy -= channel[i - kWindow] * channel[i - kWindow];
        }
        most = std::max(most, energy);
    }
    return std::sqrt(most / (kWindow * channels.size()));
}

double Peak(const Channels& channels) {
    float peak = 0;
    for (const Samples& channel : channels) {
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

std::string EncodeWav(const Channels& channels, double gain) {
    std::string bytes;
    // Appends the low `size` bytes of a value, lowest first, as WAV requires. Negative samples
    // come out in two's complement.
    const auto put = [&](uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
    };
    const uint32_t frame_size = 2 * channels.size();
    const uint32_t data_size = frame_size * channels[0].size();
    bytes += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 36 more of header, then the data.
    put(36 + data_size, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(channels.size(), 2);
    put(kSampleRate, 4);
    put(kSampleRate * frame_size, 4);
    put(frame_size, 2);
    put(16, 2);
    bytes += "data";
    put(data_size, 4);
    for (size_t i = 0; i < channels[0].size(); ++i) {
        for (const Samples& channel : channels) put(std::lrint(channel[i] * gain * 32767), 2);
    }
    return bytes;
}

}  // namespace

void BakeSounds(const std::filesystem::path& file, const std::filesystem::path& resources) {
    const Score score = ReadScore(file);
    for (const Sound& sound : score.sounds) {
        const Channels channels = Mix(score, sound);
        const double level = LoudestLevel(channels);
        // Silence has no level to scale from, and the gain below divides by it.
        if (level == 0) throw BakeError(fmt::format("{}: {} is silent", file.string(), sound.path));
        // Decibels become a factor: a loudness of -20 asks for a level of 0.1.
        const double gain = std::pow(10, sound.loudness / 20) / level;
        // The decibels by which the scaled peak passes the limit. A peak of 1.2 is 2.6 dB over,
        // and the message rounds that up to 3.
        const double excess = 20 * std::log10(Peak(channels) * gain / kHighestPeak);
        if (excess > 0) {
            throw BakeError(fmt::format("{}: {} would clip; make it {:.0f} dB quieter", file.string(),
                                        sound.path, std::ceil(excess)));
        }
        WriteFile(resources / (sound.path + ".wav"), EncodeWav(channels, gain));
    }
}

}  // namespace spinwright::bake
