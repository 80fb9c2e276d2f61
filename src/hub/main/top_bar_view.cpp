/*
 * Keeps the player's emblem, name, gold and box count up to date at the top of the hub. The Update
 * methods take nothing from the event that calls them: each reads the current figures again, so a
 * repeated call does no harm. OnEnable draws all of them once, and the listeners set up in
 * OnCreate redraw single ones from then on.
 */
#include "hub/main/top_bar_view.h"

#include "data/client/server_data_manager.h"
#include "data/stores/user_data_root.h"
#include "data/sync/user_temp_data.h"
#include "data/tables/static_data_root.h"
#include "framework/core/event_center.h"
#include "framework/core/wait_time_manager.h"
#include "framework/shell/game_data.h"
#include "framework/tools/common_tool.h"

namespace spinwright {

void TopBarView::OnCreate() {
    UserInfoBtn->clicked.Add(
        [] { UIManager::Instance().Open(ResPath::MAINSCENE_UI_RES, UIViewName::UI_USERINFO_VIEW); });
    EventCenter::AddListener(EventCode::UPDATE_USERNAME, this, &TopBarView::UpdateUserInfo);
    EventCenter::AddListener(EventCode::UPDATE_USER_MONEY, this, &TopBarView::UpdateGold);
    EventCenter::AddListener(EventCode::UPDATE_BOX_NUMBER, this, &TopBarView::UpdateBoxNumber);
}

// Undoes each registration of OnCreate with the same code and method; a new listener needs its
// line in both.
void TopBarView::OnDestroy() {
    EventCenter::RemoveListener(EventCode::UPDATE_USERNAME, this, &TopBarView::UpdateUserInfo);
    EventCenter::RemoveListener(EventCode::UPDATE_USER_MONEY, this, &TopBarView::UpdateGold);
    EventCenter::RemoveListener(EventCode::UPDATE_BOX_NUMBER, this, &TopBarView::UpdateBoxNumber);
}

void TopBarView::OnEnable() {
    // Set first, because UpdateUserInfo reads the scores through it.
    mTempInfo = UserDataRoot::Instance().GetUserTempData().GetUser();
    UpdateGold();
    UpdateBoxNumber();
    UpdateUserInfo();
    // The figures at hand are already drawn by now; once the battle data has come, only the emblem
    // and the name are drawn again.
    WaitTimeManager::StartCoroutine(
        mTempInfo->RequireBattleData(WhileAlive(this, [this] { UpdateUserInfo(); })));
}

void TopBarView::UpdateUserInfo() {
    // The rank is fetched only now and then; the ladder figures are fresh after every battle.
    const int score = mTempInfo->is_score_known ? mTempInfo->BattleInfo.Score : mTempInfo->RankInfo.Score;
    // The score gives a grade and the grade names the sprite: grade 3 would ask for "head_3".
    HeadIcon->SetSprite(CommonTool::GetHeadIcon(fmt::format("head_{}", CommonTool::GetGradeByScore(score))));
    NickName->SetLiteral(LocalProfile().NickName);
}

void TopBarView::UpdateGold() {
    GoldCountText->SetText(std::to_string(LocalProfile().CurGold()));
}

void TopBarView::UpdateBoxNumber() {
    const auto& boxes = UserDataRoot::Instance().GetUserTreasureBoxData().GetInfos()->InfosList;
    BoxNumber->SetText(fmt::format("{}/{}", boxes.size(), GameData::TreasureBoxMaxCount));
}

void BuildTopBarView(ui::Builder& screen) {
    auto& view = screen.Add<TopBarView>();
    view.UserInfoBtn = screen.TapArea("UserInfoBtn", ui::TopLeft(20, 26, 256, 88), [&](ui::Builder& plate) {
        plate.Box("Plate", ui::Fill{}, theme::kPanelShape);
        view.HeadIcon = plate.Icon("HeadIcon", "", ui::Left(8, 0, 74, 74));
        // The left inset of 90 clears the emblem, which ends at 8 + 74 = 82.
        view.NickName =
            plate.Label("NickName", "", ui::Fill{.left = 90, .right = 12}, theme::kBody.Left().OneLine());
    });
    view.GoldCountText = screen.CoinCounter(ui::TopRight(284, 38, 180, 64));
    view.BoxNumber = screen.Counter("Boxes", "chest", ui::TopRight(112, 38, 162, 64));
}

}  // namespace spinwright
