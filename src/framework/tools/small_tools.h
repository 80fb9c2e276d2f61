#pragma once

#include <memory>
#include <span>
#include <string>

#include "framework/core/singleton.h"

// One-line conveniences that are too small for a file each.
namespace spinwright {

class Texture;

enum class ADDRESSFAM { IPv4, IPv6 };

namespace GetDeviceInfo {
// The device's local address, or the empty text.
std::string GetIP(ADDRESSFAM family);
}  // namespace GetDeviceInfo

namespace KTenvoTools {
inline void ChangeGameObjectLayer(SceneObject& object, int layer) {
    object.SetLayerOfTree(layer);
}
void LogTenvoVersion();
}  // namespace KTenvoTools

namespace ExtensionMethod {
// Replaces every backslash by "%5C".
std::string EscapedUrl(const std::string& url);
}  // namespace ExtensionMethod

class AppShake : public Singleton<AppShake> {
public:
    void Shake() const;
};

namespace SortTool {
// Never below 0.
int GetIntArrayMaxValue(std::span<const int> numbers);
void SortList(std::span<int> numbers);
}  // namespace SortTool

namespace TextureTool {
bool SaveRenderTextureToPNG(const Texture& texture, const std::string& folder, const std::string& name);
std::shared_ptr<Texture> HorizontalFlipTexture(const Texture& texture);
std::shared_ptr<Texture> VerticalFlipTexture(const Texture& texture);
}  // namespace TextureTool

}  // namespace spinwright
