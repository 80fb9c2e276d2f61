/*
 * Opens views, dialogs, toasts and widgets in an empty scene and drives them with taps, drags and
 * waits, as a player would. A test registers a small screen under the folder "Test" or calls
 * DialogControl, lets frames pass, and then asks what is visible. Callbacks made by Note write to
 * the shared trace, so one list at the end shows which of them ran, how often and in what order.
 * The toast test restarts the game for each window and checks the layout after every frame.
 */
#include "drive/finder.h"
#include "framework/dialogs/toast_views.h"
#include "framework/views/screen.h"
#include "framework/widgets/button_extension.h"
#include "framework/widgets/polygon_image.h"
#include "support/game_test.h"

namespace spinwright {
namespace {

using testing::ElementsAre;

class ViewsTest : public GameTest {
protected:
    ViewsTest() { Start(kEmptyScene); }

    // The callback keeps its own copy of the text but only a pointer to the fixture, so it must
    // not run after the fixture is gone.
    std::function<void()> Note(std::string what) {
        return [this, what] { trace.push_back(what); };
    }
    // Registers the recipe before opening it, since the manager finds a view by folder and name.
    // The result is dereferenced at once, so the recipe has to be one that opens.
    static SceneObject& Open(const std::string& name, ui::Content recipe) {
        RegisterView("Test", name, std::move(recipe));
        return *UIManager::Instance().Open("Test", name);
    }

