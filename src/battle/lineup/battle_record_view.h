#pragma once

#include <optional>

#include "art/kit/builder.h"
#include "data/records/progress.h"
#include "framework/resources/item_pool.h"

namespace spinwright {

// The player's ladder battles, newest first. It asks the server for them each time it is shown.
class BattleRecordView : public Component {
public:
    static std::string CreateARecord(const UserBattleRecordInfo& record);
    void UpdateRecordList();

    Ref<ui::List> RecordCentent;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { CancelCalls(); }
    void OnDestroy() override { pool_->Destroy(); }

    std::optional<ItemPool> pool_;
    std::vector<Ref<SceneObject>> recordList;
};

// Adds the hidden pop-up "BattleRecordView", which closes itself.
SceneObject& BuildBattleRecordView(const ui::Builder& screen);

}  // namespace spinwright
