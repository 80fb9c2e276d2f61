/*
 * Settles the battle described by GameData::BattleInfo and shows the outcome. Opening the view
 * clears the panel and, after the network check, runs OnInit, which pays by game mode, shows the
 * verdict, grants a box for a win and then saves and uploads. After a loss, GetAward can still add
 * a box and saves again. haveBox limits a settlement to one attempt at a box, and worn_ids_
 * carries the worn gyros from the wear step to the upload. Closing the view takes worn-out gyros
 * off the line-up.
 */
#include "rewards/settlement/accounting_view.h"

#include "battle/battle_control.h"
#include "battle/lineup/user_base_info_panel.h"
#include "data/client/server_data_manager.h"
#include "data/sync/server_data_root.h"
#include "data/sync/user_temp_data.h"
#include "engine/core/random.h"
#include "engine/ui/animations.h"
#include "framework/ads/ad_manager.h"
#include "framework/core/event_center.h"
#include "framework/core/wait_time_manager.h"
#include "framework/dialogs/dialog_control.h"
#include "framework/shell/audio_manager.h"
#include "framework/shell/guide.h"
#include "framework/shell/k_scene_manager.h"
#include "framework/tools/common_tool.h"
#include "platform/device.h"
#include "rewards/loot/grants.h"
#include "rewards/loot/treasure_box_manager.h"
#include "rewards/settlement/ladder_result.h"

