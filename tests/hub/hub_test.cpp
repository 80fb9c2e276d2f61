/*
 * Plays in the hub with a saved player: its labels, the camera, and the settings, backup and
 * update views. The fixture installs the save, starts the main scene and waits for the main view,
 * so each test begins with the hub ready. Tests open views by folder and name or by tapping
 * buttons, then compare what is shown with GameData, the stored profile or the files on disk.
 */
#include "data/client/version_control.h"
#include "data/stores/user_data_root.h"
#include "engine/core/screen.h"
#include "framework/shell/game_data.h"
#include "framework/views/screen.h"
#include "platform/files.h"
#include "support/game_test.h"
#include "support/saved_player.h"
#include "support/unwritable_saves.h"

namespace spinwright {
namespace {

using namespace SceneNameDefine;

class HubTest : public GameTest {
protected:
    HubTest() {
        // The save has to be in the data folder before the game starts and loads it.
        SavedPlayer().Install(options.game.device.data_dir);
        Start(MainScene);
        game->Until("MainView");
    }

    static void Open(const char* folder, const char* view) { UIManager::Instance().Open(folder, view); }
};

TEST_F(HubTest, TheLabelsShowInTurnAndComeBackAfterAPause) {
    // Times count from the start of the test. Null means that no label at all is visible: the
    // plain name "info" is then looked for, which all three labels end in.
    const std::pair<float, const char*> timeline[] = {
        {4, nullptr},  {6, "Generage/info"}, {16, "Battle/info"},   {56, "Rank/info"},
        {66, nullptr}, {124, nullptr},       {126, "Generage/info"}};
    for (float now = 0; const auto& [time, label] : timeline) {
        SCOPED_TRACE(time);
        // Waits only for the difference to the previous entry: from 4 to 6 it waits 2 seconds,
        // from 6 to 16 it waits 10.
        game->Wait(time - std::exchange(now, time));
        EXPECT_EQ(game->Sees(label ? label : "info"), label != nullptr);
    }
}

TEST_F(HubTest, ADragTurnsTheCameraWithinItsLimitsAndEntersNothing) {
    const SceneObject& camera = game->Find("MainSceneCamera");
    // Pressed on one station and released over another, which must not count as a tap on either.
    // CanOperation staying true shows that nothing was entered.
    game->Press(game->PointOf("Generage"));
    game->MoveTo(game->PointOf("Shop"));
    game->Frames();
    game->Release();
    EXPECT_TRUE(GameData::CanOperation);

    // A press that a widget took is no press on the model behind it.
    const Vec2 battle = game->PointOf("Battle");
    RegisterView("Test", "Cover", [](ui::Builder& screen) {
        screen.Add<ViewClass>();
        screen.TapArea("All");
    });
    Open("Test", "Cover");
    game->Press(battle);
    game->Release();
    EXPECT_TRUE(GameData::CanOperation);
    UIManager::Instance().Close("Test", "Cover");

    game->Press({50, Screen::Height() * 0.2f});
    game->MoveTo({Screen::Width() - 50, Screen::Height() * 0.2f});
    // The pointer stays down while the camera turns, so the angle is read at its limit and not on
    // the way there.
    game->Wait(4);
    game->Release();
    Picture("HubTurned");
    // Folds the angle into -180 to 180, so that a turn to 340 counts as -20. The limit then holds
    // for either direction.
    EXPECT_NEAR(std::abs(std::remainder(camera.Euler().y, 360.0f)), 20, 2);
}

TEST_F(HubTest, SettingsAreAppliedAndStored) {
    game->Tap("SettinBtn");
    Look("SettingView");
    EXPECT_FALSE(game->Sees("MainView"));
    // A tap lands on the middle of the slider, hence a value of about a half.
    game->Tap("MusicSlider");
    EXPECT_NEAR(GameData::MusicValue(), 0.5f, 0.05f);
    game->Tap("ResetBtn");
    EXPECT_EQ(GameData::MusicValue(), 1);
    // The third tap brings the rate back to 30, so the choice does not stop at 60.
    for (const int rate : {30, 60, 30}) {
        game->Tap("QualityRightBtn");
        EXPECT_EQ(Application::TargetFrameRate(), rate);
    }
    game->Tap("NoviceBtn");
    EXPECT_TRUE(game->Sees("MainView"));
    EXPECT_TRUE(game->Sees("是否开始新手引导?"));
}

TEST_F(HubTest, ARestoreOutlastsTheNextSaveAndAFailedBackupSaysSo) {
    // Opens the view before each tap, so that no step depends on whether the last one left it
    // open.
    const auto press = [&](const char* button) {
        Open(ResPath::MAINSCENE_UI_RES, "BackUpView");
        game->Tap(button);
    };
    press("RecoveryBtn");
    EXPECT_TRUE(game->Sees("您尚未备份数据!"));
    Look("BackUpView");

    // A plain file where the backup folder belongs makes the backup fail. It is removed again
    // below, or the later backup would fail too.
    platform::SaveFile(AssetsPath::PersPath::BACK_UP_DATA(), "a file in the folder's place");
    press("BackUpBtn");
    EXPECT_TRUE(game->Sees("备份失败"));
    EXPECT_FALSE(game->Sees("已备份数据"));
    std::filesystem::remove(AssetsPath::PersPath::BACK_UP_DATA());
    // A copy of the files that could not be saved would be an old one.
    {
        // Lives only within these braces, so that saving works again for the backup further down.
        const UnwritableSaves refused(options.game.device.data_dir);
        press("BackUpBtn");
    }
    EXPECT_TRUE(game->Sees("存档失败，请检查存储空间"));
    EXPECT_FALSE(game->Sees("已备份数据"));
    // A refused backup must leave no folder behind, since that could be taken for a backup later.
    EXPECT_FALSE(std::filesystem::exists(AssetsPath::PersPath::BACK_UP_DATA()));

    LocalProfile().SetCurGold(500);
    press("BackUpBtn");
    EXPECT_TRUE(game->Sees("已备份数据"));
    LocalProfile().SetCurGold(1);
    press("RecoveryBtn");
    game->Tap("ConfirmBtn");
    // The memory held 1 gold before the restore. Had only the files been put back, this save would
    // write the 1 over the restored 500.
    UserDataRoot::Instance().SaveAllData();
    EXPECT_EQ(UserDataRoot::Instance().GetUserData().ReadInfos()->CurGold(), 500);
}

TEST_F(HubTest, OnlyAForcedUpdateCannotBeClosed) {
    std::string opened;
    // Stands in for the browser: it keeps the address and reports success if there was one.
    platform::Device::Current().SetUrlOpener([&](const std::string& url) { return !(opened = url).empty(); });
    GameData::VesionMsg = std::make_shared<VesionMsg>();
    GameData::VesionMsg->Introduce = "新增三张图纸。";
    GameData::VesionMsg->Orgin_TapTap = "https://store.example/spinwright";
    // Only the exact ending "_Must" forces the update; "_Mustard" merely begins like it and can be
    // closed. The number shown ends before the underscore in each case.
    for (const std::string version : {"1.2.0_Must", "1.2.0_Mustard", "1.2.0"}) {
        // Closed first, so that the view opens anew and reads the version set below.
        UIManager::Instance().Close(ResPath::OTHER_UI_RES, "CheckView");
        GameData::VesionMsg->Version = version;
        Open(ResPath::OTHER_UI_RES, "CheckView");
        game->Tap("CheckView/ConfirmBtn");
        EXPECT_TRUE(game->Sees("更新版本号: 1.2.0"));
        EXPECT_EQ(game->Sees("CheckView/CloseBtn"), version != "1.2.0_Must") << version;
    }
    EXPECT_EQ(opened, "https://store.example/spinwright");
    Look("CheckView");
    game->Tap("CheckView/CloseBtn");

    // Offline it cannot lead to the store, but it can still be closed.
    platform::Device::Current().OverrideReachability(platform::Reachability::None);
    Open(ResPath::OTHER_UI_RES, "CheckView");
    // The message still holds version 1.2.0 from the loop, yet offline the view shows dashes in
    // its place.
    EXPECT_TRUE(game->Sees("更新版本号: --") && game->Sees("网络连接异常"));
    EXPECT_FALSE(game->Sees("CheckView/ConfirmBtn"));
    game->Tap("CheckView/CloseBtn");
    EXPECT_FALSE(game->Sees("CheckView"));
    platform::Device::Current().OverrideReachability({});

    Open(ResPath::OTHER_UI_RES, "OffLineView");
    Look("OffLineView");
    game->Tap("OffLineView/ExitBtn");
    EXPECT_FALSE(game->Sees("OffLineView"));
}

}  // namespace
}  // namespace spinwright
