#pragma once

#include "art/kit/builder.h"

namespace spinwright {

class UserTempInfo;

// A fetched player's nickname, or a placeholder while the profile has not arrived.
std::string NickNameOf(const UserTempInfo& player);
// Shows the head of the grade that the player has in the rank list.
void ShowHeadIcon(ui::Image& icon, const UserTempInfo& player);

// A player's card: head icon, nickname, ladder score and manifesto.
class UserBaseInfoPanel : public Component {
public:
    void OnInit(const UserTempInfo& player) const;

    Ref<ui::Image> HeadIcon;
    Ref<ui::Text> NickName, RankScore, FightManifesto;
};

// Adds a card with no background of its own. It is 112 high and 520 or more wide.
UserBaseInfoPanel& BuildPlayerCard(const ui::Builder& parent, std::string name, const ui::Place& place);

}  // namespace spinwright
