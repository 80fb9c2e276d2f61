#include "data/stores/user_data_root.h"

namespace spinwright {

template <class Visit>
void UserDataRoot::ForEachStore(Visit visit) {
    const auto each = [&](auto&... stores) { (visit(stores), ...); };
    each(profile_, gyros_, designs_, skins_, boxes_, shop_, glue_, sign_in_, battles_, claims_);
}

void UserDataRoot::SaveAllData() {
    ForEachStore([](auto& store) { store.SaveInfos(); });
}

void UserDataRoot::ReloadAllData() {
    ForEachStore([](auto& store) {
        store.Forget();
        store.GetInfo();
    });
}

}  // namespace spinwright
