/*
 * Implements small independent helpers for device details, text, numbers and textures. They share
 * no state; the texture flips leave their source alone and return a new texture.
 */
#include "framework/tools/small_tools.h"

#include "engine/render/texture.h"
#include "platform/device.h"

namespace spinwright {

std::string GetDeviceInfo::GetIP(ADDRESSFAM family) {
    using platform::AddressFamily;
    return platform::LocalAddress(family == ADDRESSFAM::IPv4 ? AddressFamily::IPv4 : AddressFamily::IPv6);
}

void KTenvoTools::LogTenvoVersion() {
    Log::Info("Identifier: spinwright");
    Log::Info("Version: {}", platform::AppVersion());
    Log::Info("Product: 旋匠");
    Log::Info("Maker: the Spinwright developers");
    // The engine is released with the game.
    Log::Info("Engine: {}", platform::AppVersion());
}

std::string ExtensionMethod::EscapedUrl(const std::string& url) {
    std::string escaped;
    // Only backslashes change, so a percent sign or a space passes through as it is.
    for (const char c : url) escaped += c == '\\' ? "%5C" : std::string(1, c);
    return escaped;
}

void AppShake::Shake() const {
    platform::Device::Current().Vibrate();
}

int SortTool::GetIntArrayMaxValue(std::span<const int> numbers) {
    // std::ranges::max needs at least one element, hence the test for an empty span. With -3 and
    // -1 the result is 0.
    return numbers.empty() ? 0 : std::max(0, std::ranges::max(numbers));
}

void SortTool::SortList(std::span<int> numbers) {
    std::ranges::sort(numbers);
}

bool TextureTool::SaveRenderTextureToPNG(const Texture& texture, const std::string& folder,
                                         const std::string& name) {
    Log::Info("save {}", folder);
    // Missing parent folders are created too, and an existing folder is no error. A folder that
    // cannot be created throws, so failure does not show up as a false result.
    std::filesystem::create_directories(folder);
    texture.SavePng(folder + "/" + name + ".png");
    return true;
}

std::shared_ptr<Texture> TextureTool::HorizontalFlipTexture(const Texture& texture) {
    std::vector<Pixel> pixels = texture.Pixels();
    // Each step covers one row, so the pixel count must be a whole number of rows for the loop to
    // meet the end.
    for (auto row = pixels.begin(); row != pixels.end(); row += texture.Width())
        std::reverse(row, row + texture.Width());
    return std::make_shared<Texture>(texture.Width(), texture.Height(), std::move(pixels));
}

std::shared_ptr<Texture> TextureTool::VerticalFlipTexture(const Texture& texture) {
    // Reversing all pixels flips both ways.
    std::vector<Pixel> pixels = HorizontalFlipTexture(texture)->Pixels();
    // The horizontal flip cancels the sideways half of this reversal. Rows ab, cd first become ba,
    // dc, and reversed as a whole they become cd, ab.
    std::ranges::reverse(pixels);
    return std::make_shared<Texture>(texture.Width(), texture.Height(), std::move(pixels));
}

}  // namespace spinwright
