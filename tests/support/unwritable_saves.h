#pragma once

#include <filesystem>
#include <utility>
#include <vector>

#include "support/fewer_rights.h"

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
    FewerRights rights_{CAP_DAC_OVERRIDE};
    std::vector<std::pair<std::filesystem::path, std::filesystem::perms>> folders_;
};

}  // namespace spinwright
