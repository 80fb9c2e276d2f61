#include "platform/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/folders.h"

namespace spinwright::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxFileSize = 256 << 20;

class Descriptor {
public:
    Descriptor(const HeldPath& path, int flags)
        : number_(openat(path.Folder(), path.Relative(), flags | O_CLOEXEC, 0666)) {}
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

// Makes the folder and those that it lies in, as far as they are missing.
void MakeFolders(const HeldPath& folder, const fs::path& path) {
    fs::path made;
    for (const fs::path& part : folder.RelativePath()) {
        made /= part;
        if (part == "." || part == "/") continue;
        if (mkdirat(folder.Folder(), made.c_str(), 0777) != 0 && errno != EEXIST) Fail("write", path, errno);
    }
    struct stat status {};
    if (fstatat(folder.Folder(), folder.Relative(), &status, 0) != 0) Fail("write", path, errno);
    if (!S_ISDIR(status.st_mode)) Fail("write", path, ENOTDIR);
}

}  // namespace

void MakeFolder(const fs::path& folder) {
    MakeFolders(CheckLockedFolder(folder), folder);
}

std::optional<std::string> ReadFile(const fs::path& path) {
    const HeldPath held = CheckLockedFolder(path);
    // Opening a FIFO would otherwise wait for a writer, for ever.
    const Descriptor file(held, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen()) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        Fail("read", path, errno);
    }
    struct stat status {};
    if (fstat(file.Number(), &status) != 0) Fail("read", path, errno);
    if (!S_ISREG(status.st_mode)) Fail("read", path, "it is not a regular file");
    // Found out before a quarter of a gigabyte is read in vain.
    if (static_cast<std::uintmax_t>(status.st_size) > kMaxFileSize) Fail("read", path, EFBIG);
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
    const HeldPath held = CheckLockedFolder(path);
    const fs::path relative = held.RelativePath();
    const HeldPath folder = held.With(relative.has_parent_path() ? relative.parent_path() : ".");
    MakeFolders(folder, path);

    // With one fixed name, the next save clears away whatever a kill has left behind. The draft is made
    // afresh, since opening what lies there (a FIFO, say) could wait for ever.
    const HeldPath draft = held.With(fs::path(relative) += ".tmp");
    unlinkat(draft.Folder(), draft.Relative(), 0);
    Descriptor file(draft, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.IsOpen() || !WriteAll(file, bytes) || fsync(file.Number()) != 0 || !file.Close() ||
        renameat(draft.Folder(), draft.Relative(), held.Folder(), held.Relative()) != 0) {
        const int reason = errno;
        unlinkat(draft.Folder(), draft.Relative(), 0);
        Fail("write", path, reason);
    }
    // This makes the new name outlast a power cut. Not every file system can do it.
    if (const Descriptor parent(folder, O_RDONLY | O_DIRECTORY); parent.IsOpen()) fsync(parent.Number());
}

}  // namespace spinwright::platform
