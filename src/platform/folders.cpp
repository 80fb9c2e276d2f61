#include "platform/folders.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/startup_error.h"

namespace spinwright::platform {
namespace {

namespace fs = std::filesystem;

fs::path EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

[[noreturn]] void RefuseFolder(const fs::path& folder, int error) {
    throw StartupError(
        fmt::format("无法写入数据文件夹 {}：{}", folder.string(), std::generic_category().message(error)));
}

// The locks that this process holds, which any thread's files may lie under.
struct HeldLocks {
    std::mutex mutex;
    std::vector<FolderLock*> locks;
    std::vector<FolderLock*> lost;
};

HeldLocks& Held() {
    static HeldLocks held;
    return held;
}

fs::path Normal(const fs::path& path) {
    fs::path normal = fs::absolute(path).lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

}  // namespace

fs::path ProgramFolder() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

fs::path ResourceFolder() {
    return ProgramFolder() / "resources";
}

fs::path DefaultDataFolder() {
    // By the XDG rules, a relative path counts as none.
    if (const fs::path data = EnvironmentPath("XDG_DATA_HOME"); data.is_absolute())
        return data / "spinwright";
    if (const fs::path home = EnvironmentPath("HOME"); !home.empty()) return home / ".local/share/spinwright";
    throw StartupError("没有设置 HOME，请用 --data-dir 指定数据文件夹");
}

FolderLock::FolderLock(const fs::path& folder) : folder_(Normal(folder)) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) RefuseFolder(folder, error.value());
    if (access(folder.c_str(), W_OK) != 0) RefuseFolder(folder, errno);
    if (const int reason = Take(); reason == EWOULDBLOCK) {
        throw StartupError(fmt::format("另一个游戏正在使用数据文件夹 {}", folder.string()));
    } else if (reason != 0) {
        RefuseFolder(folder, reason);
    }
    HeldLocks& held = Held();
    const std::scoped_lock guard(held.mutex);
    held.locks.push_back(this);
}

int FolderLock::Take() {
    // The lock is on the folder itself. A lock on a file inside it would go with the file, which anyone
    // may delete or replace while the game runs, and let a second game in.
    const int folder = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat status {};
    if (folder < 0 || fstat(folder, &status) != 0) {
        const int reason = errno;
        if (folder >= 0) close(folder);
        return reason;
    }
    int locked = flock(folder, LOCK_EX | LOCK_NB);
    // A network file system may lock only what is open for writing, which a folder never is. There the
    // file alone has to do.
    if (locked != 0 && (errno == EBADF || errno == ENOLCK || errno == EINVAL || errno == EOPNOTSUPP))
        locked = 0;
    // The previous release locks the file `lock` alone, so an older game and this one keep each other out
    // only through it.
    int file = -1;
    if (locked == 0) {
        file = openat(folder, "lock", O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
        locked = file < 0 ? -1 : flock(file, LOCK_EX | LOCK_NB);
    }
    if (locked != 0) {
        const int reason = errno;
        if (file >= 0) close(file);
        close(folder);
        return reason;
    }
    Release();
    folder_descriptor_ = folder;
    file_descriptor_ = file;
    // While the folder is held open its inode cannot go to another, so the pair names it for good.
    device_ = status.st_dev;
    inode_ = status.st_ino;
    return 0;
}

bool FolderLock::Remake() {
    struct stat status {};
    if (lstat(folder_.c_str(), &status) == 0 || errno != ENOENT) return false;
    std::error_code error;
    fs::create_directories(folder_.parent_path(), error);
    // A folder that someone else has made there meanwhile is theirs.
    if (error || mkdir(folder_.c_str(), 0777) != 0 || Take() != 0) return false;
    ++times_remade_;
    Log::Error(
        "The data folder {} has been deleted since the game started; it is made again, and what the game "
        "holds is saved there",
        folder_.string());
    return true;
}

bool FolderLock::IsLost() const {
    HeldLocks& held = Held();
    const std::scoped_lock guard(held.mutex);
    return std::ranges::find(held.lost, this) != held.lost.end();
}

int FolderLock::TimesRemade() const {
    HeldLocks& held = Held();
    const std::scoped_lock guard(held.mutex);
    return times_remade_;
}

FolderLock::~FolderLock() {
    HeldLocks& held = Held();
    {
        const std::scoped_lock guard(held.mutex);
        std::erase(held.locks, this);
        std::erase(held.lost, this);
    }
    Release();
}

void FolderLock::Release() {
    for (int* descriptor : {&file_descriptor_, &folder_descriptor_}) {
        if (*descriptor >= 0) close(std::exchange(*descriptor, -1));
    }
}

bool FolderLock::Holds(const fs::path& path) const {
    const fs::path normal = Normal(path);
    return std::mismatch(folder_.begin(), folder_.end(), normal.begin(), normal.end()).first == folder_.end();
}

bool FolderLock::IsInPlace() const {
    struct stat status {};
    return stat(folder_.c_str(), &status) == 0 && status.st_dev == device_ && status.st_ino == inode_;
}

HeldPath CheckLockedFolder(const fs::path& path) {
    HeldLocks& held = Held();
    const std::scoped_lock guard(held.mutex);
    for (FolderLock* lock : held.locks) {
        if (!lock->Holds(path)) continue;
        // A folder that comes back stays lost: the game has played on without its files, and saving now
        // would put older records over theirs.
        if (std::ranges::find(held.lost, lock) == held.lost.end()) {
            if (lock->IsInPlace() || lock->Remake())
                return HeldPath(lock->folder_descriptor_, Normal(path).lexically_relative(lock->Folder()));
            held.lost.push_back(lock);
            Log::Error(
                "The data folder {} has been moved away or replaced since the game started; nothing more "
                "is read or saved there",
                lock->Folder().string());
        }
        throw FolderReplacedError(
            fmt::format("Cannot use {}: the data folder is no longer the one that the "
                        "game started with",
                        path.string()));
    }
    return HeldPath(path);
}

HeldPath::HeldPath(int folder, fs::path relative)
    : folder_(fcntl(folder, F_DUPFD_CLOEXEC, 0)), relative_(std::move(relative)) {
    if (folder_ < 0)
        throw FileError(
            fmt::format("Cannot use {}: {}", relative_.string(), std::generic_category().message(errno)));
}

HeldPath::~HeldPath() {
    if (folder_ >= 0) close(folder_);
}

HeldPath::HeldPath(HeldPath&& other) noexcept
    : folder_(std::exchange(other.folder_, AT_FDCWD)), relative_(std::move(other.relative_)) {}

HeldPath HeldPath::With(const fs::path& relative) const {
    if (folder_ < 0) return HeldPath(relative);
    return HeldPath(folder_, relative);
}

}  // namespace spinwright::platform
