#include "data/stores/user_data_root.h"

namespace spinwright {

void UserDataRoot::SaveAllData() {
    profile_.SaveInfos();
    gyros_.SaveInfos();
    designs_.SaveInfos();
    skins_.SaveInfos();
    boxes_.SaveInfos();
    shop_.SaveInfos();
    glue_.SaveInfos();
    sign_in_.SaveInfos();
    battles_.SaveInfos();
    claims_.SaveInfos();
}

}  // namespace spinwright
