#include "data/register.h"

#include "data/client/outbox.h"
#include "data/sync/remade_folder.h"
#include "data/sync/server_data_root.h"
#include "engine/engine.h"
#include "framework/core/seams.h"
#include "framework/dialogs/dialog_control.h"
#include "platform/device.h"

namespace spinwright {
namespace {

// Whether something that the game has shown is kept neither in the files nor on the server, nor in the
// outbox for the next login to send.
bool IsAnyChangeUnkept() {
    LookAtDataFolder();
    if (!IsAnySaveFailing()) return false;
    // The next start finds neither the files nor the account that the server holds the change under.
    if (platform::IsDataFolderLost()) return true;
    const Outbox& outbox = Outbox::Get();
    return !outbox.IsEmpty() && !outbox.IsOnDisk();
}

// Closing the window with unkept changes asks first; closing it again while it asks quits.
bool MayClose() {
    struct Asking {
        bool is_asking = false;
    };
    bool& is_asking = PerRun<Asking>().is_asking;
    if (is_asking || !IsAnyChangeUnkept()) return true;
    is_asking = true;
    DialogControl::Instance().ShowCustomDilaog("存档失败，退出将丢失未保存的进度。仍要退出？", "提示",
                                               DialogResult::ConfirmAndCancel, Application::Quit,
                                               [] { PerRun<Asking>().is_asking = false; });
    return false;
}

}  // namespace

void RegisterData() {
    Seams& seams = Seams::Get();
    seams.save_stores = [] { UserDataRoot::Instance().SaveAllData(); };
    seams.device_id_arrived = [](const std::string& id) { LocalProfile().SetDeviceID(id); };
    seams.video_watched = [] {
        ++LocalProfile().LookAdsTime;
        UserDataRoot::Instance().GetUserData().SaveInfos();
        ServerDataRoot::Instance().GetUserData().SaveData();
    };
    seams.root_services.push_back([](SceneObject& root) { root.AddChild("Outbox").Add<OutboxCourier>(); });
    seams.root_services.push_back(
        [](SceneObject& root) { root.AddChild("RemadeFolder").Add<RemadeFolderSaver>(); });
    Application::SetCloseCheck(MayClose);
}

}  // namespace spinwright
