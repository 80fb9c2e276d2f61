/*
 * Takes the write permission from GameData and the folders below it, and gives each its former
 * permissions back at the end.
 */
#include "support/unwritable_saves.h"

#include <stdexcept>

namespace spinwright {

namespace fs = std::filesystem;

UnwritableSaves::UnwritableSaves(const fs::path& data_dir) {
    const fs::path game_data = data_dir / "GameData";
    // Fails early if no game or player has made the folder yet.
    if (!fs::is_directory(game_data)) throw std::logic_error(game_data.string() + " is no folder");
    // Added by hand, as the iterator yields only what lies inside.
    folders_.emplace_back(game_data, fs::status(game_data).permissions());
    for (const auto& entry : fs::recursive_directory_iterator(game_data)) {
        if (entry.is_directory()) folders_.emplace_back(entry.path(), entry.status().permissions());
    }
    for (const auto& [folder, permissions] : folders_)
        fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
}

UnwritableSaves::~UnwritableSaves() {
    for (const auto& [folder, permissions] : folders_) fs::permissions(folder, permissions);
}

}  // namespace spinwright
