#pragma once

#include <string>

#include "framework/constants/names.h"
#include "framework/core/singleton.h"

namespace spinwright {

// The one way from scene to scene. A switch saves the stores, releases what the old scene held,
// cancels the timed tasks and then loads.
class KSceneManager : public MMOSingleton<KSceneManager> {
public:
    // Loads behind the loading view.
    void AsynLoadScene(const std::string& scene);
    // Loads in one go, with no loading view.
    void LoadScene(const std::string& scene);

    const std::string& CurrentScene() const;
    // The scene of the latest switch.
    const std::string& NextScene() const { return m_nextScene; }

private:
    void LeaveScene(const std::string& next);
    void DisposeRes();
    Task LoadSceneAsync(std::string scene);

    std::string m_nextScene;
};

}  // namespace spinwright
