/*
 * Builds the controls that a player presses, switches, drags or types in, out of plain shapes,
 * icons and labels. A control begins as a child with a natural size, gets its visible parts from
 * back to front, and is then tied to the component that drives them. Toggles show their state
 * through looks and objects shown when on, and sliders move the rectangles they are given as
 * parts. Sizes are read while building, so a later change of size does not adapt the zoom, the
 * reach or the layout chosen here.
 */
#include "art/kit/builder.h"

namespace spinwright::ui {
namespace {

const ShapeStyle& ShapeOf(Tone tone) {
    if (tone == Tone::Primary) return theme::kPrimaryShape;
    return tone == Tone::Secondary ? theme::kSecondaryShape : theme::kQuietShape;
}

// Lets a small control be hit as if it were of the theme's touch size.
template <class T>
T& Reachable(T& control) {
    // The missing length is split between the two sides: a control 20 short of the touch size
    // reaches 10 further on each. A stretched axis, or one with no size yet, is left alone, since
    // its size here says little about the final one.
    const Vec2 size = control.GetRect().Size();
    for (int axis = 0; axis < 2; ++axis) {
        if (!control.GetRect().GetAnchoring().IsStretched(axis) && size[axis] > 0) {
            control.reach[axis] = std::max(0.0f, theme::kTouchSize - size[axis]) / 2;
        }
    }
    return control;
}

ShapeStyle BarShape(Color color) {
    // Lighter at the top and darker at the bottom: a channel of 0.5 becomes 0.65 above and 0.4
    // below.
    return {.radius = kRound, .top = Lerp(color, kWhite, 0.3f), .bottom = color * Color{0.8f, 0.8f, 0.8f}};
}

ShapeStyle KnobShape() {
    ShapeStyle knob = theme::Raised(Color::Hex(0xfffaf0), Color::Hex(0xe3cfa4), kRound);
    knob.shadow_blur = 6;
    knob.shadow_drop = 3;
    return knob;
}

// The track of a slider or a progress bar; returns its fill, which is never shorter than it is thick.
Rect& AddTrack(const Builder& track, float thickness, Color color) {
    track.Add<Shape>(theme::kWellShape.Rounded(kRound)).SetHitTarget(false);
    // At a thickness of 18 the cap is 14. The area starts 16 from the left and the fill 14 before
    // it, at 2, so a fill of no length in its area still shows as a disc of 14 x 14.
    const float cap = thickness - 4;
    const Builder run = track.Group("FillArea", Fill{.left = 2 + cap, .right = 2, .top = 2, .bottom = 2});
    return run.Box("Fill", Fill{.left = -cap}, BarShape(color)).GetRect();
}

void TintWhenOn(Toggle& toggle, Graphic& graphic, Color on_color, Color off_color) {
    // The look runs after this call has returned, so it keeps the colours by value and the graphic
    // in a Ref. The plain = capture alone would copy the graphic.
    toggle.AddLook([=, graphic = Ref(&graphic)](bool on) { graphic->SetColor(on ? on_color : off_color); });
}

}  // namespace

ui::Button& Builder::Button(std::string name, std::string text, const Place& place, Tone tone,
                            const std::string& icon) const {
    const Builder button = Child(std::move(name), place, {260, theme::kButtonHeight});
    const float height = button.GetRect().Size().y;
    // Text, corners and icon shrink with a low button, but not below 0.72, and never grow with a
    // high one. At three quarters of the theme's height the icon is 39 instead of 52. A height of
    // 0 is not known yet and counts as full size.
    const float zoom = height > 0 ? std::clamp(height / theme::kButtonHeight, 0.72f, 1.0f) : 1;
    const TextStyle style = theme::kAction.Sized(std::round(theme::kAction.size * zoom));
    button.Add<Shape>(ShapeOf(tone).Rounded(ShapeOf(tone).radius * zoom));
    if (icon.empty()) {
        button.Label("Text", std::move(text), Inset(14, 4), style);
    } else {
        const Builder face = button.Row("Face", Fill{}, {.gap = 10});
        face.Icon("Icon", icon, Sized(52 * zoom, 52 * zoom));
        face.Label("Text", std::move(text), Center, style);
    }
    return Reachable(button.Add<ui::Button>());
}

ui::Button& Builder::IconButton(std::string name, const std::string& icon, const Place& place,
                                std::string caption, Tone tone) const {
    const Builder button = Child(std::move(name), place, Vec2(88));
    button.Add<Shape>(ShapeOf(tone).Rounded(kRound));
    // Anchored by fractions, the icon keeps to 66% of the button at any size: about 58 of the
    // natural 88.
    button.Icon("Icon", icon, {.anchor_min = Vec2(0.17f), .anchor_max = Vec2(0.83f)});
    if (!caption.empty()) {
        button.Label("Text", std::move(caption), Bottom(0, -28),
                     theme::kAction.Sized(28).Outlined(theme::kInk));
    }
    return Reachable(button.Add<ui::Button>());
}

ui::Button& Builder::TapArea(std::string name, const Place& place, const Content& content) const {
    return Group(std::move(name), place, content).Add<ui::Button>();
}

ToggleGroup& Builder::Exclusive() const {
    return object_->GetOrAdd<ToggleGroup>();
}

// The group is looked up once, here, so Exclusive() must have been called above before the toggle
// is added.
Toggle& Builder::AddGroupedToggle() const {
    auto& toggle = Add<Toggle>();
    toggle.SetGroup(object_->GetInParents<ToggleGroup>());
    return toggle;
}

// Returns the builder of the inner "Tabs" row, while the given name belongs to the bar around it.
Builder Builder::TabBar(std::string name, const Content& content) const {
    return BottomBar(std::move(name), theme::kTabBarHeight).TabRow("Tabs", Inset(12), content);
}

Builder Builder::TabRow(std::string name, const Place& place, const Content& content) const {
    // A row of natural height takes its height from its tabs, so it cannot also stretch them to
    // its own. The content is held back until the group exists, or the tabs in it would find none.
    const Builder row =
        Row(std::move(name), place, {.gap = 8, .share = true, .stretch = !place.IsNatural(1)});
    row.Exclusive();
    return row.Filled(content);
}

Toggle& Builder::Tab(std::string name, std::string text, const std::string& icon, const Place& place) const {
    constexpr float kLowestStacked = 100;
    // A stretching row will set the tab's height, so the natural height is capped by the row's to
    // choose the right face now. In a row 80 high the tab counts as 80, below 100, and the icon
    // goes beside the label; in one 132 high it counts as 108 and the icon goes above.
    const bool in_row = object_->Get<StackLayout>() && object_->Get<StackLayout>()->stretch_across;
    const Builder tab =
        Child(std::move(name), place, {160, in_row ? std::min(GetRect().Size().y, 108.0f) : 108});
    Toggle& toggle = tab.AddGroupedToggle();
    toggle.ShowWhenOn(tab.Box("bg", Fill{}, theme::kBrassShape).Object());
    const bool stacked = tab.GetRect().Size().y >= kLowestStacked && !icon.empty();
    const Builder face =
        stacked ? tab.Column("Face", Fill{}, {.gap = 0}) : tab.Row("Face", Fill{}, {.gap = 8});
    if (!icon.empty()) face.Icon("Icon", icon, stacked ? Sized(60, 60) : Sized(48, 48));
    Text& label = face.Label("Text", std::move(text), Center, theme::kHeading.Sized(stacked ? 28 : 32));
    TintWhenOn(toggle, label, theme::kInk, theme::kPaper);
    return toggle;
}

Toggle& Builder::Chip(std::string name, std::string text, const Place& place, Color color) const {
    const Builder chip = Child(std::move(name), place, {96, 56});
    ShapeStyle resting = theme::kWellShape.Rounded(kRound);
    resting.edge = color.WithAlpha(0.55f);
    chip.Add<Shape>(resting);
    Toggle& toggle = chip.AddGroupedToggle();
    toggle.ShowWhenOn(chip.Box("bg", Fill{}, BarShape(color)).Object());
    // When on, the label turns to ink, as the bar behind it then has the chip's colour.
    TintWhenOn(toggle, chip.Label("Text", std::move(text), Inset(6, 2), theme::kNumber.Sized(28)),
               theme::kInk, color);
    // Chips stand side by side, so they only reach up and down.
    Reachable(toggle).reach.x = 0;
    return toggle;
}

Toggle& Builder::Choice(std::string name, const Place& place, const Content& content) const {
    const Builder choice = Child(std::move(name), place, Vec2(140));
    Toggle& toggle = choice.AddGroupedToggle();
    // The frame is made before the content, which therefore lies over it, and its own highlight
    // shows the choice.
    toggle.AddLook([frame = Ref(&choice.Frame())](bool on) { frame->SetSelected(on); });
    choice.Filled(content);
    return toggle;
}

Toggle& Builder::Check(std::string name, std::string text, const Place& place) const {
    const Builder check = Child(std::move(name), place, {260, 56});
    ShapeStyle box = theme::kWellShape.Rounded(12);
    box.edge = theme::kBrass;
    box.edge_width = 2.5f;
    // Wrapping the box in a Builder puts the tick inside it, not beside it.
    const Builder square(check.Box("Box", Left(0, 0, 46, 46), box));
    // Added directly and not through AddGroupedToggle, so that ticking one box never clears
    // another, even under an exclusive parent.
    auto& toggle = check.Add<Toggle>();
    toggle.ShowWhenOn(square.Icon("Check", "check", Inset(3)).Object());
    check.Label("Text", std::move(text), Fill{.left = 60}, theme::kBody.Left());
    return Reachable(toggle);
}

Toggle& Builder::Switch(std::string name, const Place& place) const {
    const Builder track = Child(std::move(name), place, {104, 56});
    track.Add<Shape>(theme::kWellShape.Rounded(kRound));
    auto& toggle = track.Add<Toggle>();
    toggle.ShowWhenOn(track.Box("bg", Inset(2), BarShape(theme::kJade)).Object());
    // The look replaces the knob's first place, which is only there to create it. A knob of 46 in
    // a track of 56 leaves 5 above and below, the same as its offset from the side.
    toggle.AddLook([knob = Ref(&track.Box("Knob", Fill{}, KnobShape()).GetRect())](bool on) {
        knob->SetAnchoring((on ? Right : Left)(5, 0, 46, 46).Resolve());
    });
    return Reachable(toggle);
}

ui::Slider& Builder::Slider(std::string name, const Place& place, const SliderOptions& options) const {
    constexpr float kKnob = 48, kThickness = 18;
    const Builder body = Child(std::move(name), place, {400, 56});
    // The anchors span the width, so the negative size makes the track 30 narrower than the
    // slider, 15 at each end. The knob's centre stops 24 from the end, which is the centre of the
    // track's round cap of radius 9.
    const Place middle{
        .anchor_min = {0, 0.5f}, .anchor_max = {1, 0.5f}, .size = {kThickness - kKnob, kThickness}};
    Rect& fill = AddTrack(body.Group("Track", middle), kThickness, theme::kJade);
    Rect& handle = body.Group("HandleArea", Inset(kKnob / 2, 0))
                       .Box("Handle", Sized(kKnob, kKnob), KnobShape())
                       .GetRect();
    auto& slider = body.Add<ui::Slider>();
    slider.SetParts(&fill, &handle);
    // The range goes in before the value, which is meant in that range and not in the default one.
    slider.SetRange(options.min, options.max, options.whole_numbers);
    slider.SetValue(options.value);
    return Reachable(slider);
}

ui::Slider& Builder::ProgressBar(std::string name, const Place& place, Color color) const {
    const Builder track = Child(std::move(name), place, {400, 22});
    // The height is read now to shape the fill, so the place must give the bar a fixed height or
    // none.
    Rect& fill = AddTrack(track, track.GetRect().Size().y, color);
    auto& bar = track.Add<ui::Slider>();
    // A bar only displays: it is disabled as a control and has no handle.
    bar.SetEnabled(false);
    bar.SetParts(&fill, nullptr);
    return bar;
}

InputField& Builder::Input(std::string name, std::string placeholder, const Place& place,
                           int max_length) const {
    const Builder field = Child(std::move(name), place, {480, 84});
    field.Add<Shape>(theme::kWellShape).style.edge = theme::kBrass.WithAlpha(0.7f);
    const Builder area = field.Group("TextArea", Inset(22, 4));
    // Keeps a text longer than the field from being drawn outside the area.
    area.Add<Mask>();
    const TextStyle style = theme::kBody.Sized(30).Left();
    Text& hint = area.Label("Placeholder", std::move(placeholder), Fill{},
                            style.Tinted(theme::kMuted.WithAlpha(0.7f)));
    Text& label = area.Label("Text", "", Fill{}, style);
    Shape& caret = area.Box("Caret", Sized(3, 38), ShapeStyle::Flat(theme::kGold));
    auto& input = field.Add<InputField>(label, caret, &hint);
    input.max_length = max_length;
    return input;
}

}  // namespace spinwright::ui
