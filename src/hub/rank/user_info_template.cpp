/*
 * Builds the player's own card: identity, ladder grade, three figures and the line-up of three
 * gyro stands, with one shared edit dialog on top. Widgets whose content changes are stored in
 * UserInfoView's fields. Others are reached later by their object names, such as the two edit
 * buttons and the "ShowPos" under each stand, so those names are part of the contract with
 * UserInfoViewControl.
 */
#include "art/models/motion.h"
#include "art/models/props.h"
#include "battle/lineup/line_up.h"
#include "hub/rank/user_info_view.h"

namespace spinwright {
namespace {

// Above the longest text that is accepted, so that a longer one is refused with its reason.
constexpr int kInputLength = 40;

void BuildIdentity(const ui::Builder& body, UserInfoView& view) {
    const ui::Builder card = body.Group("Identity", ui::TopBand(0, 176));
    view.HeadIcon = card.Icon("HeadIcon", "", ui::Left(0, 0, 148, 148));
    view.NickName =
        card.Label("NickName", "", ui::Fill{168, 84, 8, 96}, theme::kBody.Sized(38).Left().OneLine());
    // No field keeps this button. UserInfoViewControl attaches its click by this exact name, and
    // the same holds for the manifesto's button below.
    card.IconButton("ModifyNickNameBtn", "edit", ui::TopRight(0, 10, 68, 68));
    view.FightManifestoText =
        card.Label("FightManifestoText", "", ui::Fill{168, 84, 90, 8}, theme::kCaption.Sized(26).Left());
    card.IconButton("ModifyFightManifestoBtn", "edit", ui::TopRight(0, 96, 68, 68));
}

// The bar shows the way to the next grade; the best score stands under its left end and the
// current score against the goal under its right.
void BuildGrade(const ui::Builder& body, UserInfoView& view) {
    const ui::Builder grade = body.Well("Grade", ui::TopBand(188, 196));
    view.RankIcon = grade.Icon("RankIcon", "", ui::Left(16, 0, 164, 164));
    const ui::Builder figures = grade.Group("Figures", ui::Fill{196, 24, 14, 14});
    figures.Label("Caption", "天梯积分", ui::TopLeft(0, 10, 160, 56), theme::kHeading.Left());
    view.RankScore = figures.Label("RankScore", "", ui::TopRight(0, 0, 220, 76),
                                   theme::kNumber.Sized(58).Tinted(theme::kGold).Right());
    view.RankSlider = figures.ProgressBar("RankSlider", ui::TopBand(88, 22));
    view.MaxScoreText =
        figures.Label("MaxScoreText", "", ui::BottomLeft(0, 4, 230, 40), theme::kCaption.Left().OneLine());
    view.RankSliderText =
        figures.Label("RankSliderText", "", ui::BottomRight(0, 4, 150, 40), theme::kSmall.Right().OneLine());
}

// Returns the value's label, not the tile, so that the caller can store it in the view. The label
// takes the plain name, and the tile adds "Tile" to keep the two names apart.
ui::Text& BuildFigure(const ui::Builder& row, const std::string& name, const std::string& icon,
                      const std::string& caption) {
    const ui::Builder tile = row.Well(name + "Tile", ui::Sized(192, 150));
    const ui::Builder heading = tile.Row("Heading", ui::TopBand(18, 48), {.gap = 8});
    heading.Icon("Icon", icon, ui::Sized(44, 44));
    heading.Label("Caption", caption, ui::Center, theme::kHeading.Sized(26));
    return tile.Label(name, "", ui::BottomBand(18, 52, 10), theme::kNumber.Sized(32));
}

// Builds one stand with its pedestal and an empty spot for a gyro, and returns the whole stand.
// zoom scales the pedestal and the spot alike, so the main stand at 2.2 is larger than the vice
// stands at 1.8.
SceneObject& BuildStand(const ui::Builder& line_up, const std::string& name, const std::string& caption,
                        float x, float zoom) {
    const ui::Builder stand = line_up.Group(name, ui::Bottom(x, 14, 190, 290));
    stand.Glow("Glow", ui::Sized(260, 260), theme::kGold.WithAlpha(0.22f));
    stand.Label("Caption", caption, ui::Bottom(0, 0), theme::kHeading.Sized(28));
    // The models stand close together in depth, and lean towards the player as one.
    SceneObject& set = stand.Group("Set", ui::Bottom(0, 70, 2, 2)).Object();
    set.SetLocalRotation(FromEuler({-14, 0, 0}));
    art::Pedestal(0.6f, 0.26f).Place(set, "Pedestal", {.scale = 62 * zoom}).SetLayerOfTree(kUiLayer);
    // Lifts the spot by the pedestal's 0.26 at the pedestal's own scale, so the two formulas must
    // stay in step: for zoom 2.2 this is 0.26 * 62 * 2.2, about 35.5.
    SceneObject& spot = set.AddChild("ShowPos", {0, 0.26f * 62 * zoom, 0});
    // The spot is a sibling of the pedestal, so the pedestal's SetLayerOfTree doesn't reach it.
    spot.SetLayer(kUiLayer);
    spot.SetLocalScale(zoom);
    // The spin sits on the spot, not on the gyro: the pedestal stays still, and a gyro swapped in
    // later turns without further set-up.
    spot.Add<art::Spin>(70.0f);
    return stand.Object();
}

}  // namespace

void BuildUserInfoView(ui::Builder& screen) {
    auto& view = screen.Add<UserInfoView>();
    view.m_UILayer = AllEnum::UILayerType::UI_OverView;
    screen.Popup("Panel", "旋匠名帖", {.width = 672, .height = 1050}, [&](ui::Builder& body) {
        BuildIdentity(body, view);
        BuildGrade(body, view);
        const ui::Builder figures = body.Row("Figures", ui::TopBand(400, 150));
        view.LadderText = BuildFigure(figures, "LadderText", "trophy", "天梯");
        view.ScreenHeightText = BuildFigure(figures, "ScreenHeightText", "swords", "大乱斗");
        view.LoginDayText = BuildFigure(figures, "LoginDayText", "calendar", "登录天数");

        // The blocks are placed by fixed offsets: identity ends at 176, grade runs from 188 to
        // 384, figures from 400 to 550, and the line-up fills the rest from 566. A taller block
        // means moving those below it.
        const ui::Builder line_up = body.Well("LineUp", ui::Fill{.top = 566});
        line_up.Label("Caption", "出战阵容", ui::TopLeft(20, 12), theme::kHeading.Sized(28));
        // The order matters, because GetGyroStand finds a stand by its enum value minus one.
        view.GyroPosList = {BuildStand(line_up, "GyroMain", kSlotTitles[0], 0, 2.2f),
                            BuildStand(line_up, "GyroVice_1", kSlotTitles[1], -200, 1.8f),
                            BuildStand(line_up, "GyroVice_2", kSlotTitles[2], 200, 1.8f)};
    });
    // Built on the screen rather than inside the popup's body. Nicknames and manifestos share it.
    view.change_dialog = ChangeNamePanel::Build(screen, kInputLength);
}

}  // namespace spinwright