    std::vector<std::string> trace;
};

// Opens another screen whenever it is hidden.
class Restless : public ViewClass {
    // Runs while the manager is still closing views, so a view that was not there when the closing
    // began appears in the middle of it.
    void OnDisable() override { UIManager::Instance().Open("Test", "Another"); }
};

TEST_F(ViewsTest, ClosingAllViewsSurvivesOneThatOpensAnother) {
    RegisterView("Test", "Another", [](ui::Builder& screen) { screen.Add<ViewClass>(); });
    UIManager& views = UIManager::Instance();
    // The first pass only hides the views: the object lives on and the canvas keeps its children.
    // The second destroys them, including what the first pass left behind, so the canvas ends up
    // empty.
    for (const bool clear : {false, true}) {
        // A Ref turns false once its object is destroyed, which a plain pointer could not tell.
        const Ref<SceneObject> view = Open("Restless", [](ui::Builder& screen) { screen.Add<Restless>(); });
        EXPECT_EQ(views.GetView("Test", "Restless"), view.Get());
        views.CloseAllView(clear);
        game->Frames();
        EXPECT_FALSE(game->Sees("Another") || game->Sees("Restless"));
        EXPECT_EQ(static_cast<bool>(view), !clear);
        EXPECT_EQ(views.mainCanvas->Children().empty(), clear);
    }
}

TEST_F(ViewsTest, AHigherLayerTakesThePointerWhateverOpenedLast) {
    for (const auto layer : {AllEnum::UILayerType::UI_OverView, AllEnum::UILayerType::UI_Normal}) {
        // The view is named after the number of its layer, so the trace tells which one took the
        // tap. A tap that reached both would leave two entries.
        const std::string name = std::to_string(static_cast<int>(layer));
        Open(name, [=, this](ui::Builder& screen) {
            screen.Add<ViewClass>().m_UILayer = layer;
            screen.TapArea("All").clicked.Add(Note(name));
        });
    }
    game->Tap(Vec2(540, 960));
    EXPECT_THAT(trace, ElementsAre("30"));
}

// Four dialogs leave three entries: the Null mode has no buttons, and closing it by its backdrop
// runs neither callback. With both buttons shown, a tap on cancel must not run confirm as well.
TEST_F(ViewsTest, EachDialogModeShowsItsButtonsAndRunsItsCallbackOnce) {
    const struct {
        DialogResult mode;
        bool confirm, cancel;
        const char* tap;
    } cases[] = {{DialogResult::Confirm, true, false, "确定"},
                 {DialogResult::Cancel, false, true, "取消"},
                 {DialogResult::Null, false, false, "Backdrop"},
                 {DialogResult::ConfirmAndCancel, true, true, "取消"}};
    for (const auto& test : cases) {
        DialogControl::Instance().ShowCustomDilaog(
            "陀螺<color=#ffd873>青岚</color>的耐久已经耗尽，是否前往收藏室修复它？", "提示", test.mode,
            Note("confirm"), Note("cancel"));
        Look("DialogView");
        Picture(fmt::format("DialogView_{}", static_cast<int>(test.mode)));
        EXPECT_EQ(game->Sees("ConfirmBtn"), test.confirm);
        EXPECT_EQ(game->Sees("CancelBtn"), test.cancel);
        game->Tap(test.tap);
        EXPECT_FALSE(game->Sees("DialogView"));
    }
    EXPECT_THAT(trace, ElementsAre("confirm", "cancel", "cancel"));
}

TEST_F(ViewsTest, TheDialogOnScreenOwnsTheCallbacksThatRun) {
    DialogControl& dialogs = DialogControl::Instance();
    // Still on screen when the second dialog is asked for. Its callback must never run, and its
    // cancel button must not linger beside the second one's confirm.
    dialogs.ShowCustomDilaog("first", "提示", DialogResult::Cancel, Note("first"));
    game->Wait(1);
    // Opens a dialog from inside the callback of the one being closed. If closing cleared the
    // callbacks or hid the view after this ran, the third dialog would be lost.
    dialogs.ShowCustomDilaog("second", "提示", DialogResult::Confirm, [&] {
        dialogs.ShowCustomDilaog("third", "提示", DialogResult::Confirm, Note("third"));
    });
    game->Until("second");
    EXPECT_FALSE(game->Sees("CancelBtn"));
    game->Tap("ConfirmBtn");
    game->Until("third");
    game->Tap("ConfirmBtn");
    // The second callback writes nothing itself, so "third" alone shows that each tap ran what
    // belonged to the dialog on screen.
    EXPECT_THAT(trace, ElementsAre("third"));
    EXPECT_FALSE(game->Sees("DialogView"));
}

TEST_F(ViewsTest, NotesFadeAwayByThemselves) {
    DialogControl& dialogs = DialogControl::Instance();
    dialogs.CreateToast("登录失败", kRed);
    dialogs.CreateToast("用户名至少有一个字符，且长度不能超过7个汉字或14个数字（字母）", kClear,
                        UToastPosition::Bottom);
    Look("UToastView");
    EXPECT_EQ(game->Find("UToastView").Require<UToastView>().plate->alpha, 1);
    game->Wait(1.2f);
    // An empty canvas means that both toasts were taken out of the tree, not merely faded to an
    // alpha of 0.
    EXPECT_TRUE(UIManager::Instance().mainCanvas->Children().empty());

    dialogs.ShowDialogInfo("一片一片削，慢工出细活");
    Look("DialogInfoView");
    game->UntilGone("DialogInfoView", 2.7f);
}

// Toasts raised in one frame, one shortly after, a steady stream and a flood stand apart over their whole
// lives and stay within the screen's margin, in a phone's window, a tall one at 60 frames a second and a wide
// one. A flood pushes the older ones up, and lets those that it pushes off the screen go early.
TEST_F(ViewsTest, ToastsRaisedTogetherStandApartOnTheScreen) {
    const struct {
        int width, height, frame_rate;
    } cases[] = {{540, 960, 30}, {540, 1170, 60}, {1280, 720, 30}};
    for (const auto& test : cases) {
        const std::string window = fmt::format("{}x{}", test.width, test.height);
        SCOPED_TRACE(window);
        // The window and the frame rate are options of a start, so they are set before Start. The
        // hook below is set after it, on the game that Start made.
        options.game.window = {.width = test.width, .height = test.height};
        options.frame_rate = test.frame_rate;
        Start(kEmptyScene);
        // Keeps the first fault of a stage; later frames do not overwrite it, so the message names
        // where things began to go wrong.
        std::string fault;
        game->after_frame = [&] {
            if (fault.empty()) fault = FindToastFault();
        };
        DialogControl& dialogs = DialogControl::Instance();
        dialogs.CreateToast("<color=red>服务器连接异常！</color>", kRed);
        dialogs.CreateToast("登录失败");
        dialogs.CreateToast(
            "用户名至少有一个字符，且长度不能超过7个汉字或14个数字（字母），请重新输入一个名字");
        game->Wait(0.3f);
        Picture("UToastView_together_" + window);
        dialogs.CreateToast("进度已保存在本机，服务器恢复后自动上传");
        game->Wait(0.6f);
        dialogs.CreateToast("陀螺青岚掉出了场地");
        game->UntilGone("UToastView");
        // Reads the fault and clears it in one step, so that the hook can record again and the
        // next stage is judged by itself.
        EXPECT_EQ(std::exchange(fault, ""), "");

        for (int i = 1; i <= 8; ++i) {
            dialogs.CreateToast(fmt::format("领取成功 {}", i));
            // The uneven pauses make each toast meet the ones before it at slightly different
            // points of their lives. The eight take 4 * 0.75 + 4 * 0.8 = 6.2 seconds.
            game->Wait(i % 2 ? 0.75f : 0.8f);
        }
        game->UntilGone("UToastView");
        EXPECT_EQ(std::exchange(fault, ""), "") << "a steady stream";

        // No frame passes between these calls, so all thirty are raised at once.
        for (int i = 1; i <= 30; ++i) dialogs.CreateToast(fmt::format("{}号消息", i));
        game->Wait(0.5f);
        Picture("UToastView_flood_" + window);
        std::vector<std::pair<float, int>> column;
        for (SceneObject* toast : Finder::Matches("UToastView")) {
            const auto& view = toast->Require<UToastView>();
            // The top edge is negated so that an ascending sort reads from the top down: edges at
            // 900 and 700 become -900 and -700, and 900 comes first. stoi stops at the first
            // character that is no digit, so "12号消息" gives 12.
            column.emplace_back(-view.plate->GetRect().ScreenBox().max.y, std::stoi(view.Content));
        }
        std::ranges::sort(column);
        EXPECT_GT(column.size(), 5u);
        // The newest toast is the lowest one and is still there, however many older ones were let
        // go.
        EXPECT_EQ(column.back().second, 30);
        EXPECT_TRUE(std::ranges::is_sorted(column, {}, &std::pair<float, int>::second))
            << "read from the top";
        game->UntilGone("UToastView");
        EXPECT_EQ(fault, "") << "a flood";
        // The hook refers to the local fault, which ends with this pass of the loop, so it has to
        // be removed first.
        game->after_frame = nullptr;
    }
}

TEST_F(ViewsTest, BusyOverlaysSpinAndKeepThePointerOff) {
    // Lies under every overlay and would note "tapped" if one of them let the pointer through.
    Open("Below", [this](ui::Builder& screen) {
        screen.Add<ViewClass>();
        screen.TapArea("All").clicked.Add(Note("tapped"));
    });
    for (const char* name : {"LoadingView", "ReConnectNetworkView", "AsynLoadingView"}) {
        SceneObject* overlay = UIManager::Instance().Open(ResPath::COMMON_UI_RES, name);
        Look(name);
        const auto& image = game->Find("Spinner/Top").Require<ui::Image>();
        // Taken before the tap. Frames pass during the tap, so a spinner that turns shows another
        // sprite afterwards.
        const auto frame = image.GetSprite();
        game->Tap(Vec2(100, 100));
        EXPECT_NE(image.GetSprite(), frame);
        // Closed before the next one opens, so that each overlay has to hold back the pointer
        // alone.
        UIManager::Instance().CloseView(overlay);
    }
    EXPECT_THAT(trace, testing::IsEmpty());
}

TEST_F(ViewsTest, AnExtendedButtonTellsClicksDoubleClicksAndPressesApart) {
    Open("Extended", [this](ui::Builder& screen) {
        screen.Add<ViewClass>();
        auto& button = screen.Panel("Button", ui::Fill{}).Add<ButtonExtension>();
        button.responseOnceByPress = true;
        button.onClick.Add(Note("click"));
        button.onDoubleClick.Add(Note("double"));
        button.onPress.Add(Note("press"));
    });
    const Vec2 middle{540, 960};
    // One tap gives "click". Three quick ones give a single "double": neither the first nor the
    // third counts as a click of its own.
    for (const int taps : {1, 3}) {
        for (int i = 0; i < taps; ++i) game->Tap(middle);
        // A click can be told from the start of a double click only after some time, so the pause
        // lets the button decide before the next group.
        game->Wait(1);
    }
    // A drag that ends where it began is a press held for 1.2 seconds.
    game->Drag(middle, middle, 1.2f);
    game->Wait(1);
    EXPECT_THAT(trace, ElementsAre("click", "double", "press"));
}

TEST_F(ViewsTest, APolygonIsHitOnlyInsideItsTriangles) {
    auto& polygon = *Open("Polygon", [](ui::Builder& screen) {
                         screen.Add<ViewClass>();
                         screen.Group("Shape", ui::Sized(200, 100)).Add<PolygonImage>().edgeWeights = {
                             {1, 1, 1, 0.2f, 1, 1}};
                     }).GetInTree<PolygonImage>();
    // Points are measured from the middle of the shape. They fit a hexagon of radius 50, half the
    // group's height: its top corner is at 50, its right edge at 50 * cos 30° = 43.3, and the
    // bottom corner, weighted 0.2, at -10. So 42 is inside and 45 is not, though the rectangle
    // reaches to 100.
    const std::pair<Vec2, bool> cases[] = {{{0, 49}, true},  {{0, 51}, false}, {{42, 0}, true},
                                           {{45, 0}, false}, {{0, -9}, true},  {{0, -12}, false}};
    for (const auto& [point, inside] : cases) {
        // The hit test takes a screen position, hence the conversion from the shape's own
        // coordinates.
        EXPECT_EQ(polygon.IsRaycastLocationValid(polygon.GetRect().ToScreen(point)), inside)
            << point.x << " " << point.y;
    }
}

}  // namespace
}  // namespace spinwright
