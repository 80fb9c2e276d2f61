#include "platform/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/folders.h"

namespace spinwright::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxFileSize = 256 << 20;

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    ~Descriptor() {
        if (IsOpen()) Close();
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return number_ >= 0; }
    int Number() const { return number_; }
    bool Close() { return close(std::exchange(number_, -1)) == 0; }

private:
    int number_;
};

[[noreturn]] void Fail(std::string_view action, const fs::path& path, std::string_view reason) {
    throw FileError(fmt::format("Cannot {} {}: {}", action, path.string(), reason));
}

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error) {
    Fail(action, path, std::generic_category().message(error));
}

bool WriteAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(file.Number(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.remove_prefix(count);
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    CheckLockedFolder(path);
    // Opening a FIFO would otherwise wait for a writer, for ever.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen()) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        Fail("read", path, errno);
    }
    struct stat status {};
    if (fstat(file.Number(), &status) != 0) Fail("read", path, errno);
    if (!S_ISREG(status.st_mode)) Fail("read", path, "it is not a regular file");
    // Some file systems take the flag to heart for reads as well.
    if (fcntl(file.Number(), F_SETFL, 0) != 0) Fail("read", path, errno);
    std::string bytes;
    char block[1 << 16];
    while (const ssize_t count = read(file.Number(), block, sizeof block)) {
        if (count < 0 && errno != EINTR) Fail("read", path, errno);
        if (count > 0) bytes.append(block, count);
        if (bytes.size() > kMaxFileSize) Fail("read", path, EFBIG);
    }
    return bytes;
}

void SaveFile(const fs::path& path, std::string_view bytes) {
    CheckLockedFolder(path);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Fail("write", path, error.value());

    // With one fixed name, the next save clears away whatever a kill has left behind. The draft is made
    // afresh, since opening what lies there (a FIFO, say) could wait for ever.
    const fs::path draft = fs::path(path) += ".tmp";
    unlink(draft.c_str());
    Descriptor file(draft, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.IsOpen() || !WriteAll(file, bytes) || fsync(file.Number()) != 0 || !file.Close() ||
        std::rename(draft.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        unlink(draft.c_str());
        Fail("write", path, reason);
    }
    // This makes the new name outlast a power cut. Not every file system can do it.
    if (const Descriptor parent(folder, O_RDONLY | O_DIRECTORY); parent.IsOpen()) fsync(parent.Number());
}

}  // namespace spinwright::platform
