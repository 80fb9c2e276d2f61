#include "platform/folders.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/startup_error.h"

namespace spinwright::platform {
namespace {

namespace fs = std::filesystem;

fs::path EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

[[noreturn]] void RefuseFolder(const fs::path& folder, int error) {
    throw StartupError(fmt::format("Cannot write to the data folder {}: {}", folder.string(),
                                   std::generic_category().message(error)));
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
    throw StartupError("HOME is not set; name a data folder with --data-dir");
}

FolderLock::FolderLock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) RefuseFolder(folder, error.value());
    if (access(folder.c_str(), W_OK) != 0) RefuseFolder(folder, errno);
    // The lock is on the folder itself. A lock on a file inside it would go with the file, which anyone
    // may delete or replace while the game runs, and let a second game in.
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) RefuseFolder(folder, errno);
    int locked = flock(descriptor_, LOCK_EX | LOCK_NB);
    // A network file system may lock only what is open for writing, which a folder never is. There the
    // file has to do.
    if (locked != 0 && (errno == EBADF || errno == ENOLCK || errno == EINVAL || errno == EOPNOTSUPP)) {
        close(descriptor_);
        descriptor_ = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
        if (descriptor_ < 0) RefuseFolder(folder, errno);
        locked = flock(descriptor_, LOCK_EX | LOCK_NB);
    }
    if (locked != 0) {
        const int reason = errno;
        close(descriptor_);
        if (reason != EWOULDBLOCK) RefuseFolder(folder, reason);
        throw StartupError(fmt::format("Another game is already using the data folder {}", folder.string()));
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

}  // namespace spinwright::platform