namespace spinwright {
namespace {

using AllEnum::BattleType;
using AllEnum::WinnerType;

// The base to which RollTimeBonus adds. A ladder battle of 12 seconds pays 50 plus 75 to 99, so
// 125 to 149 coins.
constexpr int kLadderCoins = 50, kBrawlCoins = 300;
constexpr int kLeastWear = 3, kMostWear = 7;

// Only asks for the video. The box itself is granted in GetAward, once the reward event arrives.
void LookAdAction() {
    PlayClick();
    if (!Guide::RefuseFeature()) AdManager::Instance().ShowReward(SdkConstDefine::ZELVO_REWARD_GETBOX());
}

void GoRepair() {
    KSceneManager::Instance().AsynLoadScene(SceneNameDefine::CollectScene);
}

void OfferRepair(const char* question, std::function<void()> accept) {
    DialogControl::Instance().ShowCustomDilaog(question, "提示", DialogResult::ConfirmAndCancel,
                                               std::move(accept), {});
}

// Runs when the view closes, so the slots still name their gyros throughout the settlement. Empty
// slots and usable gyros are left as they are, and without a change nothing is saved or uploaded.
void RemoveZeroDurabilityGyro() {
    bool emptied_any = false;
    for (int slot = 0; slot < kLineUpSlots; ++slot) {
        const auto gyro = OwnedGyro(GyroIdInSlot(slot));
        if (!gyro || gyro->Usable()) continue;
        GyroIdInSlot(slot) = UserInfo::kNoGyro;
        emptied_any = true;
    }
    if (!emptied_any) return;
    // Or the next login would put the worn gyro back on its stand.
    UserDataRoot::Instance().GetUserData().SaveInfos();
    WaitTimeManager::StartCoroutine(
        ServerDataManager::SaveDataToServer(ServerKey::UserInfo, platform::ToJson(LocalProfile())));
}

void ShowWear(SceneObject& panel, const UserGyroInfo& gyro, int wear) {
    panel.SetActive(true);
    auto& bar = panel.Child("Slider").Require<ui::Slider>();
    // An animation left from an earlier opening would go on moving the bar and fight the new one.
    Animate::KillAllOf(bar);
    // The gyro has already been worn by now, so the wear is added back for the starting point:
    // with 55 left after a wear of 5, the bar slides from 0.60 to 0.55.
    bar.SetValue((gyro.Durability() + wear) / 100.0f);
    Animate::SliderValue(bar, gyro.Durability() / 100.0f, 1.5f);
    panel.Child("value").Require<ui::Text>().SetText(std::to_string(gyro.Durability()));
    panel.Child("reduce").Require<ui::Text>().SetText(fmt::format(" -{}", wear));
    panel.Child("name").Require<ui::Text>().SetLiteral(gyro.Name);
}

}  // namespace

int RollTimeBonus(float seconds) {
    // The upper bounds are left out, so the bonus is 100 to 149, 75 to 99 or 50 to 74. Exactly 10
    // seconds falls in the middle band and exactly 20 in the last.
    return seconds < 10   ? Random::Range(100, 150)
           : seconds < 20 ? Random::Range(75, 100)
                          : Random::Range(50, 75);
}

void AccountingView::OnViewAwake() {
    SetViewControl(std::make_unique<AccountingControl>(*this));
    LookAdBtn->clicked.Add(LookAdAction);
}

void AccountingView::OnViewEnable() {
    for (const auto& part : {UserInfoGo, BoxImage}) part->SetActive(false);
    for (const auto& panel : DSliders) panel->SetActive(false);
    for (const auto& model : BoxModels) model->SetActive(false);
    haveBox = false;
    LookAdBtn->SetActive(true);
    // Nothing is paid until the check calls back. The view may be gone by then, hence WhileAlive.
    ServerDataManager::Instance().CheckNetwork(WhileAlive(this, [this] { OnInit(); }));
    Guide::ReportStep(GuideStepName::MatchResult_StartGame);
}

void AccountingView::OnViewDisable() {
    RemoveZeroDurabilityGyro();
}

void AccountingView::OnInit() {
    const BattleTempInfo& battle = *GameData::BattleInfo;
    // Keeps the previous battle's gyros out of this upload.
    worn_ids_.clear();
    if (battle.GameType == BattleType::SingleBattle) SettleLadder();
    if (battle.GameType == BattleType::MultiplayerBattle) SettleBrawl();
    // Without a winner neither verdict is touched.
    if (battle.WinnerType != WinnerType::Null) {
        winGo->SetActive(battle.WinnerType == WinnerType::Player);
        failGo->SetActive(battle.WinnerType == WinnerType::Enemy);
    }
    timeMiao->SetText(fmt::format("{:02.0f}", battle.Time));
    // Comes before the save, so that the box of a win is part of it.
    if (battle.WinnerType == WinnerType::Player) CreateTreasureBox();
    SaveAndUpload();
}

void AccountingView::SettleLadder() {
    const auto player = UserDataRoot::Instance().GetUserTempData().GetUser();
    const WinnerType winner = GameData::BattleInfo->WinnerType;
    // The winner is captured by value because the answer can come after BattleInfo has changed.
    // The change comes without a sign: from a score of 1200 and a change of 15, a loss shows 1185
    // and -15, a win 1215 and +15.
    SettleLadderBattle(WhileAlive(this, [this, winner](int score, int change) {
        const bool has_lost = winner == WinnerType::Enemy;
        const char* sign = has_lost ? "-" : winner == WinnerType::Player ? "+" : "";
        RankText->SetText(fmt::format("{}   <color=yellow>{}{}</color>",
                                      score + (has_lost ? -change : change), sign, change));
    }));
    UserInfoGo->SetActive(true);
    ShowHeadIcon(*HeadIcon, *player);
    RankText->SetText("……");
    GetCoin(kLadderCoins);
    // A ladder battle wears the first slot only, while a brawl wears the whole line-up.
    if (!UpdateDurability(1)) return;
    OfferRepair("检测到您的出战陀螺耐久度已经低于0,是否移步到收藏界面修复陀螺?", WhileAlive(this, [this] {
                    CloseView();
                    BattleControl::Instance().SwitchState(nullptr);
                    WaitTimeManager::WaitTime(0.25f, GoRepair);
                }));
}

void AccountingView::SettleBrawl() {
    GetCoin(kBrawlCoins);
    if (UpdateDurability(kLineUpSlots))
        OfferRepair("检测到您的陀螺耐久度已经低于0,是否移步到收藏界面修复陀螺?", GoRepair);
    if (GameData::BattleInfo->WinnerType == WinnerType::Player) ++LocalProfile().MeleeVictory;
    if (GameData::BattleInfo->WinnerType == WinnerType::Enemy) ++LocalProfile().MeleeDefeat;
}

void AccountingView::GetCoin(int base) {
    const int coins = base + RollTimeBonus(GameData::BattleInfo->Time);
    getCoinText->SetText(fmt::format(" +{}", coins));
    AddGold(coins);
    // Sent after the gold is added, so that listeners read the new total.
    EventCenter::Broadcast(EventCode::UPDATE_USER_MONEY);
}

bool AccountingView::UpdateDurability(int slots) {
    bool is_any_worn_out = false;
    for (int slot = 0; slot < slots; ++slot) {
        const auto gyro = OwnedGyro(GyroIdInSlot(slot));
        if (!gyro) continue;
        // The 1 is added because Range leaves out its upper bound; the wear is 3 to 7.
        const int wear = Random::Range(kLeastWear, kMostWear + 1);
        gyro->SetDurability(gyro->Durability() - wear);
        worn_ids_.push_back(gyro->ID);
        ShowWear(*DSliders[slot], *gyro, wear);
        // Collected rather than returned at once, so that the remaining slots are worn as well.
        is_any_worn_out |= !gyro->Usable();
    }
    return is_any_worn_out;
}

void AccountingView::CreateTreasureBox() {
    // Set before the limits are checked, so a refused box also uses up the attempt.
    haveBox = true;
    LookAdBtn->SetActive(false);
    if (LocalProfile().TreasureBoxAmount() >= GameData::TreasureBoxMaxCount) {
        return DialogControl::Instance().ShowCustomDilaog("宝箱获取失败，宝箱数量已达上限!", "提示",
                                                          DialogResult::Confirm, {});
    }
    const TreasureBoxManager& boxes = TreasureBoxManager::Instance();
    const auto kind = boxes.GetBoxTypeByProbability(ProbabilityDifine::GetTreasureBoxProb);
    // Kinds start at 1 and the array at 0. A kind outside the four makes at() throw.
    BoxModels.at(static_cast<int>(kind) - 1)->SetActive(true);
    std::shared_ptr<UserTreasureBoxInfo> box;
    if (!boxes.GetBox(kind, box)) return DialogControl::Instance().CreateToast("宝箱位置已满");

    Log::Info("获得一个{}宝箱", NameOf(kind));
    BoxImage->SetActive(true);
    auto& name = BoxImage->Child("Text").Require<ui::Text>();
    name.SetText(box->BaseInfo()->Name);
    name.SetColor(CommonTool::GetColorByRarity(box->BaseInfo()->BoxType()));
}

void AccountingView::GetAward() {
    // Stops a second reward event in the same settlement from paying another box.
    if (haveBox) return DialogControl::Instance().CreateToast("你已经获得过一个宝箱了 !");
    CreateTreasureBox();
    SaveAndUpload();
    platform::Analytics().SendEvent(SdkConstDefine::EVENT_GETBOX);
}

void AccountingView::SaveAndUpload() const {
    // The local stores are written first, then the profile, the boxes and the gyros are uploaded.
    // worn_ids_ is kept, so the save in GetAward sends the same gyros again.
    UserDataRoot::Instance().SaveAllData();
    ServerDataRoot& server = ServerDataRoot::Instance();
    server.GetUserData().SaveData();
    server.GetTreasureBoxInfoServer().SaveData();
    // Every worn gyro, not just the main one: the next login takes the server's copies, which would undo
    // the wear of a gyro left out.
    for (const int id : worn_ids_) server.GetUserGyroData().SaveInfo(id);
}

void AccountingControl::OnViewControlAwake() {
    GetInterface().ButtonAddAction("ReturnBtn", [this] {
        PlayClick();
        GetInterface().CloseView();
        BattleControl::Instance().SwitchState(nullptr);
    });
}

}  // namespace spinwright
