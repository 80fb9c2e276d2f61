/*
 * Lists the player's ladder results in a pop-up, one pooled row for each record. When enabled it
 * asks the server for the data, returns the old rows to the pool, and after a short delay fills
 * the list from whatever the local store holds by then. Disabling it cancels a fill that is still
 * waiting.
 */
#include "battle/lineup/battle_record_view.h"

#include <ranges>

#include "data/sync/server_data_root.h"
#include "framework/shell/audio_manager.h"

namespace spinwright {

std::string BattleRecordView::CreateARecord(const UserBattleRecordInfo& record) {
    const bool won = record.Winner == static_cast<int>(AllEnum::WinnerType::Player);
    // Other players write into this list, so nothing in it is trusted.
    const std::int64_t before = record.Score;
    // Score is the value before the battle, so the line works out the one after it: 1000 with
    // AddScore 20 reads 1020 and ↑20 for a win, 980 and ↓20 for a loss. The 64-bit operand keeps
    // the sum from wrapping at 32 bits.
    return fmt::format("{0}【<color={6}>{1}</color>】对手:【{2}】 分数:【{3}】<color={6}>{4}{5}</color>",
                       ui::EscapeRichText(record.Time), won ? "胜利" : "失败",
                       ui::EscapeRichText(record.E_Name),
                       won ? before + record.AddScore : before - record.AddScore, won ? "↑" : "↓",
                       record.AddScore, won ? "green" : "red");
}

void BattleRecordView::OnCreate() {
    pool_.emplace(RecordCentent->CellTemplate(), RecordCentent->CellParent());
}

void BattleRecordView::OnEnable() {
    ServerDataRoot::Instance().GetUserBattleData().LoadData();
    for (const auto& row : std::exchange(recordList, {})) pool_->Recycle(*row);
    CallAfter(0.2f, [this] { UpdateRecordList(); });
}

// Adds rows without clearing the old ones, so a second call without the recycling in OnEnable
// would show the records twice.
void BattleRecordView::UpdateRecordList() {
    const auto& records = UserDataRoot::Instance().GetUserBattleData().GetInfos()->InfosList;
    for (const auto& record : records | std::views::reverse) {
        SceneObject& row = pool_->Get();
        recordList.emplace_back(row);
        row.GetInTree<ui::Text>()->SetText(CreateARecord(*record));
    }
}

SceneObject& BuildBattleRecordView(const ui::Builder& screen) {
    const ui::Builder root = screen.Group("BattleRecordView").Hidden();
    auto& view = root.Add<BattleRecordView>();
    const ui::PopupParts popup =
        root.Popup("RecordPanel", "天梯战绩", {.width = 680, .height = 960, .pop_in = false});
    popup.close->clicked.Add([&view] {
        PlayClick();
        view.Object().SetActive(false);
    });
    // OnCreate takes the cell template from this list to make the pool, so it must be set before
    // that runs.
    view.RecordCentent = ui::Builder(*popup.body)
                             .ScrollGrid("RecordCentent", {.cell_height = 92, .gap = 10})
                             .EmptyNote("还没有天梯战绩")
                             .Cell("RecordItem", [](ui::Builder& row) {
                                 row.Add<ui::Shape>(theme::kWellShape);
                                 row.Label("Text", "", ui::Inset(20, 6), theme::kSmall.Left());
                             });
    return root.Object();
}

}  // namespace spinwright
