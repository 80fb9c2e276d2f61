/*
 * Shows held boxes on the hub's shelf and turns a tap on one into the box panel. The records live
 * in the user's store, and a map from record to model tells which of them already stand in a slot.
 * A locked box opens the panel at once; an unlocked one bursts first, and the panel follows after
 * a delay. Removal and refilling arrive as events.
 */
#include "rewards/boxes/box_shelf.h"

#include "art/models/props.h"
#include "data/client/server_data_manager.h"
#include "data/stores/user_data_root.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/ui.h"
#include "framework/constants/names.h"
#include "framework/core/event_center.h"
#include "framework/shell/audio_manager.h"
#include "framework/shell/camera_manager.h"
#include "framework/shell/game_data.h"
#include "framework/views/screen.h"
#include "rewards/boxes/box_models.h"

namespace spinwright {
namespace {

// Must outlast the burst itself: 0.42 seconds of strain and 0.6 of swelling make 1.02, which
// leaves about half a second to look at the open box.
constexpr float kBurstSeconds = 1.5f;

// Returns the store's own list by reference, so erasing from it changes what the user holds.
std::vector<HeldBox>& HeldBoxes() {
    return UserDataRoot::Instance().GetUserTreasureBoxData().GetInfos()->InfosList;
}

const BoxInfo* PressedBox() {
    const Pointer& pointer = Input::GetPointer();
    if (!pointer.went_down || !GameData::CanOperation || ui::IsPointerOverWidget()) return nullptr;
    const Camera* camera = CameraManager::Instance().GetCameraByName("MainSceneCamera");
    const auto hit = camera ? Physics::Raycast(camera->ScreenPointToRay(pointer.position)) : std::nullopt;
    return hit && hit->Object().Tag() == GameTags::Treasure_Box ? hit->Object().Get<BoxInfo>() : nullptr;
}

// The panel is opened before the broadcast, so that it is there to receive the box it must show.
void OpenPanel(EventCode content, const HeldBox& box) {
    UIManager::Instance().Open(ResPath::MAINSCENE_UI_RES, UIViewName::UI_BOX_AWARD_VIEW);
    EventCenter::Broadcast(content, box);
}

}  // namespace

void BoxManager::OnCreate() {
    EventCenter::AddListener(EventCode::REMOVE_TREASURE_BOX, this, &BoxManager::RemoveBox);
    EventCenter::AddListener(EventCode::UPDATE_TREASURE_BOX_SHOW, this, &BoxManager::UpdateBoxShow);
}

void BoxManager::OnDestroy() {
    EventCenter::RemoveListener(EventCode::REMOVE_TREASURE_BOX, this, &BoxManager::RemoveBox);
    EventCenter::RemoveListener(EventCode::UPDATE_TREASURE_BOX_SHOW, this, &BoxManager::UpdateBoxShow);
}

void BoxManager::OnFirstFrame() {
    // The answer may come after the shelf is gone; WhileAlive ties the callback to this
    // component's life.
    ServerDataManager::Instance().CheckNetwork(WhileAlive(this, [this] { UpdateBoxShow(); }));
}

void BoxManager::UpdateBoxShow() {
    const auto& held = HeldBoxes();
    for (const auto& slot : boxPos) {
        if (!slot->Children().empty()) continue;
        // The map is keyed by the pointer, so two boxes with equal contents still count as two.
        // With six held and four slots, the first four in the list are shown and two wait.
        const auto next =
            std::ranges::find_if(held, [&](const HeldBox& box) { return !boxDict.contains(box); });
        if (next == held.end()) return;
        // Kinds count from 1 and the prefabs from 0, so kind 3 takes index 2. A value outside 1 to
        // 4 makes at() throw.
        const int kind = static_cast<int>((*next)->BaseInfo()->BoxType());
        SceneObject& model = Instantiate(boxPrefabs.at(kind - 1), {.parent = slot.Get()});
        // Entered before the next slot is filled, or the search would find the same box again.
        boxDict[*next] = model;
        model.Require<BoxInfo>().StartTimer(*next);
    }
}

void BoxManager::OnFrame() {
    if (const BoxInfo* model = CanSelectBox ? PressedBox() : nullptr) Select(*model);
}

void BoxManager::Select(const BoxInfo& model) {
    // Kept in a member because the delayed call reads it after the burst; taps are shut off until
    // then, so no other box can replace it.
    currentBoxInfo = model.boxInfo;
    if (!currentBoxInfo->UnLock) return OpenPanel(EventCode::SHOW_TREASUREBOX_UI, currentBoxInfo);
    CanSelectBox = false;
    AudioManager::Instance().PlayClipAudio(AssetsName::AudioName::OPEN_BOX_CLIP);
    model.PlayBoomEffect();
    CallAfter(kBurstSeconds, [this] { ShowBoxAwardView(); });
}

void BoxManager::ShowBoxAwardView() {
    CanSelectBox = true;
    OpenPanel(EventCode::OPEN_TREASUREBOX_UI, currentBoxInfo);
}

void BoxManager::RemoveBox(const HeldBox& box) {
    // A box that was waiting without a model has no entry here and just leaves the list. The freed
    // slot stays empty until UpdateBoxShow runs again.
    if (const auto shown = boxDict.extract(box)) shown.mapped()->Destroy();
    std::erase(HeldBoxes(), box);
    EventCenter::Broadcast(EventCode::UPDATE_BOX_NUMBER);
}

SceneObject& AddBoxShelf(SceneObject& parent, art::Pose pose) {
    constexpr float kWidth = 3.2f, kDepth = 0.62f, kPitch = 0.78f;
    // Centres the four slots on the shelf: x is -1.17, -0.39, 0.39 and 1.17.
    const auto slot_at = [](int slot) { return Vec3((slot - 1.5f) * kPitch, 0.02f, -kDepth / 2 - 0.02f); };

    art::Model board = art::Shelf(kWidth, kDepth);
    board.Add(art::RoundedBox({kWidth + 0.02f, 0.024f, 0.02f}, 0.008f), art::paint::kBrass,
              {.at = {0, -0.035f, -kDepth}});
    // A mat is 0.03 thick and sunk by half of that, so its top lies exactly at the slot's height,
    // where the box will stand.
    for (int slot = 0; slot < BoxManager::kSlots; ++slot) {
        board
            .Add(art::RoundedBox({0.68f, 0.03f, 0.5f}, 0.012f), art::paint::kRedCloth.Shaded(0.7f),
                 {.at = slot_at(slot) - kUp * 0.015f})
            .Shadow(slot_at(slot), {0.4f, 0.28f}, 0.4f);
    }
    SceneObject& shelf = board.Place(parent, "BoxShelf", pose);
    auto& manager = shelf.Add<BoxManager>();
    for (int slot = 0; slot < BoxManager::kSlots; ++slot) {
        manager.boxPos[slot] = shelf.AddChild("BoxPos_" + std::to_string(slot + 1), slot_at(slot));
    }
    for (int kind = 0; Template & prefab : manager.boxPrefabs) {
        // The number is raised before use, so the kinds run from 1 to 4, in the order that
        // UpdateBoxShow indexes them.
        prefab = BoxTemplate(static_cast<AllEnum::TreasureBoxType>(++kind));
    }
    return shelf;
}

}  // namespace spinwright
