/*
 * Starts Device objects on temporary folders and checks what they keep between runs, what they
 * refuse to start with, and what they finish before they end. The running device is reached
 * through Prefs(), Settings() and Http(), so the tests put each run in a block of its own: leaving
 * the block ends the device, and the next one has to read everything from disk. The later tests
 * turn to the folder lock, which SaveFile and ReadFile heed for paths inside the locked folder,
 * and to the check on web addresses.
 */
#include "platform/device.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/log.h"
#include "platform/scoped_environment.h"
#include "platform/temporary_folder.h"
#include "platform/test_server.h"

namespace spinwright::platform {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class DeviceTest : public testing::Test {
protected:
    // Starts a device inside the lambda, so that the exception of the constructor is what gets
    // matched. The message must name the reason and fit on one line, even where the settings text
    // that caused it holds a line break.
    static void ExpectRefusal(const DeviceOptions& options, const std::string& reason) {
        EXPECT_THAT([&] { Device device(options); },
                    testing::ThrowsMessage<StartupError>(AllOf(HasSubstr(reason), Not(HasSubstr("\n")))));
    }

    const TemporaryFolder folder_;
    const DeviceOptions options_{.data_dir = folder_.Path()};
};

TEST_F(DeviceTest, KeepsPreferencesBetweenRunsAndTheIdThroughAWipe) {
    std::string id;
    {
        // No Poll runs in this block, so the values below can reach the disk only through the
        // calls themselves or the end of the device.
        const Device device(options_);
        id = device.Id();
        Prefs().SetInt("quality", 30);
        Prefs().SetFloat("music", 1);
        Prefs().SetString("name", "游 客");
    }
    {
        const Device device(options_);
        EXPECT_EQ(Prefs().GetInt("quality", 60), 30);
        EXPECT_EQ(Prefs().GetFloat("music"), 1);
        EXPECT_EQ(Prefs().GetString("name"), "游 客");
        // "music" was stored as a float, so asking for an int gives the fallback: the kinds of
        // values are kept apart.
        EXPECT_EQ(Prefs().GetInt("music", 5), 5);
        Prefs().DeleteAll();
    }
    {
        const Device device(options_);
        EXPECT_FALSE(Prefs().HasKey("quality"));
        // DeleteAll empties the preferences but not the id, which therefore can't be stored among
        // them.
        EXPECT_EQ(device.Id(), id);
    }
    EXPECT_NE(Device({.data_dir = folder_ / "other"}).Id(), id);
}

TEST_F(DeviceTest, SavesPreferencesWhileRunningAndOutlivesADamagedFile) {
    // Cut off in the middle of the object, as JSON it can't be parsed; the device must start with
    // no preferences rather than fail.
    SaveFile(folder_ / "preferences.json", R"({"ints":{"quality":3)");
    Device device(options_);
    EXPECT_FALSE(Prefs().HasKey("quality"));
    for (const int quality : {30, 60}) {
        Prefs().SetInt("quality", quality);
        // One second of Poll is enough to bring a change to disk. The check reads the file through
        // a second Preferences object, as Prefs() would answer from memory.
        device.Poll(1);
        EXPECT_EQ(Preferences(folder_ / "preferences.json").GetInt("quality"), quality);
    }
}

TEST_F(DeviceTest, PreferencesThatCannotBeSavedAreLoggedOnceAndSavedWhenTheyCanBe) {
    std::vector<std::string> errors;
    const Log::Subscription log([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    // A regular file with the name of the folder makes it impossible to create the folder, and so
    // to save.
    const auto blocked = folder_ / "blocked";
    SaveFile(blocked, "a file in the folder's place");
    Preferences preferences(blocked / "preferences.json");
    // Each value differs from the one before it, so every round has a change to save; three
    // failures must still give a single error.
    for (const int quality : {30, 60, 30}) {
        preferences.SetInt("quality", quality);
        preferences.Save();
    }
    EXPECT_THAT(errors, ElementsAre(HasSubstr("preferences.json")));
    EXPECT_TRUE(preferences.HasUnsavedChanges());

    std::filesystem::remove(blocked);
    // Nothing is set again here: the failed saves have to keep the last value, 30, and the mark
    // that it is unsaved.
    preferences.Save();
    EXPECT_EQ(Preferences(blocked / "preferences.json").GetInt("quality"), 30);
    EXPECT_FALSE(preferences.HasUnsavedChanges());
}

TEST_F(DeviceTest, FindsItsFolderByTheXdgRules) {
    // Keeps the second case, which falls back to HOME, out of the real home folder.
    const ScopedEnvironment home("HOME", folder_.Path());
    // An absolute XDG_DATA_HOME is used as it is; a relative one is invalid by the XDG rules and
    // is passed over for .local/share in HOME.
    for (const auto& [data_home, expected] : {std::pair{folder_ / "data", folder_ / "data/spinwright"},
                                              {"relative", folder_ / ".local/share/spinwright"}}) {
        const ScopedEnvironment data("XDG_DATA_HOME", data_home);
        const Device device;
        EXPECT_EQ(DataFolder(), expected);
    }
}

TEST_F(DeviceTest, LaysTheChosenSettingsFileOverTheDefaults) {
    SaveFile(folder_ / "settings.json",
             R"({"server_host":"example.org","ad_platform":"ios","edge_smoothing":"pass"})");
    SaveFile(folder_ / "other.json", R"({"server_port":9000})");
    {
        const Device device(options_);
        EXPECT_EQ(Settings().server_host, "example.org");
        // Not named in the file, so the default stays.
        EXPECT_EQ(Settings().server_port, 8080);
        EXPECT_EQ(Settings().ad_platform, AdPlatform::Ios);
        EXPECT_EQ(Settings().edge_smoothing, EdgeSmoothing::Pass);
    }
    // A file chosen by the caller takes the place of settings.json in the folder. It isn't laid
    // over it: server_host is empty again although settings.json still names one.
    const Device device({folder_.Path(), folder_ / "other.json"});
    EXPECT_EQ(Settings().server_host, "");
    EXPECT_EQ(Settings().server_port, 9000);
    EXPECT_EQ(Settings().edge_smoothing, EdgeSmoothing::ByRenderer);
}

TEST_F(DeviceTest, RefusesBadSettingsInOneLine) {
    ExpectRefusal({folder_.Path(), folder_ / "absent.json"}, "找不到设置文件");
    // Each text is paired with a part of the message it must cause. The first has a real line
    // break and the third a key with an escaped one, to test that neither breaks the message in
    // two; 70000 is above 65535, the highest port.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"server_host\":", "malformed"},
        {"[]", "一个 JSON 对象"},
        {R"({"sever\nhost":"x"})", "这项设置"},
        {R"({"server_port":70000})", "server_port"},
        {R"({"sign_prefix":12345})", "sign_prefix"},
        {R"({"ad_platform":"web"})", "ad_platform"},
        {R"({"edge_smoothing":"fxaa"})", "edge_smoothing"},
    };
    for (const auto& [text, reason] : cases) {
        SaveFile(folder_ / "settings.json", text);
        ExpectRefusal(options_, reason);
    }
}

TEST_F(DeviceTest, RefusesAFolderThatItCannotUse) {
    {
        // Held by the test itself, the lock plays a second game; it is released at the end of the
        // block, so the refusals after it have other reasons.
        const FolderLock other_game(folder_.Path());
        ExpectRefusal(options_, "另一个游戏正在使用数据文件夹");
    }
    // An empty id file stops the start instead of being filled with a new id.
    SaveFile(folder_ / "device_id", "");
    ExpectRefusal(options_, "设备编号");
    // device_id is a regular file, so no folder can be made below it.
    ExpectRefusal({.data_dir = folder_ / "device_id/below a file"}, "无法写入数据文件夹");
}

TEST_F(DeviceTest, ALockedFolderThatHasBeenMovedOrReplacedIsNeitherReadNorWrittenAgain) {
    namespace fs = std::filesystem;
    const fs::path data = folder_ / "data", kept = folder_ / "kept";
    const FolderLock lock(data);
    SaveFile(data / "file", "old");
    // From here the name leads to a folder that isn't the locked one. Saves and reads through it
    // must throw, also for a file in a subfolder and for a path with dots in it, and must leave
    // the new folder empty.
    fs::rename(data, kept);
    fs::create_directory(data);
    EXPECT_THROW(SaveFile(data / "file", "new"), FolderReplacedError);
    EXPECT_THROW(SaveFile(data / "below/file", "new"), FolderReplacedError);
    EXPECT_THROW(ReadFile(folder_ / "data/./below/../file"), FolderReplacedError);
    EXPECT_TRUE(fs::is_empty(data));
    // "data2" begins with the name of the locked folder but lies beside it, so a plain comparison
    // of the path's first letters would refuse it by mistake.
    SaveFile(folder_ / "data2/file", "a folder of another name");

    // Back in its place, it stays lost: the game has played on without it.
    fs::remove(data);
    fs::rename(kept, data);
    EXPECT_THROW(SaveFile(data / "file", "new"), FolderReplacedError);
}

// A deleted folder, with nothing in its place, is made again and locked. A path that was checked before
// another folder was put in the place of the locked one still leads into the locked one, so that the other is
// never written.
TEST_F(DeviceTest, ALockedFolderThatHasBeenDeletedIsMadeAgainAndACheckedPathStaysInIt) {
    namespace fs = std::filesystem;
    const fs::path data = folder_ / "data", kept = folder_ / "kept";
    const FolderLock lock(data);
    SaveFile(data / "file", "old");
    fs::remove_all(data);
    // Makes "data" again along with "below". The old file doesn't come back, which the two reads
    // after this show.
    SaveFile(data / "below/file", "new");
    EXPECT_EQ(ReadFile(data / "below/file"), "new");
    EXPECT_EQ(ReadFile(data / "file"), std::nullopt);
    EXPECT_EQ(lock.TimesRemade(), 1);
    // Proves that the folder made anew holds the lock too, not just the deleted one.
    EXPECT_THROW(FolderLock{data}, StartupError) << "locked again";

    // Checked while "data" is still the locked folder, and used after the swap below.
    const HeldPath checked = CheckLockedFolder(data / "late");
    fs::rename(data, kept);
    fs::create_directory(data);
    // Opens the file relative to the held folder's descriptor, not by its full path, so the rename
    // can't lead it elsewhere: the file turns up in "kept". SaveFile checks anew and therefore
    // throws.
    const int file = openat(checked.Folder(), checked.Relative(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(file, 0);
    close(file);
    EXPECT_TRUE(fs::exists(kept / "late"));
    EXPECT_TRUE(fs::is_empty(data));
    EXPECT_THROW(SaveFile(data / "file", "new"), FolderReplacedError);
}

TEST_F(DeviceTest, SendsQueuedUploadsBeforeItGoes) {
    const TestServer server([](const TestServer::Request&) { return TestServer::Reply{}; });
    {
        const Device device(options_);
        // The uploads share a key, so they go one after another. Nothing polls or waits here, so
        // the end of the device has to send those that are left, in order.
        for (const char* target : {"/1", "/2", "/3"}) Http().Get(server.Url(target), {}, "profile");
    }
    EXPECT_THAT(server.Handled(), ElementsAre("/1", "/2", "/3"));
}

TEST_F(DeviceTest, OpensOnlyWebAddresses) {
    Device device(options_);
    std::vector<std::string> opened;
    // Records the address and reports success, so a refused address shows both in the result and
    // by its absence from the list.
    device.SetUrlOpener([&](const std::string& url) { return opened.emplace_back(url), true; });
    // Other schemes, text that a program could take for an option, and addresses with a space or a
    // line break are turned down before the opener is called.
    for (const char* url :
         {"", "file:///etc/passwd", "--help", "javascript:http://", "http://a.org/ b", "http://a\n"}) {
        EXPECT_FALSE(device.OpenUrl(url)) << url;
    }
    EXPECT_TRUE(device.OpenUrl("https://example.org/store?id=1&b=2"));
    EXPECT_THAT(opened, ElementsAre("https://example.org/store?id=1&b=2"));
}

}  // namespace
}  // namespace spinwright::platform
