#include "data/sync/remade_folder.h"

#include "data/client/outbox.h"
#include "data/stores/user_data_root.h"
#include "engine/core/per_run.h"
#include "platform/device.h"

namespace spinwright {

void SaveIntoRemadeFolder() {
    struct Seen {
        int times_remade = 0;
    };
    int& seen = PerRun<Seen>().times_remade;
    const int remade = platform::TimesDataFolderRemade();
    if (remade == seen) return;
    seen = remade;
    // Only the stores that have been read hold anything; the others start new from the server's copy at
    // the next login.
    UserDataRoot::Instance().SaveAllData();
    Outbox::Get().WriteAnew();
}

void LookAtDataFolder() {
    try {
        platform::CheckLockedFolder(platform::DataFolder());
    } catch (const platform::FileError&) {
        // Lost, and logged once.
    }
    SaveIntoRemadeFolder();
}

}  // namespace spinwright
