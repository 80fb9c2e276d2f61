/*
 * Hands the local player test goods and builds the panel whose buttons do it. The grant methods
 * read rows from the static tables, wrap them in new user records and append these to the lists
 * under UserDataRoot, while gold and durability are changed on the records already there. Gold
 * changes are also broadcast as events. The grants stay in those live records until SaveInfo hands
 * over to UserDataManager.
 */
#include "devtools/cheats/modifier_test.h"

#include "data/stores/user_data_root.h"
#include "data/sync/user_data_manager.h"
#include "data/tables/static_data_root.h"
#include "devtools/dev_scene.h"
#include "framework/core/event_center.h"
#include "framework/dialogs/dialog_control.h"
#include "framework/shell/game_data.h"
#include "making/gyro/generate_manager.h"
#include "rewards/loot/treasure_box_manager.h"

namespace spinwright {
namespace {

// Serves both as a granted gyro's Complete and as the Score of its parts.
constexpr float kCompletion = 0.8f;

// The ordinary rows, then the limited ones.
template <class Row>
std::vector<std::shared_ptr<Row>> AllRows(StaticTable<Row>& table, int usual, int limited) {
    // With usual 3 and limited 2 this gives ids 1, 2, 3, LimitOrginID + 1 and LimitOrginID + 2, in
    // that order. ModifyGyro goes by position, so the order decides which designs share a gyro.
    // Callers dereference the rows, so each id in both ranges must exist.
    std::vector<std::shared_ptr<Row>> rows;
    for (int id = 1; id <= usual; ++id) rows.push_back(table.GetInfoById(id));
    for (int n = 1; n <= limited; ++n) rows.push_back(table.GetInfoById(GameData::LimitOrginID + n));
    return rows;
}

auto AllSkins() {
    return AllRows(StaticDataRoot::Instance().GetGyroSkinData(), GameData::UsualSkinCount,
                   GameData::LimitSkinCount);
}

auto AllDesigns() {
    return AllRows(StaticDataRoot::Instance().GetGyroDesginData(), GameData::UsualDesignCount,
                   GameData::LimitDesignCount);
}

void ChangeAllDurability(int change) {
    for (const auto& gyro : UserDataRoot::Instance().GetUserGyroData().GetInfos()->InfosList) {
        // No bounds are applied here; the sum goes through the setter, so any limit is
        // SetDurability's own.
        gyro->SetDurability(gyro->Durability() + change);
    }
}

void SetGold(int amount) {
    // Replaces the balance instead of adding to it. The write comes before the broadcasts, so a
    // listener that reads the profile finds the new amount.
    LocalProfile().SetCurGold(amount);
    EventCenter::Broadcast(EventCode::UPDATE_USER_MONEY);
    EventCenter::Broadcast(EventCode::UPDATE_TREASURE_BOX_SHOW);
}

std::string DescribePlayer() {
    const UserInfo& player = LocalProfile();
    const auto& gyros = UserDataRoot::Instance().GetUserGyroData().GetInfos()->InfosList;
    // The first gyro's durability stands for the whole list, because ChangeAllDurability passes
    // the same change to each gyro. An empty list shows 0.
    return fmt::format("陀螺 {} 耐久 {} 图纸 {} 材质 {} 宝箱 {} 金币 {}", gyros.size(),
                       gyros.empty() ? 0 : gyros[0]->Durability(), player.DesignAmount(), player.SkinAmount(),
                       player.TreasureBoxAmount(), player.CurGold());
}

}  // namespace

void ModifierTest::CreateRandomUserGyroInfo() {
    ModifyGyro();
    ModifyDesign();
    ModifySkin();
    using enum AllEnum::TreasureBoxType;
    std::shared_ptr<UserTreasureBoxInfo> box;
    // GetBox needs a place for its result, but nothing here reads it, so one variable serves all
    // four calls.
    for (const auto kind : {Common, Rare, Legend, Epic}) TreasureBoxManager::Instance().GetBox(kind, box);
    SetGold(999999);
    DialogControl::Instance().CreateToast("随机获得15个陀螺，解锁所有材质，图纸*3，宝箱*4，增加金币");
}

void ModifierTest::ModifyGyro() {
    const auto skins = AllSkins();
    const auto designs = AllDesigns();
    // The step is missing from the loop header because next moves on once per part below. A gyro
    // is begun only if three designs are left: 7 designs give two gyros and leave one over.
    // Writing next + 3 on the left avoids subtracting from an unsigned size, which would wrap for
    // fewer than three.
    for (std::size_t next = 0; next + 3 <= designs.size();) {
        const auto gyro = std::make_shared<UserGyroInfo>();
        gyro->ID = GenerateManager::Instance().GetNextGyroIndex();
        gyro->Name = fmt::format("玩家陀螺_{}", gyro->ID);
        gyro->Introduce = "null";
        gyro->SetDurability(UserGyroInfo::kFullDurability);
        gyro->Complete = kCompletion;
        for (UserGyroComInfo* part : gyro->Parts()) {
            // Parts take designs in sequence, so the first gyro gets rows 0 to 2 and the second
            // rows 3 to 5.
            const GyroDesignBaseInfo& design = *designs[next++];
            part->comJson = design.ComJson;
            part->DesignBaseInfo = std::make_shared<UserGyroDesignInfo>(design);
            // Needs at least one skin, and a Range that leaves out its upper bound, since
            // skins.size() is no valid index. Parts draw independently, so one gyro can mix skins.
            part->SkinBaseInfo =
                std::make_shared<UserGyroSkinInfo>(*skins[Random::Range(0, static_cast<int>(skins.size()))]);
            part->Score = kCompletion;
        }
        // Added only once its parts are filled, so the list never holds a half-built gyro.
        UserDataRoot::Instance().GetUserGyroData().AddToList(gyro);
    }
}

void ModifierTest::ModifyDesign() {
    for (const auto& row : AllDesigns()) {
        UserDataRoot::Instance().GetUserGyroDesignData().AddToList(
            std::make_shared<UserGyroDesignInfo>(*row));
    }
}

void ModifierTest::ModifySkin() {
    for (const auto& row : AllSkins()) {
        UserDataRoot::Instance().GetUserGyroSkinData().AddToList(std::make_shared<UserGyroSkinInfo>(*row), 3);
    }
}

void ModifierTest::ModifyGold() {
    constexpr int kGift = 9999999;
    // The balance is capped before the gift is added, so the sum cannot overflow int. A balance of
    // 500 becomes 10000499, while 2140000000 is first cut to 2137483648 and ends at 2147483647,
    // the largest int.
    SetGold(std::min(LocalProfile().CurGold(), std::numeric_limits<int>::max() - kGift) + kGift);
}

void ModifierTest::AddUserGyroDurability() {
    ChangeAllDurability(50);
}

void ModifierTest::ReduceUserGyroDurability() {
    ChangeAllDurability(-50);
}

void ModifierTest::SaveInfo() {
    UserDataManager::Instance().SaveAllDatas();
}

void BuildCheatScene(SceneObject& scene) {
    const ui::Builder canvas = SetUpDevScene(scene, {"作弊面板", "改动在保存并上传之后才会留下"}).canvas;
    scene.AddChild("UserDataManager").Add<UserDataManager>();
    auto& panel = scene.AddChild("ModifierTest").Add<ModifierTest>();
    AddReadout(canvas, DescribePlayer);

    const ui::Builder deck = AddButtonDeck(canvas, 3);
    const auto add = [&](const char* name, const char* text, void (ModifierTest::*operation)()) {
        // The button keeps the method pointer and the panel's address, not this lambda, whose
        // captured references end with the function. The panel must therefore live as long as its
        // buttons.
        AddDeckButton(deck, name, text, std::bind_front(operation, &panel));
    };
    add("Grant", "全部发放", &ModifierTest::CreateRandomUserGyroInfo);
    add("ModifyGyro", "发陀螺", &ModifierTest::ModifyGyro);
    add("ModifyDesign", "发图纸", &ModifierTest::ModifyDesign);
    add("ModifySkin", "发材质", &ModifierTest::ModifySkin);
    add("ModifyGold", "加金币", &ModifierTest::ModifyGold);
    add("AddDurability", "耐久+50", &ModifierTest::AddUserGyroDurability);
    add("ReduceDurability", "耐久-50", &ModifierTest::ReduceUserGyroDurability);
    add("SaveInfo", "保存上传", &ModifierTest::SaveInfo);
}

}  // namespace spinwright
