#include "data/sync/remade_folder.h"

#include "data/client/outbox.h"
#include "data/stores/user_data_root.h"
#include "platform/device.h"

namespace spinwright {

void RemadeFolderSaver::OnFrame() {
    const int remade = platform::TimesDataFolderRemade();
    if (remade == times_remade_) return;
    times_remade_ = remade;
    // Only the stores that have been read hold anything; the others start new from the server's copy at
    // the next login.
    UserDataRoot::Instance().SaveAllData();
    Outbox::Get().WriteAnew();
}

}  // namespace spinwright
