/*
 * Counts a held box down to its unlocking and switches its model between the waiting, ready and
 * bursting looks, writing the time left and the unlocked state into the shared record as it goes.
 */
#include "rewards/boxes/box_info.h"

#include "data/client/time_tool.h"
#include "framework/core/event_center.h"

namespace spinwright {

void BoxInfo::StartTimer(HeldBox record) {
    boxInfo = std::move(record);
    RotateEffect->SetActive(false);
    BoomEffect->SetActive(false);
    timeMesh->Object().SetActive(true);
    timeMesh->SetText("--:--");
    // A countdown still running from an earlier call would go on writing to the same text.
    StopAllTasks();
    StartTask(CountDown());
}

Task BoxInfo::CountDown() {
    const HeldBox box = boxInfo;
    if (!box->UnLock) {
        const auto elapsed = static_cast<float>(TimeTool::GetLeadTimeSpanServer(box->GetBoxDate).count());
        // With a total of 600 and 45 seconds gone, 555 are left. Zero or less skips the loop, so
        // the box unlocks at once.
        box->LockTime = box->TotalLockTime - elapsed;
        for (; box->LockTime > 0; --box->LockTime) {
            timeMesh->SetText(TimeTool::GetSpanFormat(box->LockTime));
            co_await Seconds{1};
        }
        box->LockTime = 0;
        box->UnLock = true;
    }
    // A box that a video unlocked can be tapped before this step comes round.
    if (!BoomEffect->IsActive()) PlayRotateEffect();
}

void BoxInfo::Play(const char* trigger, bool bursting) const {
    _anim->SetTrigger(trigger);
    RotateEffect->SetActive(!bursting);
    BoomEffect->SetActive(bursting);
    timeMesh->Object().SetActive(false);
}

void BoxInfo::RemoveBox() const {
    EventCenter::Broadcast(EventCode::REMOVE_TREASURE_BOX, boxInfo);
}

}  // namespace spinwright
