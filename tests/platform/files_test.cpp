#include "platform/files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/digest.h"
#include "platform/temporary_folder.h"

namespace spinwright::platform {
namespace {

using namespace std::string_literals;

TEST(Files, ReplacesTheWholeContentAndTellsMissingFromUnreadable) {
    const TemporaryFolder folder;
    const auto file = folder / "new/folder/top.bytes";
    EXPECT_EQ(ReadFile(file), std::nullopt);
    const std::string large(200'000, 'x');
    SaveFile(file, large);
    EXPECT_EQ(ReadFile(file), large);
    SaveFile(file, "a\0b"s);
    EXPECT_EQ(ReadFile(file), "a\0b"s);

    EXPECT_THROW(ReadFile(folder.Path()), FileError);
    EXPECT_THROW(SaveFile(file / "below a file", ""), FileError);
}

// The system stops the write halfway: with a kill, or with an error as on a full disk.
[[noreturn]] void SaveBeyondTheSizeLimit(const std::filesystem::path& file, void (*on_limit)(int)) {
    std::signal(SIGXFSZ, on_limit);
    const rlimit limit{1000, 1000};
    setrlimit(RLIMIT_FSIZE, &limit);
    try {
        SaveFile(file, std::string(2000, 'x'));
    } catch (const FileError&) {
        std::_Exit(1);
    }
    std::_Exit(0);
}

TEST(FilesDeathTest, AnInterruptedSaveLeavesTheOldFile) {
    const TemporaryFolder folder;
    const auto file = folder / "top.bytes";
    SaveFile(file, "old");

    EXPECT_EXIT(SaveBeyondTheSizeLimit(file, [](int) { std::raise(SIGKILL); }),
                testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_EXIT(SaveBeyondTheSizeLimit(file, SIG_IGN), testing::ExitedWithCode(1), "");
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(Digest, Md5KeepsLeadingZeros) {
    EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
}

}  // namespace
}  // namespace spinwright::platform
