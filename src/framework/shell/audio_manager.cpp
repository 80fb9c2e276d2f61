/*
 * Plays music and one repeating effect through two looping sources, and short clips directly from
 * the clip. Paths are resolved by Clip, which asks ResManager the first time and remembers the
 * answer. The map holds its own shares, so clips stay loaded when ResManager empties its cache.
 */
#include "framework/shell/audio_manager.h"

#include "framework/constants/assets_path.h"
#include "framework/constants/names.h"
#include "framework/resources/res_manager.h"
#include "framework/shell/game_data.h"
#include "platform/device.h"

namespace spinwright {

void AudioManager::OnCreate() {
    for (const auto& component : Object().Components()) {
        if (dynamic_cast<AudioSource*>(component.get())) component->Destroy();
    }
    m_BgAudioSource = Object().Add<AudioSource>();
    m_NormalAudioSource = Object().Add<AudioSource>();
    m_BgAudioSource->loop = m_NormalAudioSource->loop = true;
}

void AudioManager::OnFirstFrame() {
    SetMusicVolum(GameData::MusicValue());
    SetEffectVolum(GameData::EffectValue());
}

std::shared_ptr<AudioClip> AudioManager::Clip(const std::string& path) {
    // The entry is made before the load, so a path that fails stays as null and is neither loaded
    // nor reported again.
    const auto [entry, is_new] = mAudioSourcesDic.try_emplace(path);
    if (is_new) {
        entry->second = ResManager::Instance().GetRes<AudioClip>(path);
        if (!entry->second) Log::Error("音频读取失败 FILE_PATH[{0}]", path);
    }
    return entry->second;
}

void AudioManager::Loop(AudioSource& source, const std::string& path) {
    source.clip = Clip(path);
    source.Play();
    Log::Info("播放了 {0} 音频文件", path);
}

void AudioManager::PlayBGM(const std::string& name) {
    StopBGM();
    Loop(*m_BgAudioSource, std::string(AssetsPath::ResPath::BGM_RES_PATH) + "/" + name);
}

void AudioManager::StopBGM() {
    m_BgAudioSource->Stop();
}

void AudioManager::PlayClipAudio(const std::string& path) {
    // Must be read before Clip, which adds the path; it only selects the log message.
    const bool was_cached = mAudioSourcesDic.contains(path);
    const auto clip = Clip(path);
    if (!clip) return;
    // Read at each play, so a newly stored volume reaches the next clip; SetEffectVolum touches
    // only the looping source.
    const float volume = platform::Prefs().GetFloat(AllPrefs::EffectValue, 0.7f);
    clip->PlayOnce(volume);
    if (was_cached) {
        Log::Info("播放了 {0} 音频文件", path);
    } else {
        Log::Info("播放了 {0} 音频文件 Volum: {1}", path, volume);
    }
}

void AudioManager::PlayCuttingAudio(const std::string& path) {
    // Repeated calls do not restart the sound, and a different path is ignored too until
    // StopNormalAudio ends the current loop.
    if (!m_NormalAudioSource->IsPlaying()) Loop(*m_NormalAudioSource, path);
}

void AudioManager::StopNormalAudio() {
    m_NormalAudioSource->Stop();
}

void PlayClick() {
    AudioManager::Instance().PlayClipAudio(AssetsName::AudioName::UI_SELECT_CLIP);
}

void PlaySwitch() {
    AudioManager::Instance().PlayClipAudio(AssetsName::AudioName::UI_SWITCH_CLIP);
}

}  // namespace spinwright
