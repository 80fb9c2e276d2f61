/*
 * Repairs one gyro with a glue the player holds, and grants a glue for a watched video. Each
 * showing looks up the gyro by the global id and refreshes the three choices, whose toggles keep
 * currentSelectGlueId up to date. The repair button checks everything, then changes the gyro,
 * spends the glue, saves, closes and tells the listeners. The video button only asks for the
 * video; the reward event leads to UserGetGlue. Choices and glue rows are matched by the ids 1 to
 * 3 alone, so the toggles, the labels and the table must keep the same order.
 */
#include "rewards/collections/use_glue_view.h"

#include "data/sync/server_data_root.h"
#include "data/tables/static_data_root.h"
#include "engine/core/random.h"
#include "engine/ui/text/rich_text.h"
#include "framework/ads/ad_manager.h"
#include "framework/ads/rewarded_video.h"
#include "framework/ads/sdk_const_define.h"
#include "framework/core/event_center.h"
#include "framework/dialogs/dialog_control.h"
#include "framework/shell/audio_manager.h"
#include "framework/shell/game_data.h"
#include "framework/tools/common_tool.h"
#include "platform/log.h"
#include "rewards/loot/grants.h"

namespace spinwright {
namespace {

UserGlueData& HeldGlue() {
    UserGlueData& store = UserDataRoot::Instance().GetUserGlueData();
    // Its lookups do not read the file by themselves.
    store.GetInfos();
    return store;
}

// The id must have a row in the table, because the result is dereferenced unchecked.
const GlueBaseInfo& GlueRow(int id) {
    return *StaticDataRoot::Instance().GetGlueBaseData().GetInfoById(id);
}

void Toast(const std::string& text) {
    DialogControl::Instance().CreateToast(text);
}

// Used after both a repair and a reward, so that the local file and the server get the same
// change.
void SaveAndUploadGlue() {
    HeldGlue().SaveInfos();
    ServerDataRoot::Instance().GetUserGlueInfoServer().SaveData();
}

}  // namespace

void UseGlueView::OnCreate() {
    FixButton->clicked.Add([this] { FixGyroBtn(); });
    CloseButton->clicked.Add([this] {
        PlayClick();
        Close();
    });
    LookAdButton->clicked.Add([] {
        PlayClick();
        AdManager::Instance().ShowReward(SdkConstDefine::ZELVO_REWARD_FIXGYRO());
    });
    for (int id = 0; const auto& tog : togs) {
        // The capture is evaluated once for each toggle, as its handler is made, so the three
        // handlers hold 1, 2 and 3. Inside the handler id is that fixed copy, not the loop's
        // counter.
        tog->changed.Add([this, id = ++id](bool on) {
            // Turning a choice off clears the selection. When the player switches from 1 to 2, the
            // off event of 1 has to arrive before the on event of 2, or kNone would replace the
            // new id.
            currentSelectGlueId = on ? id : kNone;
            // One click a tap: in the exclusive row a tap also turns the other choice off.
            if (!on) return;
            PlaySwitch();
            Log::Info("当前选择 iD{}", id);
        });
    }
}

void UseGlueView::OnEnable() {
    // Looked up at each showing, since the id can change in between. An id that matches nothing is
    // dealt with in FixGyroBtn.
    currentFixGyro =
        UserDataRoot::Instance().GetUserGyroData().GetInfos()->Find(GameData::CurrentSelectFixGyroID);
    UpdateGlueList();
}

void UseGlueView::UpdateGlueList() const {
    for (int id = 0; const auto& tog : togs) {
        // Counts up before use, so the toggle at index 0 gets the row with id 1.
        const GlueBaseInfo& row = GlueRow(++id);
        const auto label = [&](const char* path) -> ui::Text& {
            // These paths must match the names that AddGlueChoice gives to the children.
            return tog->Object().Child(path).Require<ui::Text>();
        };
        label("name").SetText(row.Name);
        label("name").SetColor(CommonTool::GetColorByRarity(row.RarityType()));
        label("effect").SetText(fmt::format("耐久 +{}", row.FixValue));
        label("count/Text").SetText(std::to_string(HeldGlue().GetInfoCount(id)));
    }
}

void UseGlueView::FixGyroBtn() {
    PlayClick();
    Log::Info("FixGyroBtn  ");
    // The checks for a choice, for stock and for a gyro all come before the first change, so a
    // refused repair costs no glue.
    if (currentSelectGlueId == kNone) return Toast("请先选择胶水,再修复陀螺");
    const GlueBaseInfo& glue = GlueRow(currentSelectGlueId);
    if (HeldGlue().GetInfoCount(glue.ID) <= 0) return Toast(fmt::format("道具 {} 的数量为 0", glue.Name));
    if (!currentFixGyro) {
        Close();
        Toast("currentFixGyro is null");
        return Log::Error("currentFixGyro is null");
    }
    // A durability of 50 and a FixValue of 20 pass 70 on; no upper limit is applied here.
    currentFixGyro->SetDurability(currentFixGyro->Durability() + glue.FixValue);
    // The name is the player's own text, and without escaping any markup in it would be read as
    // formatting.
    Toast(fmt::format("修复陀螺:{}耐久度{}", ui::EscapeRichText(currentFixGyro->Name), glue.FixValue));
    HeldGlue().RemoveToList(glue.ID);
    SaveToServer();
    Close();
    // Comes after saving and closing, so listeners get a record that already has its new
    // durability and is stored.
    EventCenter::Broadcast(EventCode::UPDATE_FIX_GYRO, currentFixGyro);
}

// Writes the local files as well as the server. The server is sent just the repaired gyro, while
// SaveInfos takes no record and covers the store. currentFixGyro must not be null here.
void UseGlueView::SaveToServer() const {
    UserDataRoot::Instance().GetUserGyroData().SaveInfos();
    ServerDataRoot::Instance().GetUserGyroData().SaveInfo(*currentFixGyro);
    SaveAndUploadGlue();
}

void UseGlueView::UserGetGlue() {
    const GlueBaseInfo& glue = GlueRow(Random::Range(1, 4));
    GrantGlue(glue);
    // At once: the game killed before the next save would lose the glue of a watched video.
    SaveAndUploadGlue();
    Toast("恭喜你获得 " + glue.Name);
    platform::Analytics().SendEvent(SdkConstDefine::EVENT_FIXGYRO);
    // The screen can still be open after the video, and its counts would otherwise be out of date.
    // The player's current choice is left alone.
    UpdateGlueList();
}

namespace {

// Only the icon is settled here. The texts start empty and are filled by UpdateGlueList, because
// the count changes between showings.
ui::Toggle& AddGlueChoice(const ui::Builder& row, int id) {
    return row.Choice(std::to_string(id), ui::Sized(180, 290), [id](ui::Builder& choice) {
        choice.Icon("icon", "", ui::Top(0, 16, 128, 128)).SetSprite(CommonTool::GetGlueIcon(id));
        choice.Label("name", "", ui::TopBand(148, 40));
        choice.Label("effect", "", ui::TopBand(186, 36), theme::kCaption);
        choice.Tag("count", "", ui::Bottom(0, 14, 100, 44));
    });
}

}  // namespace

void BuildUseGlueView(ui::Builder& screen) {
    auto& view = screen.Add<UseGlueView>();
    screen.Add<RewardedVideo>(EventCode::REWARDAD_FIXGYRO, [&view] { view.UserGetGlue(); });
    view.CloseButton =
        screen
            .Popup("Panel", "修复陀螺", {.height = 610, .close = "CloseButton"},
                   [&](ui::Builder& body) {
                       body.Label("Note", "选一份胶水，补回陀螺的耐久", ui::TopBand(0, 44));
                       const ui::Builder row = body.Row("Glues", ui::TopBand(62, 290));
                       // One choice at a time, which is why a single currentSelectGlueId is
                       // enough.
                       row.Exclusive();
                       // Numbers the toggles from 1 in array order, as OnCreate and UpdateGlueList
                       // do.
                       for (int id = 0; auto& tog : view.togs) tog = AddGlueChoice(row, ++id);
                       view.LookAdButton =
                           body.Button("LookAdButton", "免费胶水", ui::BottomLeft(0, 0, 300, 92),
                                       ui::Tone::Secondary, "video");
                       view.FixButton = body.Button("FixButton", "修复", ui::BottomRight(0, 0, 256, 92),
                                                    ui::Tone::Primary, "repair");
                   })
            .close;
}

}  // namespace spinwright
