#pragma once

#include "engine/scene/component.h"

namespace spinwright {

// Saves every record that the game holds, and the outbox, into a data folder that has been deleted under
// the game and made again since the last call, as the files would otherwise hold only what is saved after.
void SaveIntoRemadeFolder();
// Looks at the data folder now rather than at the device's next look, which may be a second away, makes it
// again where it has been deleted, and saves into it. Closing the window and every quit do this first.
void LookAtDataFolder();

// Calls SaveIntoRemadeFolder once a frame. It lives on the persistent root.
class RemadeFolderSaver : public Component {
protected:
    void OnFrame() override { SaveIntoRemadeFolder(); }
};

}  // namespace spinwright
