/*
 * Runs the search for an opponent and its waiting animation. Showing the view starts the search;
 * OnFrame then drives two timers, one for the clock on screen and one for Tick. A tick gives up,
 * accepts the current candidate or asks the server again. Replies come back through
 * MatchingRespone, which only stores a candidate and requests its data, so a later tick decides
 * whether it is complete.
 */
#include "battle/matchmaking/matching_view.h"

#include "art/models/motion.h"
#include "art/models/props.h"
#include "battle/battle_temp_info.h"
#include "battle/battle_widgets.h"
#include "data/client/server_data_manager.h"
#include "data/sync/user_temp_data.h"
#include "engine/ui/animations.h"
#include "framework/dialogs/dialog_control.h"
#include "framework/shell/audio_manager.h"
#include "framework/shell/guide.h"

namespace spinwright {
namespace {

// Rings that spread from a spinning top.
void AddSearchLight(const ui::Builder& area) {
    constexpr int kRings = 3;
    constexpr float kSeconds = 2.4f;
    area.Glow("Glow", ui::Fill{});
    for (int i = 0; i < kRings; ++i) {
        ui::Shape& ring = area.Box("Ring", ui::Fill{}, ui::ShapeStyle::Outline(theme::kGold, 4, ui::kRound));
        const auto spread = [&ring, i](float progress) {
            // The rings run a third of a cycle apart: at progress 0.5 their ages are 0.5, 0.83 and
            // 0.17.
            const float age = std::fmod(progress + float(i) / kRings, 1.0f);
            ring.Object().SetLocalScale(Lerp(0.45f, 1.0f, age));
            // The sine is zero at both ends of the cycle, which hides the jump from full size back
            // to 0.45.
            ring.SetColor(kWhite.WithAlpha(std::sin(age * kPi) * 0.7f));
        };
        Animate::Progress(ring, kSeconds, spread).SetEase(Ease::Linear).SetLoops(Animation::kForever);
    }
    SceneObject& slot = area.ModelSlot("Top", ui::Sized(170, 170));
    SceneObject& top = art::OrnamentalTop(0).Place(slot, "Model");
    top.Add<art::Spin>(540);
    ui::ShowModel(slot, top);
}

}  // namespace

void MatchingView::OnEnable() {
    CurrentType = GameData::BattleInfo->GameType;
    StartMatch();
}

void MatchingView::StartMatch() {
    IsMatching = true;
    MatchTimer = ShowMatchTimer = 0;
    MatchManyTimes = ShowMatchTime = 0;
    LastMatchEnemyInfo = nullptr;
    MatchTimeText->SetText("00:00");
}

void MatchingView::EndMatch() {
    IsMatching = false;
    PlayClick();
    Close();
}

void MatchingView::CancelMatching() {
    if (Guide::RefuseFeature()) return;
    EndMatch();
    OpenBattleView(UIViewName::UI_READYPLAYVIEW_VIEW);
}

void MatchingView::OnFrame() {
    if (!IsMatching) return;
    if ((ShowMatchTimer += GameTime::Delta()) > 1) {
        // Taking off one second, not resetting to zero, keeps the remainder, so the clock does not
        // fall behind with the frame rate.
        --ShowMatchTimer;
        MatchTimeText->SetText(fmt::format("00:{:02}", ++ShowMatchTime));
    }
    // At most one tick runs per frame. After a frame of 2.5 seconds, the 1.5 left over is worked
    // off in the next frames.
    if ((MatchTimer += GameTime::Delta()) > MatchTime) {
        MatchTimer -= MatchTime;
        Tick();
    }
}

void MatchingView::Tick() {
    // The count rises before the test, so the 60th tick ends the search without looking at the
    // candidate.
    if (++MatchManyTimes >= MatchLimit) {
        EndMatch();
        DialogControl::Instance().CreateToast("匹配超时！", kRed);
    } else if (IsCandidateReady()) {
        Log::Info("匹配成功!");
        DialogControl::Instance().CreateToast("匹配成功!");
        // The results view reads MatchPlayerInfo as soon as it is enabled, so this has to come
        // before it opens.
        GameData::MatchPlayerInfo = LastMatchEnemyInfo;
        OpenBattleView(UIViewName::UI_MATCHING_RESULTS_VIEW);
        EndMatch();
    } else {
        Log::Info("匹配一次敌人");
        StartTask(ServerDataManager::MatchingEnemy([this](const std::string& uid) { MatchingRespone(uid); }));
    }
}

bool MatchingView::IsCandidateReady() const {
    if (!LastMatchEnemyInfo) return false;
    // A single battle needs only the opponent's main gyro, a multiplayer one the whole data. With
    // another type no candidate is ever ready, and the search runs into its limit.
    if (CurrentType == AllEnum::BattleType::SingleBattle) return LastMatchEnemyInfo->VerifyGyroMain();
    return CurrentType == AllEnum::BattleType::MultiplayerBattle && LastMatchEnemyInfo->VerifyAllData();
}

void MatchingView::MatchingRespone(const std::string& uid) {
    // An empty reply leaves the previous candidate in place, and its data may still arrive.
    if (uid.empty()) return;
    // The candidate is the object that AddToList returns, not the one passed in.
    LastMatchEnemyInfo =
        UserDataRoot::Instance().GetUserTempData().AddToList(std::make_shared<UserTempInfo>(uid));
    LastMatchEnemyInfo->RequireData();
}

void BuildMatchingView(ui::Builder& screen) {
    auto& view = screen.Add<MatchingView>();
    const ui::Builder body(
        *screen.Popup("MatchingPanel", "寻找对手", {.width = 560, .height = 700, .close = ""}).body);
    AddSearchLight(body.Group("Search", ui::Top(0, 0, 360, 360)));
    view.MatchTimeText = body.Label("MatchTimeText", "", ui::BottomBand(112, 84), theme::kTitle.Sized(64));
    body.Button("CancelBtn", "取消", ui::Bottom(0, 0), ui::Tone::Quiet).clicked.Add([&view] {
        view.CancelMatching();
    });
}

}  // namespace spinwright
