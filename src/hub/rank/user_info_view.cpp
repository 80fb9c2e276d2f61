/*
 * Shows the local player's card and handles edits to the nickname and the manifesto. On enabling,
 * UserInfoViewControl requests the rank data and fills the card when it arrives, taking names and
 * gyro ids from the local profile and ladder figures from the fetched player. An edit goes from
 * Ask through the shared dialog to one of the Change methods, which checks the text, writes it to
 * the profile and then publishes it.
 */
#include "hub/rank/user_info_view.h"

#include "data/sync/server_data_root.h"
#include "data/sync/user_temp_data.h"
#include "data/tables/static_data_root.h"
#include "engine/ui/text/rich_text.h"
#include "framework/core/event_center.h"
#include "framework/core/wait_time_manager.h"
#include "framework/dialogs/dialog_control.h"
#include "framework/shell/audio_manager.h"
#include "framework/tools/common_tool.h"
#include "hub/widgets/grade_emblems.h"
#include "making/gyro/generate_manager.h"

namespace spinwright {
namespace {

constexpr int kTopGrade = 6, kTopScore = 3000;
constexpr int kLongestManifesto = 20;
constexpr float kGyroSize = 75;

std::string Results(int wins, int losses) {
    return fmt::format("胜:{} 负:{}", wins, losses);
}

// Counts UTF-16 units, not bytes or characters: a Chinese character of the basic plane counts as
// 1, while an emoji above 0xffff counts as 2. Ten such emoji thus fill the manifesto's limit of
// 20.
int Utf16Length(const std::string& text) {
    int units = 0;
    for (const char32_t letter : ui::DecodeUtf8(text)) units += letter > 0xffff ? 2 : 1;
    return units;
}

}  // namespace

void UserInfoView::OnViewAwake() {
    SetViewControl(std::make_unique<UserInfoViewControl>(*this));
}

void UserInfoView::UpdateUserBaseInfo(const UserInfo& profile) {
    NickName->SetLiteral(profile.NickName);
    // The placeholder is only displayed; the profile keeps its empty manifesto.
    FightManifestoText->SetLiteral(profile.FightManifesto.empty() ? "战斗宣言" : profile.FightManifesto);
    LoginDayText->SetText(std::to_string(profile.GameTimeDay));
    ScreenHeightText->SetText(Results(profile.MeleeVictory, profile.MeleeDefeat));
}

void UserInfoView::UpdateUserBattleInfo(const UserTempInfo& player) {
    const int score = player.BattleInfo.Score;
    RankScore->SetText(std::to_string(score));
    ShowGradeEmblems(*HeadIcon, *RankIcon, score);

    // The goal is the score of the next grade, capped at the top one. Grade 3 aims at row 4, while
    // grade 6 stays at row 6, since 6 + 1 is cut back to 6.
    const int next_grade = std::min(CommonTool::GetGradeByScore(score) + 1, kTopGrade);
    const int goal = StaticDataRoot::Instance().GetRankBaseData().GetInfoById(next_grade)->Score;
    RankSlider->SetValue(static_cast<float>(score) / static_cast<float>(goal));
    // Strictly above 3000 the goal is shown as endless. A score of exactly 3000 still shows the
    // table's goal.
    RankSliderText->SetText(score > kTopScore ? fmt::format("{}/∞", score)
                                              : fmt::format("{}/{}", score, goal));
    LadderText->SetText(Results(player.BattleInfo.Win, player.BattleInfo.Lose));
    MaxScoreText->SetText(fmt::format("最高Rank\t{}", player.CurrentMaxScore));
}

void UserInfoViewControl::OnViewControlAwake() {
    m_viewInterface->ButtonAddAction("CloseBtn", [this] {
        PlayClick();
        m_viewInterface->CloseView();
    });
    // The name must match the button built in the template.
    m_viewInterface->ButtonAddAction("ModifyNickNameBtn",
                                     [this] { Ask("修改用户昵称", &UserInfoViewControl::ChangeNickName); });
    m_viewInterface->ButtonAddAction("ModifyFightManifestoBtn", [this] {
        Ask("修改战斗宣言", &UserInfoViewControl::ChangeFightManifesto);
    });
}

void UserInfoViewControl::OnViewControlEnable() {
    // The dialog may still be open from the last time the card was shown.
    m_viewInterface->GetChangeDialog().Hide();
    const auto own = UserDataRoot::Instance().GetUserTempData().GetUser();
    // The reply can come after this control is gone, so the callback holds a Ref and tests it
    // before filling.
    WaitTimeManager::StartCoroutine(own->RequireRankInfoData([self = Ref<UserInfoViewControl>(this), own] {
        if (self) self->Fill(*own);
    }));
}

void UserInfoViewControl::Fill(const UserTempInfo& player) {
    const UserInfo& profile = LocalProfile();
    m_viewInterface->UpdateUserBaseInfo(profile);
    m_viewInterface->UpdateUserBattleInfo(player);
    ShowGyro(AllEnum::BattleGyroType::GyroMain, profile.GyroMain);
    ShowGyro(AllEnum::BattleGyroType::GyroVice_1, profile.GyroVice_1);
    ShowGyro(AllEnum::BattleGyroType::GyroVice_2, profile.GyroVice_2);
}

// Replaces whatever stands on the spot, so it can be called again for the same stand.
void UserInfoViewControl::ShowGyro(AllEnum::BattleGyroType stand, int gyro_id) {
    GenerateManager& factory = GenerateManager::Instance();
    SceneObject& spot = *m_viewInterface->GetGyroStand(stand).FindDeep("ShowPos");
    // Walks a copy of the children, since recycling may take a gyro out of the list being walked.
    // This comes before the test for no gyro, so that an emptied slot is cleared too.
    for (SceneObject* shown : std::vector(spot.Children())) factory.RecycleGyro(shown);
    if (gyro_id == UserInfo::kNoGyro) return;
    if (SceneObject* gyro = factory.GetDisplayGyro(gyro_id)) {
        factory.SetGyroInUIShow(spot, *gyro, kGyroSize);
        gyro->SetLocalRotation(kNoRotation);
    }
}

// Opens the shared dialog for one kind of edit. change is bound to this control, which leaves a
// callable that takes just the text and returns false when the text is refused.
void UserInfoViewControl::Ask(const std::string& title,
                              bool (UserInfoViewControl::*change)(const std::string&)) {
    PlayClick();
    ChangeNamePanel& dialog = m_viewInterface->GetChangeDialog();
    dialog.Show(title);
    dialog.modifyName = std::bind_front(change, this);
}

bool UserInfoViewControl::ChangeNickName(const std::string& text) {
    // The limits match the message: 1 to 7 Chinese characters, or 1 to 14 digits or letters.
    if (!CommonTool::RegularName(text, 1, 7, 1, 14)) {
        DialogControl::Instance().CreateToast(
            "用户名至少有一个字符，且长度不能超过7个汉字或14个数字（字母）");
        return false;
    }
    LocalProfile().NickName = text;
    PublishProfile();
    // Sent after the profile holds the new name, so listeners that read the profile get the new
    // one.
    EventCenter::Broadcast(EventCode::UPDATE_USERNAME);
    return true;
}

bool UserInfoViewControl::ChangeFightManifesto(const std::string& text) {
    // There is no lower limit: an empty manifesto is accepted and brings back the placeholder.
    if (Utf16Length(text) > kLongestManifesto) {
        DialogControl::Instance().CreateToast("字符长度不能超过20");
        return false;
    }
    LocalProfile().FightManifesto = text;
    PublishProfile();
    return true;
}

// Call it after changing the profile, because both the card and the save take their data from
// there.
void UserInfoViewControl::PublishProfile() {
    m_viewInterface->UpdateUserBaseInfo(LocalProfile());
    ServerDataRoot::Instance().GetUserData().SaveData();
}

}  // namespace spinwright
