/*
 * Builds block skin materials, either from a SkinLook given in code or from JSON descriptions in
 * the skin folder. Registration pairs each description's name with a loader, and the loader turns
 * the JSON into a SkinLook for the same builder that code calls, so both routes set the same
 * uniforms.
 */
#include "art/materials/skins.h"

#include "engine/resources/resources.h"
#include "platform/json.h"

namespace spinwright::art {
namespace {

// Drops the first character, whatever it is, and reads the rest as hexadecimal: "#c98c4f" gives
// 0xc98c4f. Text that is empty or has no digit after the first character throws.
Color ReadColor(const platform::Json& hash_and_digits) {
    return Color::Hex(std::stoul(hash_and_digits.AsText().substr(1), nullptr, 16));
}

std::shared_ptr<Material> LoadSkin(const std::string& name) {
    const auto file = Resources::Find<Resources::JsonText>(kSkinFolder + "/" + name);
    if (!file) return nullptr;
    const auto json = platform::Json::Parse(file->text);
    auto material = SkinMaterial({.kind = json["kind"].AsText(),
                                  .base = ReadColor(json["base"]),
                                  .accent = ReadColor(json["accent"]),
                                  .scale = json["scale"].AsFloat().value(),
                                  .contrast = json["contrast"].AsFloat().value(),
                                  .gloss = json["gloss"].AsFloat().value(),
                                  .pattern = json["pattern"].AsInt().value()});
    material->name = name;
    return material;
}

}  // namespace

std::shared_ptr<Material> SkinMaterial(const SkinLook& look) {
    auto material = Material::Create("skin_" + look.kind);
    material->Set("u_base", look.base);
    material->Set("u_accent", look.accent);
    material->Set("u_scale", look.scale);
    material->Set("u_contrast", look.contrast);
    material->Set("u_gloss", look.gloss);
    material->Set("u_pattern", look.pattern);
    SetMelt(*material, 0);
    return material;
}

void SetMelt(Material& skin, float amount) {
    skin.Set("u_melt", amount);
}

void RegisterSkins() {
    for (const std::string& name : Resources::Names<Resources::JsonText>(kSkinFolder)) {
        // The loader holds its own copy of the name, because the loop's reference ends with the
        // loop.
        Resources::Register<Material>(kSkinFolder + "/" + name, [name] { return LoadSkin(name); });
    }
}

}  // namespace spinwright::art
