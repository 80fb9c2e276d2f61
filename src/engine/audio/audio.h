#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/scene/component.h"

struct Mix_Chunk;

// Sound. With no sound device everything here still works, in silence.
namespace spinwright {

class Mixer;

// A sound, held whole in memory.
class AudioClip {
public:
    static constexpr std::string_view kExtension = ".wav";
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file);

    AudioClip() = default;
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    // Plays to the end, unless the clip is freed first. The volume runs from 0 to 1.
    void PlayOnce(float volume) const;

private:
    friend class AudioSource;

    std::string name_;
    std::shared_ptr<Mixer> mixer_;
    Mix_Chunk* chunk_ = nullptr;
    float seconds_ = 0;
};

// Plays one clip at a time, and stops when it is disabled.
class AudioSource : public Component {
public:
    ~AudioSource() override { Stop(); }

    // Starts `clip` from its beginning.
    void Play();
    void Stop();
    // By game time, so it does not depend on the device.
    bool IsPlaying() const;
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool play_on_enable = false;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    std::shared_ptr<AudioClip> playing_;
    double end_time_ = 0;
    float volume_ = 1;
    int channel_ = -1;
};

}  // namespace spinwright
