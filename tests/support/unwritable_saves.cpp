#include "support/unwritable_saves.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>

namespace spinwright {
namespace {

namespace fs = std::filesystem;

// Capabilities belong to a thread, which libc has no call for.
void SetRights(__user_cap_header_struct& header, __user_cap_data_struct* rights) {
    if (syscall(SYS_capset, &header, rights) != 0)
        throw std::system_error(errno, std::generic_category(), "capset");
}

}  // namespace

UnwritableSaves::UnwritableSaves(const fs::path& data_dir) {
    if (syscall(SYS_capget, &header_, rights_) != 0)
        throw std::system_error(errno, std::generic_category(), "capget");
    __user_cap_data_struct fewer[_LINUX_CAPABILITY_U32S_3];
    std::copy(std::begin(rights_), std::end(rights_), fewer);
    fewer[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    SetRights(header_, fewer);

    const fs::path game_data = data_dir / "GameData";
    if (!fs::is_directory(game_data)) throw std::logic_error(game_data.string() + " is no folder");
    folders_.emplace_back(game_data, fs::status(game_data).permissions());
    for (const auto& entry : fs::recursive_directory_iterator(game_data)) {
        if (entry.is_directory()) folders_.emplace_back(entry.path(), entry.status().permissions());
    }
    for (const auto& [folder, permissions] : folders_)
        fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
}

UnwritableSaves::~UnwritableSaves() {
    syscall(SYS_capset, &header_, rights_);
    for (const auto& [folder, permissions] : folders_) fs::permissions(folder, permissions);
}

}  // namespace spinwright
