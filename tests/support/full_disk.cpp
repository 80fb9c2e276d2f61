#include "support/full_disk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace spinwright {
namespace {

namespace fs = std::filesystem;

// Room for a player's files and the local server's database, with some to spare.
constexpr const char* kSize = "size=8m";

fs::path FillerOf(const fs::path& folder) {
    return folder / "filler";
}

}  // namespace

FullDisk::FullDisk(fs::path folder) : folder_(std::move(folder)) {
    fs::create_directories(folder_);
    if (!fs::is_empty(folder_)) throw std::logic_error(folder_.string() + " is not empty");
    is_mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, kSize) == 0;
}

FullDisk::~FullDisk() {
    if (!is_mounted_) return;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder_, ignored)) fs::remove_all(entry.path(), ignored);
    umount2(folder_.c_str(), MNT_DETACH);
}

void FullDisk::Fill() {
    const int file = open(FillerOf(folder_).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (file < 0) throw std::system_error(errno, std::generic_category(), "open the filler");
    const std::string block(1 << 16, 'x');
    // A block that no longer fits, and then a byte that no longer fits.
    while (write(file, block.data(), block.size()) > 0) {
    }
    while (write(file, block.data(), 1) > 0) {
    }
    const int error = errno;
    close(file);
    if (error != ENOSPC) throw std::system_error(error, std::generic_category(), "fill the disk");
}

void FullDisk::Free() {
    fs::remove(FillerOf(folder_));
}

}  // namespace spinwright
