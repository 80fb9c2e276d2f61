/*
 * Ties three view names, all under one battle resource path, to the functions that build them, so
 * that each screen has its own entry.
 */
#include "rewards/settlement/register.h"

#include "rewards/settlement/accounting_view.h"
#include "rewards/settlement/battle_views.h"

namespace spinwright {

void RegisterSettlement() {
    RegisterView(ResPath::BATTLE_UI_RES, UIViewName::UI_BATTLE_VIEW, BuildBattleView);
    RegisterView(ResPath::BATTLE_UI_RES, UIViewName::UI_VFTIP_VIEW, BuildVFTipView);
    RegisterView(ResPath::BATTLE_UI_RES, UIViewName::UI_ACCOUNTING_VIEW, BuildAccountingView);
}

}  // namespace spinwright
