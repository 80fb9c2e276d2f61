// Kills a real spinwright-drive, or fills its disk, at a random moment of play.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "data/stores/user_data_root.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/json.h"
#include "support/drill_scale.h"
#include "support/game_test.h"
#include "support/hub_player.h"
#include "support/saved_player.h"

namespace spinwright {
namespace {

namespace fs = std::filesystem;

// Logs in, takes the day's gift, opens a box, keeps a gyro and fights a ladder battle; each of them saves
// and uploads.
constexpr const char* kScript = R"(tap StartBtn
tap ShowSignInBtn
tap GetRewardBtn
tap AwardPanel
tap SignInView/CloseBtn
tap BoxPos_1/BoxCommon
until showAwardPanel
wait 1
tap closeAwardBtn
until MainView
tap GenerateTog
tap Right_Tog_Group/Tog_1
tap Right_Tog_Group/Tog_2
tap Right_Tog_Group/Tog_3
tap Left_Tog_Group/Tog_1
tap Left_Tog_Group/Tog_2
tap Left_Tog_Group/Tog_3
tap ConfirmButton
wait 4
tap ConfirmBtn
wait 4
tap ConfirmBtn
wait 4
tap ConfirmBtn
until CompleteGyroView
tap ConfirmButton
until MainView
tap BattleTog
tap HighLadderBtn
until MatchingResultsView
tap MatchingResultsView/ConfirmBtn
until LancherTipView
drag 434 986 487 1092 0.4
until VFTipView
tap 540 960
until AccountingView
wait 1
tap AccountingView/ReturnBtn
until HighLadderBtn
)";
constexpr int kGold = 777, kGift = 5888;
// With the most that a common box and a ladder battle pay.
constexpr int kMostGold = kGold + kGift + 120 + 199;

class SuddenEnd : public GameTest {
protected:
    SuddenEnd() {
        player_.profile.SetCurGold(kGold);
        player_.AddGyro();
        player_.AddBox(1, 0);
        platform::SaveFile(folder / "script", kScript);
        // The other process goes by the real calendar.
        options.start_time.reset();
    }

    // Times one undisturbed run, and then strikes each of the others within that time.
    void Drill(const std::function<void(pid_t)>& strike, const testing::Matcher<int>& expected_status) {
        const auto began = std::chrono::steady_clock::now();
        ASSERT_EQ(StatusOf(Launch()), 0);
        const auto length = std::chrono::steady_clock::now() - began;
        Start();
        // The gift, the box and the battle have each paid.
        ASSERT_THAT(LocalProfile().CurGold(),
                    testing::AllOf(testing::Gt(kGold + kGift), testing::Le(kMostGold)));
        Quit();
        const DrillClock clock;
        for (int round = 0; round < 3 * DrillScale() && !HasFailure() && !clock.IsUp(); ++round) {
            SCOPED_TRACE(round);
            const pid_t process = Launch();
            std::this_thread::sleep_for(length * chance.Value());
            strike(process);
            EXPECT_THAT(StatusOf(process), expected_status);
            ExpectASoundStart();
        }
    }

    RandomSource chance{static_cast<std::uint64_t>(DrillScale())};

private:
    pid_t Launch() {
        fs::remove_all(options.game.device.data_dir);
        player_.Install(options.game.device.data_dir);
        // A write past the size limit has to fail as on a full disk, and a sanitizer's finding must not
        // pass for an ordinary failure.
        const std::string program = platform::ProgramFolder() / "spinwright-drive",
                          script = folder / "script";
        const char* arguments[] = {
            "sh",
            "-c",
            R"(trap '' XFSZ; export ASAN_OPTIONS=$ASAN_OPTIONS:exitcode=9 UBSAN_OPTIONS=exitcode=9; )"
            R"(exec "$0" --data-dir "$1" "$2" >/dev/null 2>&1)",
            program.c_str(),
            options.game.device.data_dir.c_str(),
            script.c_str(),
            nullptr};
        pid_t process = 0;
        if (posix_spawnp(&process, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
            throw std::runtime_error("spinwright-drive did not start");
        return process;
    }

    // The exit status, or minus the signal.
    static int StatusOf(pid_t process) {
        int status = 0;
        while (waitpid(process, &status, 0) < 0 && errno == EINTR) {
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

    // Each deed only ever adds gold. How much a box or a battle pays is left to chance, and a run that
    // fails to save plays on differently from one that saves.
    static void ExpectOldOrNewBelongings() {
        EXPECT_THAT(LocalProfile().CurGold(), testing::AllOf(testing::Ge(kGold), testing::Le(kMostGold)));
        EXPECT_THAT(UserDataRoot::Instance().GetUserGyroData().GetInfos()->InfosList.size(),
                    testing::AnyOf(1u, 2u));
        EXPECT_LE(LocalProfile().TreasureBoxAmount(), 2);
    }

    void ExpectASoundStart() {
        const fs::path data = options.game.device.data_dir;
        EXPECT_NO_THROW(platform::Json::Parse(platform::ReadFile(data / "preferences.json").value()));
        Start();
        ExpectOldOrNewBelongings();
        HubPlayer::ReachHub(*game);
        ExpectOldOrNewBelongings();
        Quit();
        for (const auto& file : fs::recursive_directory_iterator(data))
            EXPECT_NE(file.path().extension(), ".unreadable") << file;
    }

    SavedPlayer player_;
};

TEST_F(SuddenEnd, AKillLeavesEveryFileOldOrNew) {
    Drill([](pid_t process) { kill(process, SIGKILL); }, testing::AnyOf(0, -SIGKILL));
}

TEST_F(SuddenEnd, AFullDiskLeavesEveryFileOldOrNew) {
    const auto fill_disk = [&](pid_t process) {
        const auto room = static_cast<rlim_t>(chance.Range(0, 1 << chance.Range(4, 14)));
        const rlimit limit{room, room};
        prlimit(process, RLIMIT_FSIZE, &limit, nullptr);
    };
    // The driver gives up with the status 1 at the first fault that the game logs.
    Drill(fill_disk, testing::AnyOf(0, 1));
}

}  // namespace
}  // namespace spinwright
