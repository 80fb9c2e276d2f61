// Every key that the game uploads for its own player is one that the outbox keeps, so that no progress that
// the game showed can be lost to a server that is away.

#include <set>

#include "data/client/kept_keys.h"
#include "drive/carver.h"
#include "framework/constants/names.h"
#include "platform/http.h"
#include "support/battle_player.h"
#include "support/faulty_proxy.h"
#include "support/hub_screen_test.h"

namespace spinwright {
namespace {

class UploadsRoad : public HubScreenTest {
protected:
    // The keys of the player's own that the requests so far have written. The client writes the fields of a
    // request in this order.
    static std::set<std::string> UploadedKeys(const FaultyProxy& proxy) {
        const std::string own = fmt::format("/qz/userInfo.php?type=set&uid={}&key=", SavedPlayer::kUid);
        std::set<std::string> keys;
        for (const std::string& target : proxy.Answered()) {
            if (!target.starts_with(own)) continue;
            const std::size_t end = target.find('&', own.size());
            keys.insert(platform::UrlDecode(std::string_view(target).substr(own.size(), end - own.size())));
        }
        return keys;
    }

    void KeepAGyro() {
        HubPlayer::Visit(*game, "GenerateTog", SceneNameDefine::GenerateScene);
        game->Until("SelectSkinAndDesignView");
        Carver::PickDefaults(*game);
        game->Tap("ConfirmButton");
        Carver::CarveGyro(*game);
        game->Wait(1);
        game->Tap("ConfirmButton");
        HubPlayer::AwaitScene(*game, SceneNameDefine::MainScene);
    }

    void FightALadderBattle() {
        HubPlayer::Visit(*game, "BattleTog", SceneNameDefine::BattleScene);
        game->Until("ShowBattleGyroView");
        BattlePlayer::PutOnStand(*game, "main", 2);
        BattlePlayer::Play(*game);
        game->Tap("AccountingView/ReturnBtn");
        game->Until("ReadyPlayView");
        HubPlayer::Return(*game, "ReadyPlayView/ReturnBtn");
    }

    void OpenABox() {
        game->Tap("BoxPos_1/BoxCommon");
        game->Until("showAwardPanel");
        game->Wait(0.9f);
        game->Tap("closeAwardBtn");
        game->UntilGone("BoxAwardView");
    }

    void BuyAnOffer() {
        HubPlayer::Visit(*game, "ShopTog", SceneNameDefine::ShopScene);
        game->Tap("Content/0/buyBtn");
        game->Until("购买成功");
        HubPlayer::Return(*game, "ShopView/ReturnBtn");
    }

    void SignIn() {
        Open("ShowSignInBtn", "SignInView");
        game->Tap("GetRewardBtn");
        game->Until("恭喜你获得 5888 金币");
        game->Wait(0.6f);
        game->Tap("AwardPanel");
        HubPlayer::Return(*game, "SignInView/CloseBtn");
    }

    void ClaimASeasonReward() {
        Open("SeasonAwardBtn", "Task_7");
        game->Tap("Task_7/ClickBtn");
        game->Until(" 领取成功！");
        HubPlayer::Return(*game, "SeasonAwardView/CloseBtn");
    }
};

// A player whom the server does not know signs up, keeps a gyro, fights a ladder battle, opens a box, buys in
// the shop, signs in and claims a season's reward.
TEST_F(UploadsRoad, EveryKeyThatAWholePlayUploadsIsKept) {
    player.profile.SetCurGold(50'000);
    player.AddGyro();
    player.AddBox(1, *options.start_time - 2 * 24 * 3600);
    player.Install(options.game.device.data_dir);
    Server().Set(SavedPlayer::kUid, ServerKey::Data, "");
    Start();
    std::set<std::string> uploaded;
    {
        FaultyProxy proxy;
        HubPlayer::ReachHub(*game);
        KeepAGyro();
        FightALadderBattle();
        OpenABox();
        BuyAnOffer();
        SignIn();
        ClaimASeasonReward();
        game->Wait(3);
        uploaded = UploadedKeys(proxy);
    }
    // What the road must have uploaded, lest it miss a screen; the monthly best only when the battle raised
    // it.
    EXPECT_THAT(uploaded,
                testing::IsSupersetOf({ServerKey::Data, ServerKey::UserInfo, ServerKey::UserGyroInfo,
                                       "UserGyroInfo_1", "UserGyroInfo_2", ServerKey::UserGyroDesignInfo,
                                       ServerKey::UserGyroSkinInfo, ServerKey::UserGlueInfo,
                                       ServerKey::UserTreasureBoxInfo, ServerKey::UserBattleRecordInfo,
                                       ServerKey::UserDefineInfo, ServerKey::GyroMain}));
    for (const std::string& key : uploaded) EXPECT_TRUE(IsKeptKey(key)) << key << " is uploaded and not kept";
}

}  // namespace
}  // namespace spinwright
