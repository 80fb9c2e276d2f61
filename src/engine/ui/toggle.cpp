/*
 * Keeps a switch's value, its looks and its group in step. Changes of value go through Switch,
 * which does nothing when the value is already right and otherwise turns the group's selected
 * toggle off too.
 */
#include "engine/ui/toggle.h"

namespace spinwright::ui {

void Toggle::SetOn(bool on) {
    Switch(on, true);
}

void Toggle::SetOnSilently(bool on) {
    Switch(on, false);
}

void Toggle::Switch(bool on, bool notify) {
    if (on == on_) return;
    // Looked up before this one goes on, or the group might return this very toggle. The rival's
    // own call has `on` false and so goes no further.
    Toggle* rival = on && group_ ? group_->Selected() : nullptr;
    on_ = on;
    looks_.Emit(on);
    if (rival) rival->Switch(false, notify);
    if (notify) changed.Emit(on);
}

ToggleGroup* Toggle::Group() const {
    return group_.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_)
        std::erase_if(group_->toggles_, [this](const Ref<Toggle>& toggle) { return toggle.Get() == this; });
    group_ = group;
    if (!group) return;
    // The newcomer wins. It is not in the list yet, so it cannot find itself.
    if (Toggle* rival = on_ ? group->Selected() : nullptr) rival->SetOn(false);
    group->toggles_.emplace_back(this);
}

void Toggle::AddLook(std::function<void(bool)> look) {
    look(on_);
    looks_.Add(std::move(look));
}

void Toggle::ShowWhenOn(SceneObject& object) {
    AddLook([shown = Ref(&object)](bool on) { shown->SetActive(on); });
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsUsable()) return;
    if (on_ && group_ && !group_->allow_switch_off) {
        // Only the handlers run; the looks have nothing new to show.
        changed.Emit(true);
    } else {
        SetOn(!on_);
    }
}

Toggle* ToggleGroup::Selected() const {
    const auto found =
        std::ranges::find_if(toggles_, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
    return found == toggles_.end() ? nullptr : found->Get();
}

}  // namespace spinwright::ui
