#pragma once

#include <string>

namespace spinwright {

// What the game does at each turn of one slot's video.
class BaseAdHandler {
public:
    virtual ~BaseAdHandler() = default;
    virtual void OnAdIsLoaded() = 0;
    virtual void OnAdShow() = 0;
    virtual void OnAdFailedToLoad() = 0;
    virtual void OnAdFailedToShow() = 0;
    virtual void OnAdClosed() = 0;
    virtual void OnRewardUser() = 0;
    virtual void OnAdSkipped() = 0;
};

// Pays out by broadcasting the slot's reward event, and logs the rest.
class DefaultAdHandle final : public BaseAdHandler {
public:
    explicit DefaultAdHandle(std::string slot = {}) : adId(std::move(slot)) {}

    void OnAdIsLoaded() override { Note("DefaultAdHandle 广告加载完成"); }
    void OnAdShow() override { Note("DefaultAdHandle 广告显示"); }
    void OnAdFailedToLoad() override { Note("DefaultAdHandle 广告加载失败"); }
    void OnAdFailedToShow() override { Note("DefaultAdHandle 广告显示失败"); }
    void OnAdClosed() override { Note("DefaultAdHandle 广告关闭"); }
    void OnAdSkipped() override { Note("OnAdSkipped 广告显示"); }
    void OnRewardUser() override;
    // Counts the video in the player's profile.
    void LookAdCompleteBack();

private:
    void Note(const char* what) const;

    std::string adId;
};

}  // namespace spinwright
