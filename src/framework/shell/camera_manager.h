#pragma once

#include "engine/render/camera.h"
#include "framework/core/singleton.h"

namespace spinwright {

enum class SkyBoxType { Null, Normal, Aurora, Bokeh, Descent, Drive };

// Owns the base camera, which draws the sky, and the stack of scene cameras that draw over it in order.
class CameraManager : public MMOSingleton<CameraManager> {
public:
    Camera& MainCamera() const { return *mainCamera; }

    // Inserts at the front, so a camera added later draws under those added before.
    void AddCameraToStackList(Camera& camera);
    static void RemoveCameraToStackList(const Ref<Camera>& camera);
    // The first stacked camera whose object has that name, or null.
    Camera* GetCameraByName(const std::string& name) const;
    Camera* ActiveCameraByName(const std::string& name, bool active) const;

    // Every type gets the first skybox.
    void SetSkyBox(SkyBoxType type);

    Ref<Camera> mainCamera;
    std::vector<std::shared_ptr<Material>> SkyMats;

private:
    void OnFirstFrame() override;
};

// Fits its camera's view to the screen's shape, so that a tall screen shows more and not less.
class CameraAdjust : public Component {
public:
    enum class CameraType { Orthographic, Perspective };

    int curScreenWidth = 750;
    int curScreenHeight = 1334;
    CameraType cameraType = CameraType::Perspective;

    // Runs every frame; call it to measure the view of a camera that is switched off.
    void Fit();

private:
    void OnFirstFrame() override { Fit(); }
    void OnFrame() override { Fit(); }
    float FactorForScreen() const;

    // What has been applied so far; a window can change its shape at any time.
    float factor_ = 1;
};

}  // namespace spinwright
