/*
 * Fills and builds the card that shows a player's head icon, nickname, score and manifesto.
 * BuildPlayerCard lays out the widgets and stores them in the panel; OnInit can then run again for
 * each new player, with placeholders for whatever has not arrived.
 */
#include "battle/lineup/user_base_info_panel.h"

#include "data/sync/user_temp_info.h"
#include "data/tables/static_data_root.h"
#include "framework/tools/common_tool.h"

namespace spinwright {
namespace {

constexpr const char* kUnknownName = "无名旋匠";
constexpr const char* kUnknownScore = "--";

}  // namespace

std::string NickNameOf(const UserTempInfo& player) {
    return player.BaseInfo ? player.BaseInfo->NickName : kUnknownName;
}

void ShowHeadIcon(ui::Image& icon, const UserTempInfo& player) {
    // The icon's grade comes from RankInfo, while the number on the card comes from BattleInfo, so
    // the two need not move together.
    const int grade = CommonTool::GetGradeByScore(player.RankInfo.Score);
    icon.SetSprite(CommonTool::GetHeadIcon(fmt::format("head_{}", grade)));
}

void UserBaseInfoPanel::OnInit(const UserTempInfo& player) const {
    ShowHeadIcon(*HeadIcon, player);
    NickName->SetLiteral(NickNameOf(player));
    RankScore->SetText(player.is_score_known ? std::to_string(player.BattleInfo.Score) : kUnknownScore);
    FightManifesto->SetLiteral(player.BaseInfo ? player.BaseInfo->FightManifesto : "");
}

UserBaseInfoPanel& BuildPlayerCard(const ui::Builder& parent, std::string name, const ui::Place& place) {
    const ui::Builder area = parent.Group(std::move(name), place);
    auto& card = area.Add<UserBaseInfoPanel>();
    card.HeadIcon = area.Icon("HeadIcon", "Sprite/Rank/RankAtlas/head_1", ui::Left(14, 0, 92, 92));
    // The right inset of 170 keeps the name off the score: a card 520 wide leaves it 520 - 120 -
    // 170 = 230 units.
    card.NickName =
        area.Label("NickName", "……", ui::Fill{120, 170, 12, 54}, theme::kBody.Sized(32).Left().OneLine());
    card.FightManifesto = area.Label("FightManifesto", "", ui::Fill{120, 20, 64, 12},
                                     theme::kCaption.Left().OneLine().With(&ui::TextStyle::min_size, 22.0f));
    const ui::Builder score = area.Row("Score", ui::TopRight(22, 12, 0, 46), {.gap = 6});
    score.Icon("Icon", "trophy", ui::Sized(40, 40));
    card.RankScore = score.Label("RankScore", kUnknownScore, ui::Center, theme::kNumber.Tinted(theme::kGold));
    return card;
}

}  // namespace spinwright
