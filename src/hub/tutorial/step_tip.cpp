/*
 * Keeps a step's hole, card and hand on the widgets it speaks of, though these may move or vanish.
 * In the late frame Aim looks for the first cue whose widgets all show and puts the target there;
 * OnLateFrame then passes a changed hole to the guide controller and lays out the shared panel.
 * Places are worked out in the space of the step's object, with y growing upwards from the middle.
 * The parts of the panel are found by the names that BuildTipPanel gives them, so the two must
 * agree.
 */
#include "hub/tutorial/step_tip.h"

#include "engine/core/game_time.h"
#include "engine/ui/ui.h"
#include "hub/tutorial/novice_guide_view.h"

namespace spinwright {
namespace {

constexpr float kCardWidth = 690, kLineHeight = 40, kCardPadding = 14, kFooterHeight = 40;
constexpr float kCardGap = 26, kScreenMargin = 6;
constexpr float kFadeSeconds = 0.2f;

// Searches depth first and passes over inactive objects with all they contain. Levels may be left
// out of the path: for "A/B", a child not called A is searched for the whole path, and one called
// A for "B" alone. Null when nothing matches.
SceneObject* FindShown(SceneObject& parent, std::string_view path) {
    const auto slash = path.find('/');
    for (SceneObject* child : parent.Children()) {
        if (!child->IsActive()) continue;
        SceneObject* found = child->Name() != path.substr(0, slash) ? FindShown(*child, path)
                             : slash == std::string_view::npos      ? child
                                                               : FindShown(*child, path.substr(slash + 1));
        if (found) return found;
    }
    return nullptr;
}

// Where a widget of an open screen lies in `space`; the empty path is the screen itself.
std::optional<Box2> Locate(const std::string& view, const std::string& path, ui::Rect& space) {
    for (SceneObject* screen : UIManager::Instance().mainCanvas->Children()) {
        // The start of the name is enough, and a screen without a visible match does not end the
        // search.
        if (!screen->IsActive() || !screen->Name().starts_with(view)) continue;
        SceneObject* widget = path.empty() ? screen : FindShown(*screen, path);
        if (const auto box = widget ? ui::VisibleBox(*widget) : std::nullopt)
            return Box2{space.FromScreen(box->min), space.FromScreen(box->max)};
    }
    return std::nullopt;
}

std::optional<Box2> HoleOf(const Cue& cue, ui::Rect& space) {
    // Starts from the first widget's box and widens it to take in the rest; one missing widget
    // rules out the whole cue.
    auto hole = Locate(cue.view, cue.widgets.empty() ? "" : cue.widgets.front(), space);
    for (const std::string& widget : cue.widgets) {
        const auto box = Locate(cue.view, widget, space);
        if (!hole || !box) return std::nullopt;
        hole = {glm::min(hole->min, box->min), glm::max(hole->max, box->max)};
    }
    if (!hole) return std::nullopt;
    // A negative inset widens the hole: with -6 on all sides, a box from (0, 0) to (100, 40)
    // becomes (-6, -6) to (106, 46).
    return Box2{hole->min + Vec2(cue.inset.left, cue.inset.bottom),
                hole->max - Vec2(cue.inset.right, cue.inset.top)};
}

}  // namespace

void StepTip::OnEnable() {
    age_ = 0;
    Aim();
    // A step that comes back with the overlay still has its hole where it was.
    has_moved_ = true;
}

bool StepTip::Aim() {
    ui::Rect& space = ui::Rect::Of(Object());
    // With nothing to point at, a note is shown by itself, and a step that waits for an action keeps out of
    // the player's way.
    Box2 hole = Step().CanSkip ? Box2{} : Box2{space.Box().min * 2.0f, space.Box().max * 2.0f};
    cue_ = nullptr;
    for (const Cue& cue : lesson_.cues) {
        const auto found = HoleOf(cue, space);
        if (!found) continue;
        cue_ = &cue;
        hole = *found;
        break;
    }
    Step().target->SetSize(hole.Size());
    Step().target->SetAnchoredPosition(hole.Center());
    // The exchange hands back the old hole, so this both stores the new one and tells whether it
    // differs.
    return std::exchange(hole_, hole) != hole;
}

void StepTip::OnLateFrame() {
    GuideStep& step = Step();
    if (!step.guideController) return;
    auto& overlay = *Object().GetInParents<NoviceGuideView>();
    const Cue* before = cue_;
    // Added to the flag, not written over it, so a move seen while CanNext is false still reaches
    // the guide later. A change of cue does not wait for that.
    has_moved_ |= Aim();
    if (cue_ != before) age_ = 0;
    if (cue_ != before || (has_moved_ && step.guideController->CanNext())) {
        has_moved_ = false;
        step.guideController->Guide(overlay.CurrentCanvas(), step.target.Get(), step.guideType,
                                    TranslateType::Direct, 0);
        step.guideTipPos->SetSize(hole_.Size());
    }
    // The circle has to take in the corners of the hole, so its diameter is the diagonal: 500 for
    // a hole of 300 by 400.
    const Vec2 outline = step.guideType == GuideType::Circle ? Vec2(glm::length(hole_.Size())) : hole_.Size();
    SceneObject& edge = step.guideTipPos->Object().Child("Edge");
    ui::Rect::Of(edge).SetSize(outline);
    edge.SetActive(cue_ && step.guideController->CanNext());

    age_ += GameTime::Delta();
    // A note without its widgets falls back on the tip of its last cue, so such a lesson needs at
    // least one cue. A step that waits for an action gets null here, and no card.
    const Cue* told = cue_ || !step.CanSkip ? cue_ : &lesson_.cues.back();
    SceneObject& panel = *overlay.TipPanel;
    panel.SetActive(told && !told->tip.empty());
    if (!panel.IsActive()) return;
    panel.GetOrAdd<ui::CanvasGroup>().alpha = Clamp01(age_ / kFadeSeconds);
    ShowCard(ui::Builder(panel.Child("Card")), *told);
    ShowHand(panel.Child("Hand"));
}

// The card goes on the side of the hole that has more room.
void StepTip::ShowCard(const ui::Builder& card, const Cue& cue) const {
    // A tip of one line gets the room of two: with a footer the height is 80 + 28 + 40 = 148, and
    // three lines make it 188.
    const auto lines = static_cast<float>(std::ranges::count(cue.tip, '\n') + 1);
    const float text_height = std::max(lines, 2.0f) * kLineHeight;
    const float height = text_height + 2 * kCardPadding + (Step().CanSkip ? kFooterHeight : 0);
    auto& text = card.Object().Child("Text").Require<ui::Text>();
    text.SetText(cue.tip);
    text.GetRect().SetAnchoring(ui::TopLeft(116, kCardPadding, 560, text_height).Resolve());
    card.Object().Child("Footer").SetActive(Step().CanSkip);
    card.Object().Child("Footer/Progress").Require<ui::Text>().SetText(progress_);

    const float reach = Step().guideType == GuideType::Circle ? glm::length(hole_.Size()) : hole_.Size().y;
    // Measured from center to center. A hole 200 high at y = 300 and a card of 148 give 174 + 26 =
    // 200, so the card goes below the hole, to y = 100.
    const float distance = (reach + height) / 2 + kCardGap;
    const float limit = ui::Rect::Of(Object()).Box().max.y - height / 2 - kScreenMargin;
    const float y = hole_.Center().y + (hole_.Center().y > 0 ? -distance : distance);
    card.GetRect().SetSize({kCardWidth, height});
    // The clamp keeps the card on the screen even where it then covers part of the hole. It needs
    // a screen taller than the card and both margins.
    card.GetRect().SetAnchoredPosition({0, std::clamp(y, -limit, limit)});
}

void StepTip::ShowHand(SceneObject& hand) const {
    std::optional<Vec2> point;
    if (cue_ && lesson_.kind == Lesson::TellDrag) {
        // Swings between 260 and 80 to the left of the hole's center, 110 below it.
        point = hole_.Center() + Vec2(-170 + 90 * std::sin(age_ * 2.4f), -110);
    } else if (cue_ && !cue_->hand.empty()) {
        // Off the middle, where the widget has its label.
        if (const auto box = Locate(cue_->view, cue_->hand, ui::Rect::Of(Object())))
            point = box->Center() + Vec2(box->Size().x * 0.3f, 6 + 6 * std::sin(age_ * 6));
    }
    hand.SetActive(point.has_value());
    if (point) ui::Rect::Of(hand).SetAnchoredPosition(*point);
}

void BuildTipPanel(const ui::Builder& panel) {
    // The height is only a start; ShowCard sets it to fit the tip.
    const ui::Builder card(panel.Box("Card", ui::Sized(kCardWidth, 108), theme::kPanelShape));
    card.Glow("Glow", ui::Left(0, 0, 120, 120));
    card.Icon("Mascot", "gyro", ui::Left(20, 0, 80, 80));
    card.Label("Text", "", ui::Fill{}, theme::kBody.Left());
    const ui::Builder footer = card.Group("Footer", ui::BottomRight(28, 12, 546, kFooterHeight));
    footer.Label("Progress", "", ui::Left(0, 0), theme::kCaption);
    footer.Label("Hint", "点击任意处继续", ui::Right(0, 0), theme::kCaption.Tinted(theme::kJade));
    // The object's origin is the fingertip.
    panel.Group("Hand", ui::Sized(2, 2)).Icon("Icon", "hand", ui::Center(6, -36, 80, 80));
}

}  // namespace spinwright
