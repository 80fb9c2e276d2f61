/*
 * Checks that files are replaced as a whole or not at all, and that odd things in the folder can't
 * hang a read or a save. Calls that might block run on a second thread with a limit of 30 seconds,
 * after which the test opens the other end of the FIFO to free them. The death test interrupts a
 * save in a child process and looks at the folder from the parent. One known MD5 digest is checked
 * as well.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <future>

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
    // Much shorter than the content before it, so any remainder of the old bytes would show; the
    // suffix s keeps the zero byte and what follows it.
    SaveFile(file, "a\0b"s);
    EXPECT_EQ(ReadFile(file), "a\0b"s);

    // A missing file gives nullopt, but a path that exists and can't be read as a file throws.
    EXPECT_THROW(ReadFile(folder.Path()), FileError);
    EXPECT_THROW(SaveFile(file / "below a file", ""), FileError);
}

// Opening a FIFO to read waits for a writer; a failure plays the writer, so that the test ends.
TEST(Files, ReadsOnlyRegularFilesAndNeverWaitsForAWriter) {
    const TemporaryFolder folder;
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0644), 0);
    const int socket_node = socket(AF_UNIX, SOCK_STREAM, 0);
    // The other members start as zero and the copy below stops one byte short of the array, so the
    // path always ends in a zero byte.
    sockaddr_un address{.sun_family = AF_UNIX};
    (folder / "socket").string().copy(address.sun_path, sizeof address.sun_path - 1);
    // Binding creates the socket's node in the folder; opening such a node fails with ENXIO, hence
    // "No such device".
    ASSERT_EQ(bind(socket_node, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Points at itself, so following it can't end.
    std::filesystem::create_symlink("loop", folder / "loop");
    std::filesystem::create_symlink("fifo", folder / "to fifo");
    SaveFile(folder / "file", "bytes");
    std::filesystem::create_symlink("file", folder / "to file");

    for (const auto& [name, reason] : {std::pair{"fifo", "not a regular file"},
                                       {"to fifo", "not a regular file"},
                                       {"socket", "No such device"},
                                       {".", "not a regular file"},
                                       {"loop", "Too many levels of symbolic links"}}) {
        // The future of std::async waits for its thread when destroyed, so a read that hangs would
        // hang the test too unless it is freed below.
        auto reading = std::async(std::launch::async, [&, name = name] { return ReadFile(folder / name); });
        if (reading.wait_for(std::chrono::seconds(30)) == std::future_status::timeout) {
            ADD_FAILURE() << name << " is still being opened";
            // A reader waiting in open lets this non-blocking open succeed; closing it at once
            // gives the reader an end of file.
            close(open((folder / "fifo").c_str(), O_WRONLY | O_NONBLOCK));
        }
        EXPECT_THAT([&] { reading.get(); }, testing::ThrowsMessage<FileError>(testing::HasSubstr(reason)))
            << name;
    }
    EXPECT_EQ(ReadFile(folder / "to file"), "bytes");
    close(socket_node);
}

// A FIFO left at the name of a save's draft would take the save's open for a reader's.
TEST(Files, ASaveNeverWaitsOnWhatLiesAtItsDraft) {
    const TemporaryFolder folder;
    const auto file = folder / "top.bytes";
    ASSERT_EQ(mkfifo((folder / "top.bytes.tmp").c_str(), 0644), 0);
    auto saving = std::async(std::launch::async, [&] { SaveFile(file, "new"); });
    if (saving.wait_for(std::chrono::seconds(30)) == std::future_status::timeout) {
        ADD_FAILURE() << "the save is still opening its draft";
        // The reverse of the read test: here the save waits as a writer, so a reader has to come.
        close(open((folder / "top.bytes.tmp").c_str(), O_RDONLY | O_NONBLOCK));
    }
    saving.get();
    EXPECT_EQ(ReadFile(file), "new");
    // The draft's name is free again, so the FIFO was cleared away rather than written to.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

// The system stops the write halfway: with a kill, or with an error as on a full disk.
[[noreturn]] void SaveBeyondTheSizeLimit(const std::filesystem::path& file, void (*on_limit)(int)) {
    std::signal(SIGXFSZ, on_limit);
    // 2000 bytes are saved against a limit of 1000: the write stops halfway, and going on raises
    // SIGXFSZ.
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

    // SIGKILL can't be caught, so the save gets no chance to tidy up after itself.
    EXPECT_EXIT(SaveBeyondTheSizeLimit(file, [](int) { std::raise(SIGKILL); }),
                testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(ReadFile(file), "old");
    // With the signal ignored, the write fails with an error instead, and the save has to report
    // it.
    EXPECT_EXIT(SaveBeyondTheSizeLimit(file, SIG_IGN), testing::ExitedWithCode(1), "");
    EXPECT_EQ(ReadFile(file), "old");
    // Counted after both saves: whatever draft the killed one may have left must be gone too.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(Digest, Md5KeepsLeadingZeros) {
    // This digest begins with 0, which a conversion that doesn't pad each byte to two digits would
    // drop.
    EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
}

}  // namespace
}  // namespace spinwright::platform
