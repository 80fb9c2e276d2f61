#pragma once

#include "data/client/server_data_manager.h"
#include "data/stores/user_data_root.h"
#include "data/sync/user_data_manager.h"
#include "framework/core/event_center.h"
#include "framework/core/wait_time_manager.h"
#include "platform/records/json_records.h"
#include "support/faulty_proxy.h"
#include "support/game_test.h"
#include "support/saved_player.h"

namespace spinwright {

// Runs the game with no screens, against its real local server.
class DataTest : public GameTest {
protected:
    using Fault = FaultyProxy::Fault;

    ~DataTest() override { Quit(); }

    static UserDataRoot& Stores() { return UserDataRoot::Instance(); }
    const std::filesystem::path& DataDir() const { return options.game.device.data_dir; }
    std::string OnServer(const std::string& key) const {
        return ServerOf(DataDir()).Get(platform::Device::Current().Id(), key);
    }

    void Start() {
        GameTest::Start(kEmptyScene);
        EventCenter::AddListener(EventCode::WEB_LOADING_DATA_COMPLETE, this, &DataTest::CountCompletion);
    }

    // Plays until the task has ended.
    void Run(Task task) {
        const TaskHandle handle = WaitTimeManager::StartCoroutine(std::move(task));
        game->Until("the task to end", [&] { return !handle.IsRunning(); });
    }

    // Does what the start screen does, and tells whether the merge was completed.
    bool LogIn() {
        const int before = completions;
        UserDataManager& player = UserDataManager::Instance();
        Run(ServerDataManager::Login([&] { player.LoadServerData(); }));
        game->UntilGone("LoadingView");
        if (completions == before) return false;
        player.EachLoginInit();
        Stores().SaveAllData();
        game->Wait(2.5f);
        return true;
    }

    // The opponents' names in a list of battle records.
    static std::vector<std::string> RecordNames(const std::string& records) {
        std::vector<std::string> names;
        const auto read = records.empty() ? nullptr : platform::FromJson<UserBattleRecordAllInfos>(records);
        if (!read) return names;
        for (const auto& line : read->InfosList) names.push_back(line ? line->E_Name : "null");
        return names;
    }

    int completions = 0;

private:
    void CountCompletion(bool) { ++completions; }
};

}  // namespace spinwright
