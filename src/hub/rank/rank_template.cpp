/*
 * Builds the widget tree of the ladder screen and stores the widgets in the fields of the
 * components that later fill them. One row builder serves both the player's own panel and the
 * cells of the scrolling list, so a change to the row shows in both places. Texts start empty, and
 * RankItemInfo and GyroInfoDialog set them at run time. The gyro dialog is built last and starts
 * hidden.
 */
#include "framework/widgets/scene_cover.h"
#include "hub/rank/rank_view.h"

namespace spinwright {
namespace {

// Used for the player's own panel as well as for the list's cells, so both keep the same height.
constexpr float kRowHeight = 144;
// Gold, silver and bronze.
constexpr std::array kMedals{theme::kGold, Color::Hex(0xcfdde6), Color::Hex(0xe09a62)};

// Builds one full-size row background with its medal disc. rank must lie in 1 to 3, because it
// indexes kMedals directly: rank 1 reads entry 0, which is gold.
SceneObject& BuildMedal(const ui::Builder& row, int rank) {
    const Color metal = kMedals[rank - 1];
    // Starts from a copy of the selection style, so only the tint and the edge differ between the
    // three ranks.
    ui::ShapeStyle plate = theme::kSelectionShape;
    plate.top = metal.WithAlpha(0.26f);
    plate.bottom = metal.WithAlpha(0.05f);
    plate.edge = metal;
    plate.edge_width = 3;
    const ui::Builder background(row.Box(fmt::format("RankBg_{}", rank), ui::Fill{}, plate));
    background.Box("Medal", ui::Left(14, 0, 64, 64),
                   theme::Raised(metal, metal * Color{0.6f, 0.55f, 0.5f}, ui::kRound, 0.2f));
    return background.Object();
}

// Fills the public fields of RankItemInfo, which that component dereferences without a check. A
// widget added to the component therefore has to be assigned here too.
void BuildRow(ui::Builder& row) {
    auto& item = row.Add<RankItemInfo>();
    row.Add<ui::Shape>(theme::kCellShape);
    // Makes one background per slot of RankBg, and RankItemInfo later switches on at most one of
    // them by the player's rank.
    for (int rank = 1; rank <= std::ssize(item.RankBg); ++rank) item.RankBg[rank - 1] = BuildMedal(row, rank);
    item.RankText =
        row.Label("RankText", "", ui::Left(14, 0, 64, 64), theme::kNumber.Sized(40).Outlined(theme::kInk));
    // The columns are set by hand: the icon ends at 86 + 88 = 174, and the words begin at 186. On
    // the right, the words stop 104 short of the edge, which is the score's width of 96 plus its
    // margin of 8.
    item.HeadIcon = row.Icon("HeadIcon", "", ui::Left(86, 0, 88, 88));

    const ui::Builder words = row.Group("Words", ui::Fill{.left = 186, .right = 104});
    const ui::TextStyle line = theme::kCaption.Left().OneLine().With(&ui::TextStyle::min_size, 20.0f);
    // The three lines stack within the row's 144: 14 to 56, 58 to 94 and 94 to 130.
    item.NickNameText =
        words.Label("NickNameText", "", ui::TopBand(14, 42), line.Sized(28).Tinted(theme::kPaper));
    item.FightManifestoText = words.Label("FightManifestoText", "", ui::TopBand(58, 36), line);
    item.TotalFieldText = words.Label("TotalFieldText", "", ui::TopBand(94, 36), line);

    item.ScoreText =
        row.Label("ScoreText", "", ui::TopRight(8, 10, 96, 46), theme::kNumber.Tinted(theme::kGold));
    item.ShowGyroAction =
        row.IconButton("ShowGyroAction", "gyro", ui::BottomRight(20, 14, 72, 72), "", ui::Tone::Secondary);
}

// Builds the dialog under a hidden group. The body callback fills the model spot, the name and the
// radar, while the close button comes from the popup's own result.
GyroInfoDialog& BuildGyroDialog(const ui::Builder& screen) {
    const ui::Builder root = screen.Group("DialogGo").Hidden();
    auto& dialog = root.Add<GyroInfoDialog>();
    // It does not spring up, since the model is sized in world units the moment that it opens.
    dialog.CloseBtn = root.Popup("Panel", "出战陀螺", {.height = 1000, .pop_in = false},
                                 [&](ui::Builder& body) {
                                     body.Glow("Glow", ui::Top(0, -30, 520, 520));
                                     // A tiny anchor rather than a visible box: the gyro's model
                                     // is placed under it, and its tilt is passed on to the model.
                                     dialog.ShowPos = body.Group("ShowPos", ui::Top(0, 420, 2, 2)).Object();
                                     dialog.ShowPos->SetLocalRotation(FromEuler({-12, 0, 0}));
                                     dialog.GyroNameText = body.Label(
                                         "GyroNameText", "", ui::TopBand(436, 56), theme::kHeading.Sized(40));
                                     dialog.mRadarController = BuildRadar(body, ui::Bottom(0, 0, 380, 360));
                                 })
                          .close;
    return dialog;
}

}  // namespace

void BuildRankView(ui::Builder& screen) {
    auto& view = screen.Add<RankView>();
    view.m_UILayer = AllEnum::UILayerType::UI_OverView;
    screen.Add<SceneCover>();
    screen.Backdrop().SetColor(theme::kInk);
    screen.Glow("Glow", ui::Top(0, -260, 1000, 640), theme::kBrass.WithAlpha(0.25f));
    screen.Header("天梯排行", "Close");

    // The own panel spans from 40 to 184 below the header, so the list, at 144 + 64 = 208 below
    // it, leaves a gap of 24.
    const float list_top = theme::kHeaderHeight + kRowHeight + 64;
    screen.Label("OwnCaption", "我的名次", ui::TopLeft(46, theme::kHeaderHeight - 6),
                 theme::kHeading.Sized(28));
    view.UserInfoPanel =
        screen.Group("UserInfoPanel", ui::TopBand(theme::kHeaderHeight + 40, kRowHeight, 42), BuildRow)
            .Object();
    screen.Panel(
        "Board", ui::Fill{theme::kMargin, theme::kMargin, list_top, theme::kMargin}, [&](ui::Builder& board) {
            // The name "RankList" is also tested in RankView::ScrollBarAddAction, so the two must
            // change together.
            view.rows = board.ScrollGrid("RankList", ui::Inset(6, 12), {.cell_height = kRowHeight, .gap = 12})
                            .Cell("Item", BuildRow)
                            .EmptyNote("榜单还空着");
        });
    view.mGyroInfoDialog = BuildGyroDialog(screen);
}

}  // namespace spinwright
