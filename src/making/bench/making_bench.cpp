// The bench side of GenerateManager: three blocks are carved in turn at the origin, and then stacked.

#include "art/models/motion.h"
#include "engine/animation/animator.h"
#include "framework/constants/names.h"
#include "framework/core/event_center.h"
#include "framework/files/prefs_config.h"
#include "framework/resources/res_manager.h"
#include "framework/shell/game_root.h"
#include "framework/shell/guide.h"
#include "framework/views/screen.h"
#include "making/bench/bench_templates.h"
#include "making/bench/cut_controller.h"
#include "making/bench/cutting_effect_controller.h"
#include "making/bench/making_picks.h"
#include "making/gyro/generate_gyro.h"
#include "making/gyro/generate_manager.h"
#include "making/gyro/gyro_templates.h"
#include "making/gyro/gyro_utility.h"
#include "making/gyro/scoring.h"
#include "platform/device.h"

namespace spinwright {
namespace {

namespace GyroUtility = Utility::GyroUtility;
using GyroUtility::GYRO_COM_COUNT;
using enum GyroUtility::HEIGHT_DIFF_TYPE;

constexpr int kLastPart = GYRO_COM_COUNT - 1;
constexpr float kStandSeconds = 1.5f;
// The arriving block, the leaving block and its shrinking share this time, so the end of one move
// can stand for the end of the whole change.
constexpr float kMoveSeconds = 0.5f;
constexpr float kAssemblySeconds = 3;

GenerateGyro& PartOn(const Ref<SceneObject>& block) {
    return block->Require<GenerateGyro>();
}

// How much of the part's full height is missing at the given end, as the stacking in BulidGyro
// uses it.
float Trim(const Ref<SceneObject>& block, GyroUtility::HEIGHT_DIFF_TYPE end) {
    return GyroUtility::GetHeightDiff(PartOn(block).GenerateInfo, end);
}

}  // namespace

void GenerateManager::OnCreate() {
    EventCenter::AddListener(EventCode::GYRO_IS_CUTTING, this, &GenerateManager::CuttingGyroEvent);
}

void GenerateManager::OnDestroy() {
    EventCenter::RemoveListener(EventCode::GYRO_IS_CUTTING, this, &GenerateManager::CuttingGyroEvent);
}

void GenerateManager::OnInit() {
    PlayGyroStand();
    GameRoot::Instance().SetGameState(AllEnum::GameStates::GenerageGyro);
    // The record has to exist before InitSkinsAndDesignInfo, which writes the picks into its
    // parts.
    curGyroInfo = std::make_shared<UserGyroInfo>();
    curGyroInfo->ID = GetNextGyroIndex();
    curGyroInfo->Name = fmt::format("陀螺_{}", curGyroInfo->ID);
    InitSkinsAndDesignInfo();
    // Until this call has run there is no current block, and Confirm does nothing.
    CallAfter(kStandSeconds, [this] { GenerateGyros(); });
    CutController::Instance().OnInit();
}

void GenerateManager::OnRelease() {
    GameRoot::Instance().SetGameState(AllEnum::GameStates::Normal);
    // Leaving before the stand has finished must also drop the waiting GenerateGyros, which would
    // otherwise bring in blocks after the release.
    CancelCalls();
    CuttingEffectController::Instance().StopAudioAndEffect();
    for (Ref<SceneObject>& block : gyroComs) {
        // The slots are still empty when the bench is left before the blocks were made.
        if (!block) continue;
        // The animations' completion steps use the current block and the picks, so they are ended
        // before that state is cleared.
        Animate::KillAllOf(*block);
        std::exchange(block, nullptr)->SetActive(false);
    }
    curGyroInfo = nullptr;
    currentGyroCom = nullptr;
    // A change that was cut short never reaches the step that resets this, and Confirm would stay
    // blocked in the next making.
    isInChange = false;
    RemoveDesignMap();
    CutController::Instance().OnRelease();
}

void GenerateManager::PlayGyroStand() {
    Object().Child(kStandPath).Require<Animator>().SetTrigger("Start");
}

void GenerateManager::InitSkinsAndDesignInfo() {
    generateGyroMessage = MakingPicks::Stored();
    // The steps that follow use all three skins and all three designs without checking them, so an
    // incomplete set stops the making here.
    if (!generateGyroMessage || !generateGyroMessage->IsComplete())
        throw std::logic_error("a making needs six picks");
    for (int index = 0; index < GYRO_COM_COUNT; ++index) {
        curGyroInfo->Parts()[index]->SkinBaseInfo = generateGyroMessage->skins[index];
        curGyroInfo->Parts()[index]->DesignBaseInfo = generateGyroMessage->designs[index];
    }
}

void GenerateManager::GenerateGyros() {
    // All three blocks are made at once, hidden at x = 2 to the right of the axis. The first
    // slides in now, and the others wait there until SwitchToNextPart calls them.
    for (int index = 0; index < GYRO_COM_COUNT; ++index) {
        SceneObject& block = Instantiate(*ResManager::Instance().GetPrefab(PartTemplatePath(index)),
                                         {.position = Vec3(2, 0, 0)});
        block.SetActive(false);
        block.SetName(fmt::format("gyro_com_{}", index + 1));
        block.Require<MeshRenderer>().material =
            GetGyroSkinMat(generateGyroMessage->skins[index]->BaseInfo()->ResName);
        gyroComs[index] = block;
    }
    BeginCarving(0);
    currentGyroCom->SetActive(true);
    Animate::MoveAxis(*currentGyroCom, 0, 0, kMoveSeconds).OnComplete([this] {
        // The preview appears only once the block has arrived. Until then MapGyro is null, which
        // also keeps Confirm from scoring a block that is still sliding in.
        MapGyro = Instantiate(*ResManager::Instance().GetPrefab(kDesignPreviewPath),
                              {.position = Vec3(0, 0, -0.25f)});
        SwitchMapGyro(0);
    });
}

// Makes a block the current one. Its design is set before cutting is allowed, because tryCut uses
// it to decide which rings have been cut free.
void GenerateManager::BeginCarving(int index) {
    curComIndex = index;
    currentGyroCom = gyroComs[index];
    PartOn(currentGyroCom).DesignInfo =
        PartProfile::Parse(generateGyroMessage->designs[index]->BaseInfo()->ComJson);
    PartOn(currentGyroCom).isCanCut = true;
}

void GenerateManager::SwitchMapGyro(int DesignId) {
    // Confirm has hidden the preview of the part before, so it is shown again here, even if the
    // player had hidden it through SetDesignMap.
    MapGyro->SetActive(true);
    PartOn(MapGyro).CreateGyroByJson(generateGyroMessage->designs[DesignId]->BaseInfo()->ComJson);
    // The preview is a turned part like the blocks. Once its mesh is built, its component is
    // switched off so that it only stands there as a picture.
    PartOn(MapGyro).SetEnabled(false);
}

void GenerateManager::SetDesignMap(bool hidden) {
    // During a change the preview still has the shape of the part just confirmed, so requests to
    // show it are ignored until SwitchMapGyro has rebuilt it.
    if (MapGyro && !isInChange) MapGyro->SetActive(!hidden);
}

void GenerateManager::RemoveDesignMap() {
    if (const auto preview = std::exchange(MapGyro, nullptr)) preview->Destroy();
}

// Gets true once when a cut begins and false once the blade has been off the work for a little
// over 0.1 seconds. Sound, chips and vibration therefore run on between the two without being
// started again.
void GenerateManager::CuttingGyroEvent(bool cutting) {
    Log::Info("is {}", cutting);
    // Stopped in both cases, so that a new cut never leaves two vibration timers running.
    shaking_.Stop();
    if (!cutting) return CuttingEffectController::Instance().StopAudioAndEffect();
    if (PrefsConfig::GetBool(AllPrefs::CuttingShake)) {
        shaking_ = CallEvery(0, 0.5f, [] { platform::Device::Current().Vibrate(); });
    }
    PlayEffect();
}

void GenerateManager::PlayEffect() {
    const auto material = currentGyroCom ? generateGyroMessage->skins[curComIndex]->BaseInfo()->MatType()
                                         : AllEnum::MatType::wood;
    auto& blades = CutController::Instance();
    CuttingEffectController::Instance().PlayAudioAndEffect(material, blades.GetCuttingMatAudioType(),
                                                           blades.CurrentCutObj());
}

void GenerateManager::Confirm() {
    // The last test keeps a second press during a change from scoring the same part twice.
    if (!currentGyroCom || !MapGyro || isInChange) return;
    shaking_.Stop();
    // Ended directly here, since the event that ends a cut comes only some time after the last
    // touch.
    CuttingEffectController::Instance().StopAudioAndEffect();

    GenerateGyro& part = PartOn(currentGyroCom);
    UserGyroComInfo& record = *curGyroInfo->Parts()[curComIndex];
    const auto design = PartProfile::Parse(record.DesignBaseInfo->BaseInfo()->ComJson);
    // The score and the saved shape both come from the ring profile, not from the mesh, so
    // vertices that have not yet come down to their ring's radius make no difference.
    record.Score = RoundToFourDecimals(static_cast<float>(GyroUtility::Score(design, part.GenerateInfo)));
    record.comJson = part.GenerateInfo.ToJson();
    part.isCanCut = false;
    part.SetEnabled(false);
    // The last cut may not have come all the way round yet.
    part.CreateByInfo();
    MapGyro->SetActive(false);

    if (curComIndex == kLastPart) return FinishGyro();
    SwitchToNextPart();
}

void GenerateManager::SwitchToNextPart() {
    isInChange = true;
    SceneObject& next = *gyroComs[curComIndex + 1];
    Animate::Move(next, currentGyroCom->Position(), kMoveSeconds);
    next.SetActive(true);

    // Finished parts wait on the left at half size, one below the other: part 0 at y = 0.6 + 0.3 =
    // 0.9, part 1 at y = 0.6.
    const Vec3 resting_place(-0.6f, 0.6f + static_cast<float>(1 - curComIndex) * 0.3f, -2);
    Animate::Scale(*currentGyroCom, 0.5f, kMoveSeconds);
    Animate::Move(*currentGyroCom, resting_place, kMoveSeconds).OnComplete([this] {
        isInChange = false;
        // The index goes up only here, so everything above still worked with the old one.
        // SwitchMapGyro has to come second, because it reads the new index.
        BeginCarving(curComIndex + 1);
        SwitchMapGyro(curComIndex);
    });
}

void GenerateManager::FinishGyro() {
    Log::Info("陀螺雕刻完");
    // Stored in the shared picks before the view opens and the events go out, so that the finished
    // gyro can already be found there.
    generateGyroMessage->generateGyroInfo = curGyroInfo;
    BulidGyro();
    EventCenter::Broadcast(EventCode::CLOSE_GENERATE_GYRO_VIEW);
    UIManager::Instance().Open(ResPath::GENERATE_UI_RES, UIViewName::UI_COMPLETE_GYRO_VIEW);
    EventCenter::Broadcast(EventCode::COMPLETE_GYROCOM);
    Guide::ReportStep(GuideStepName::TipStartGenerateGyroSelf);
}

// Stacks the parts from the down part upwards, shrinks the stack if it is too tall, and then sets
// the outer two apart so that they can close in. The order matters: joints and height are measured
// from the final positions, before the parts are moved apart.
void GenerateManager::BulidGyro() {
    CutController::Instance().HideCuts();
    Vec3 place = gyroComs[kLastPart]->Position() - Vec3(0, 0.5f, 0);
    for (int index = kLastPart; index >= 0; --index) {
        SceneObject& block = *gyroComs[index];
        // Parked parts are still at half size, while the heights used below are those of full-size
        // parts.
        block.SetLocalScale(1);
        block.Add<art::Spin>(70);
        if (index < kLastPart) {
            const Ref<SceneObject>& below = gyroComs[index + 1];
            // The next foot goes to where the lower part really ends, less what is missing at the
            // upper part's own foot. With a full height of 1, 0.1 missing above and 0.05 below, it
            // rises by 0.85, and the two remaining shapes meet at 0.9.
            place.y += PartOn(below).TotalHeight() - Trim(below, up) - Trim(block, down);
        }
        block.SetPosition(place);
        if (index < kLastPart) GyroUtility::AddWasher(*gyroComs[index + 1], block);
    }
    const Vec3 foot = gyroComs[kLastPart]->Position();
    // Measured from the lowest remaining point of the down part to the highest of the up part, so
    // cut-away ends do not count.
    const float height = gyroComs[0]->Position().y + PartOn(gyroComs[0]).TotalHeight() -
                         Trim(gyroComs[0], up) - (foot.y + Trim(gyroComs[kLastPart], down));
    if (height > kTallestGyroShown) {
        const float shrink = kTallestGyroShown / height;
        for (const Ref<SceneObject>& block : gyroComs) {
            block->SetLocalScale(shrink);
            // Distances from the foot shrink by the same factor as the parts, which keeps the
            // joints closed. At a factor of 0.5, a part 1.2 above the foot comes to 0.6.
            block->SetPosition(foot + (block->Position() - foot) * shrink);
        }
    }
    // The up and down parts close in on the centre.
    for (const auto& [index, offset] : {std::pair(0, 0.5f), std::pair(kLastPart, -0.5f)}) {
        SceneObject& block = *gyroComs[index];
        const Vec3 stacked = block.Position();
        // The up part starts 0.5 too high and the down part 0.5 too low, whatever the shrinking.
        // The centre is already in place and does not move.
        block.SetPosition(stacked + Vec3(0, offset, 0));
        Animate::Move(block, stacked, kAssemblySeconds);
    }
}

void GenerateManager::AppDebugHeight() const {
    Log::Info("AppDebugHeight>>>>>>{} {}", Trim(currentGyroCom, up), Trim(currentGyroCom, down));
}

}  // namespace spinwright
