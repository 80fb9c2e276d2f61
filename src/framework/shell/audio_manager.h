#pragma once

#include <map>
#include <string>

#include "engine/audio/audio.h"
#include "framework/constants/assets_name.h"
#include "framework/core/singleton.h"

namespace spinwright {

// Music, one looping effect and one-shot clips. It lives on the persistent root, so music plays on
// across scene loads, and it keeps every clip that it has loaded.
class AudioManager : public MMOSingleton<AudioManager> {
public:
    void PlayBGM(const std::string& name);
    void StopBGM();
    void PlayClipAudio(const std::string& path);
    void PlayClipAudio(const std::string& folder, const std::string& name) {
        PlayClipAudio(folder + "/" + name);
    }
    // Does nothing while a looping effect plays.
    void PlayCuttingAudio(const std::string& path);
    void StopNormalAudio();
    void PreloadAudio(const std::string& path) { Clip(path); }
    void SetMusicVolum(float volume) { m_BgAudioSource->SetVolume(volume); }
    void SetEffectVolum(float volume) { m_NormalAudioSource->SetVolume(volume); }

    Ref<AudioSource> m_BgAudioSource;
    Ref<AudioSource> m_NormalAudioSource;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    std::shared_ptr<AudioClip> Clip(const std::string& path);
    void Loop(AudioSource& source, const std::string& path);

    // A path that failed to load is kept too, as null.
    std::map<std::string, std::shared_ptr<AudioClip>> mAudioSourcesDic;
};

// The sound of a button that acts, and that of a choice in a list.
void PlayClick();
void PlaySwitch();

}  // namespace spinwright
