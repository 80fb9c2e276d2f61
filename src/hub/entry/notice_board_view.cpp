/*
 * Builds the notice board from a table and handles its buttons. Each entry yields a row in the
 * list and a hidden page; tapping the row shows the page, and the page's close button hides it
 * again, with the board still open beneath. The board's tick box is loaded from the preferences on
 * each opening and saved whenever it changes.
 */
#include "hub/entry/notice_board_view.h"

#include "framework/constants/names.h"
#include "framework/files/prefs_config.h"
#include "framework/shell/audio_manager.h"

namespace spinwright {
namespace {

struct Notice {
    const char *icon, *title, *summary, *text;
};

// The rows appear in this order. A further entry needs no other code, but the list has no
// scrolling here, so it must still fit above the tick box.
constexpr Notice kNotices[] = {
    {"chisel", "旋一只陀螺", "选材料，照着图纸下刀",
     "陀螺分上、中、下三段。在「制作」里为每一段各选一种材质和一张图纸，六项都选好才能开工。\n\n"
     "按住屏幕拖动刻刀，把轮廓以外的料削掉。削去的料补不回来，靠近轮廓时请放慢。\n\n"
     "越贴近图纸，完成度越高，陀螺就越强。"},
    {"swords", "上场对战", "转到最后的就是赢家",
     "在「对战」里把陀螺放上主位，就能匹配对手；三个位置都摆满，还能参加乱斗。\n\n"
     "开战前拖动一下再松手：这一拖既是发射，也分配本场的加成。\n\n"
     "获胜能得到金币和宝箱，天梯积分决定你的段位。"},
    {"chest", "开宝箱", "新的材质和图纸从这里来",
     "赢来的宝箱摆在工坊的架子上，一次摆四个，最多存五十个。\n\n"
     "倒计时结束后点一下就能打开；等不及的话，看一段视频可以立即解锁。\n\n"
     "每日签到和商店也能带来新的材料。"},
    {"repair", "保养与收藏", "耐久用完就不能出战",
     "每场对战都会磨损陀螺。到「收藏」里用胶水修复，胶水在商店有售。\n\n"
     "不再需要的陀螺可以回炉或销毁。\n\n"
     "「图鉴」记着所有的图纸，看看你还差哪几张。"},
};

// Opens the page that belongs to one row. It finds its button by the name "MaskAction", which has
// to match the tap area made in AddNotice.
class NoticeBoardItem : public Component {
public:
    // The page itself, not a template: it is shown and hidden, never copied.
    Ref<SceneObject> DialogPrefab;

private:
    void OnFirstFrame() override {
        Object().Child("MaskAction").Require<ui::Button>().clicked.Add([this] {
            PlayClick();
            DialogPrefab->SetActive(true);
        });
    }
};

// Hides just its own page. The object stays, so the handler bound on the first frame serves every
// later showing.
class NoticeBoardDialog : public Component {
public:
    Ref<ui::Button> CloseBtn;

private:
    void OnFirstFrame() override {
        CloseBtn->clicked.Add([this] {
            PlayClick();
            Object().SetActive(false);
        });
    }
};

// Makes the page before the row, because the row needs a reference to it. The two go into separate
// parents, which keeps the pages out of the column's layout.
void AddNotice(const ui::Builder& items, const ui::Builder& dialogs, const Notice& notice) {
    const ui::Builder dialog = dialogs.Group("Dialog").Hidden();
    const ui::PopupParts page =
        dialog.Popup("Panel", notice.title, {.height = 780, .close = "BackBtn"}, [&](ui::Builder& body) {
            body.Glow("Glow", ui::Top(0, -40, 220, 220));
            body.Icon("Icon", notice.icon, ui::Top(0, 10, 120, 120));
            body.Well("Page", ui::Fill{.top = 156})
                .Label("Text", notice.text, ui::Inset(26), theme::kParagraph);
        });
    dialog.Add<NoticeBoardDialog>().CloseBtn = page.close;

    const ui::Builder item = items.Group("Item", ui::Sized(576, 124));
    item.Add<NoticeBoardItem>().DialogPrefab = dialog.Object();
    item.TapArea("MaskAction", ui::Fill{}, [&](ui::Builder& face) {
        face.Box("Plate", ui::Fill{}, theme::kCellShape);
        face.Icon("Icon", notice.icon, ui::Left(22, 0, 80, 80));
        face.Label("Title", notice.title, ui::TopLeft(124, 16, 380, 48), theme::kHeading.Left());
        face.Label("Summary", notice.summary, ui::BottomLeft(124, 16, 380, 40), theme::kCaption.Left());
        // The "back" arrow mirrored, so that it points onward to the page.
        face.Icon("Arrow", "back", ui::Right(20, 0, 40, 40)).Object().SetLocalScale({-1, 1, 1});
    });
}

}  // namespace

void NoticeBoardView::OnEnable() {
    // Silent because from the second opening on a changed handler is bound, which would play a
    // click and write the setting back. With nothing saved yet, the box is ticked.
    CloseTog->SetOnSilently(PrefsConfig::GetBool(AllPrefs::AutoShowNoticeBoardView, true));
}

void NoticeBoardView::OnFirstFrame() {
    CloseBtn->clicked.Add([this] {
        PlayClick();
        Close();
    });
    CloseTog->changed.Add([](bool on) {
        PlayClick();
        PrefsConfig::SetBool(AllPrefs::AutoShowNoticeBoardView, on);
    });
}

void BuildNoticeBoardView(ui::Builder& screen) {
    auto& view = screen.Add<NoticeBoardView>();
    view.m_UILayer = AllEnum::UILayerType::UI_OverView;
    const ui::PopupParts board = screen.Popup("Panel", "公告", {.height = 780});
    view.CloseBtn = board.close;
    const ui::Builder body(*board.body);
    view.CloseTog = body.Check("CloseTog", "登录后自动显示", ui::Bottom(0, 4, 290, 56));

    // The tick box reaches 4 + 56 = 60 units up from the bottom, so the 90 left free here keep the
    // list clear of it.
    const ui::Builder items = body.Column("AllItem", ui::Fill{.bottom = 90}, {.align = 0});
    // Added after the board's panel, so that an open page lies over the board.
    const ui::Builder dialogs = screen.Group("AllDialogs");
    view.AllItem = items.Object();
    view.AllDialogs = dialogs.Object();
    for (const Notice& notice : kNotices) AddNotice(items, dialogs, notice);
}

}  // namespace spinwright
