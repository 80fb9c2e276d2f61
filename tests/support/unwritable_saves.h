#pragma once

#include <linux/capability.h>

#include <filesystem>
#include <utility>
#include <vector>

namespace spinwright {

// While it lives, the player's files cannot be saved, as in a folder that the player may not write: the
// folders under GameData lose their write permission, and this thread gives up root's right to write
// anyway. The local server's own thread keeps it, so its database goes on.
class UnwritableSaves {
public:
    explicit UnwritableSaves(const std::filesystem::path& data_dir);
    ~UnwritableSaves();
    UnwritableSaves(const UnwritableSaves&) = delete;
    UnwritableSaves& operator=(const UnwritableSaves&) = delete;

private:
    std::vector<std::pair<std::filesystem::path, std::filesystem::perms>> folders_;
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights_[_LINUX_CAPABILITY_U32S_3]{};
};

}  // namespace spinwright
