/*
 * Builds the icons around the hub's edges and connects them to their screens. MainViewControl
 * registers its actions under short names, which MainView::ButtonAddAction maps to the buttons
 * that BuildMainView created, so the building must come first. Whenever the view is enabled, the
 * control brings the day's sign-in record up to date and sets the badge by it.
 */
#include "hub/main/main_view.h"

#include "data/client/time_tool.h"
#include "data/stores/user_data_root.h"
#include "data/sync/user_data_manager.h"
#include "framework/core/event_center.h"
#include "framework/core/seams.h"
#include "framework/shell/audio_manager.h"

namespace spinwright {
namespace {

class MainViewControl : public ViewBaseControl<IMainView> {
public:
    using ViewBaseControl::ViewBaseControl;

    void OnViewControlAwake() override {
        EventCenter::AddListener(EventCode::WEB_ACTION_RESPONES, this, &MainViewControl::ExitResponse);
        IMainView& view = GetInterface();
        // Settings and sign-in replace this screen, while the rank list, the notices and the
        // season open over it.
        view.ButtonAddAction("Setting", [this] { GiveWayTo(UIViewName::UI_SETTING_VIEW); });
        // This press saves and does not leave; leaving is the work of ExitResponse, when
        // WEB_ACTION_RESPONES arrives.
        view.ButtonAddAction("ExitGame", [] { UserDataManager::Instance().SaveAllDatas(); });
        view.ButtonAddAction("Debug", [] { Seams::Get().grant_cheats(); });
        view.ButtonAddAction("SignIn", [this] { GiveWayTo(UIViewName::UI_SIGNIN_VIEW); });
        view.ButtonAddAction("Rank", [] { Open(UIViewName::UI_RANK_VIEW); });
        view.ButtonAddAction("Notice", [] { Open(UIViewName::UI_NOTICE_BOARD_VIEW); });
        view.ButtonAddAction("Season", [] { Open(UIViewName::UI_SEASON_AWARD_VIEW); });
    }

    void OnViewControlEnable() override {
        // A reference to the stored record, so the reset below changes the player's data and not a
        // copy.
        UserSignInInfo& record = *UserDataRoot::Instance().GetUserSignInData().GetInfo();
        // The empty date is tested first, so that TimeTool is never given one. A player who last
        // signed in yesterday with the award taken gets the flag cleared and sees the badge; one
        // who took it today keeps the flag and sees none.
        if (record.LastSignInDate.empty() || !TimeTool::IsSameDay(record.LastSignInDate))
            record.getAward = false;
        GetInterface().ShowSignInEffect(!record.getAward);
    }

    void OnViewControlDestroy() override {
        EventCenter::RemoveListener(EventCode::WEB_ACTION_RESPONES, this, &MainViewControl::ExitResponse);
    }

private:
    static void Open(const char* name) { UIManager::Instance().Open(ResPath::MAINSCENE_UI_RES, name); }

    // That screen opens this one again when it closes.
    void GiveWayTo(const char* name) {
        PlayClick();
        Open(name);
        GetInterface().CloseView();
    }

    // Any broadcast of this event ends the game while the control is listening, whoever sent it.
    void ExitResponse() { UserDataManager::Instance().ExitGame(); }
};

}  // namespace

void MainView::OnViewAwake() {
    SetViewControl(std::make_unique<MainViewControl>(*this));
    // These two buttons keep their actions but start out of sight, so they work only once
    // something activates them.
    getRandomGyro->SetActive(false);
    ExitBtn->SetActive(false);
}

void MainView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    // The keys are the control's names, not those of the objects: "Debug" stands for
    // getRandomGyro. A new button needs an entry here as well as its action.
    const std::map<std::string, Ref<ui::Button>> buttons = {
        {"SignIn", ShowSignInBtn},  {"Setting", SettinBtn},   {"Rank", RankBtn},    {"Notice", NoticeBtn},
        {"Season", SeasonAwardBtn}, {"Debug", getRandomGyro}, {"ExitGame", ExitBtn}};
    // An unknown name is passed over silently, and its action is dropped.
    if (const auto found = buttons.find(name); found != buttons.end())
        found->second->clicked.Add(std::move(action));
}

void BuildMainView(ui::Builder& screen) {
    // Icons in a column stand one pitch apart, which puts the second row at 140 + 132 = 272 from
    // the top.
    constexpr float kTop = 140, kPitch = 132, kSide = 20;
    auto& view = screen.Add<MainView>();
    view.ShowSignInBtn = screen.IconButton("ShowSignInBtn", "calendar", ui::TopLeft(kSide, kTop), "签到");
    // Built inside the button, so the badge belongs to it and follows its place.
    view.effectPrefab = ui::Builder(*view.ShowSignInBtn).Badge("effectPrefab");
    Animate::Scale(*view.effectPrefab, 1.25f, 0.6f).SetLoops(Animation::kForever, LoopKind::Yoyo);
    view.SeasonAwardBtn =
        screen.IconButton("SeasonAwardBtn", "gift", ui::TopLeft(kSide, kTop + kPitch), "赛季");
    view.RankBtn = screen.IconButton("RankBtn", "trophy", ui::TopRight(kSide, kTop), "排行");
    view.NoticeBtn = screen.IconButton("NoticeBtn", "notice", ui::TopRight(kSide, kTop + kPitch), "公告");
    // Smaller than the others and above their columns, hence its own inset and size.
    view.SettinBtn = screen.IconButton("SettinBtn", "settings", ui::TopRight(kSide + 6, 32, 76, 76));
    view.getRandomGyro = screen.IconButton("getRandomGyro", "plus", ui::Left(kSide, 0), "测试");
    view.ExitBtn = screen.IconButton("ExitBtn", "close", ui::Right(kSide, 0), "退出");
}

}  // namespace spinwright
