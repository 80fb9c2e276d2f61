#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text/text_style.h"

namespace spinwright::ui {

// A rich text that stands in a scene, centred on its object and read looking along the object's z axis.
class Text3D final : public Component {
public:
    // The style's size sets how finely it is drawn; `letter_height` is in the object's units.
    explicit Text3D(std::string text = {}, float letter_height = 0.3f, const TextStyle& style = {.size = 48});

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    std::string PlainText() const;
    void SetColor(Color color);

protected:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    std::string text_;
    float letter_height_;
    TextStyle style_;
    bool stale_ = true;
    Ref<SceneObject> face_;
};

}  // namespace spinwright::ui
