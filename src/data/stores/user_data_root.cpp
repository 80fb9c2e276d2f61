#include "data/stores/user_data_root.h"

#include <fcntl.h>
#include <unistd.h>

#include "framework/constants/assets_path.h"
#include "platform/files.h"

namespace spinwright {

template <class Visit>
void UserDataRoot::ForEachStore(Visit visit) {
    const auto each = [&](auto&... stores) { (visit(stores), ...); };
    each(mUserData, mUserGyroData, mUserGyroDesignData, mUserGyroSkinData, mUserTreasureBoxData,
         mUserShopData, mUserGlueData, mUserSignInData, mUserBattleData, mUserDefineData);
}

void UserDataRoot::CheckFolders() {
    namespace fs = std::filesystem;
    using namespace AssetsPath::PersPath;
    // Outer folders first, so that the reason names the one at fault.
    for (const std::string& folder : {GAME_DATA(), USER_DATA_BYTES_PERS(), USER_GYRO_DATA_BYTES_PERS(),
                                      USER_TREASUREBOX_DATA_BYTES_PERS(), USER_USER_SHOP_DATA_BYTES_PERS()}) {
        std::error_code error;
        const fs::file_status status = fs::status(folder, error);
        // A missing folder is made by the first save.
        if (status.type() == fs::file_type::not_found) continue;
        std::string reason;
        if (error) {
            reason = error.message();
        } else if (!fs::is_directory(status)) {
            reason = "it is not a folder";
        } else if (faccessat(AT_FDCWD, folder.c_str(), X_OK | W_OK, AT_EACCESS) != 0) {
            reason = std::generic_category().message(errno);
        }
        if (!reason.empty())
            throw platform::FileError(fmt::format("Cannot use the folder {}: {}", folder, reason));
    }
}

bool UserDataRoot::SaveAllData() {
    bool is_saved = true;
    ForEachStore([&](auto& store) { is_saved &= store.SaveInfos(); });
    return is_saved;
}

void UserDataRoot::ReloadAllData() {
    // All go first, so that a store that cannot be read leaves none behind that would save its old record
    // over its new file.
    ForEachStore([](auto& store) { store.Forget(); });
    ForEachStore([](auto& store) { store.GetInfo(); });
}

}  // namespace spinwright
