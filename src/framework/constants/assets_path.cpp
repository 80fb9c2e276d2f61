/*
 * Builds file locations by appending text to the platform's resource or data folder. The folder is
 * asked for anew on each call and nothing is cached, created or checked here, so a returned path
 * may not exist yet.
 */
#include "framework/constants/assets_path.h"

#include "platform/device.h"

namespace spinwright::AssetsPath {

std::string PathTool::GetDataPath(const std::string& path, AllEnum::PathType type) {
    switch (type) {
        case AllEnum::PathType::Resources: return platform::ResourceFolder().string() + "/" + path;
        // The path must start with "/": "/a.txt" lands inside the data folder, while "a.txt" would
        // be glued to the folder's own name.
        case AllEnum::PathType::PersistentData: return platform::DataFolder().string() + path;
        // A desktop build streams from the same folder that it loads from.
        case AllEnum::PathType::StreamingAssets: return platform::ResourceFolder().string() + path;
    }
    // Reached only by a type that matches no case above; the caller then gets an empty string, not
    // an exception.
    return {};
}

std::string PersPath::GYRO_INFO_PERSISTENT_DIR() {
    return platform::DataFolder().string() + "/gyro_info";
}

std::string PersPath::DEBUG_INFOMASION() {
    return platform::DataFolder().string() + "/DebugMessage/DDebug.txt";
}

std::string PersPath::BACK_UP_DATA() {
    return platform::DataFolder().string() + "/BackUpData";
}

std::string PersPath::GAME_DATA() {
    return platform::DataFolder().string() + "/GameData";
}

std::string PersPath::USER_DATA_BYTES_PERS() {
    return platform::DataFolder().string() + "/GameData/UserData";
}

std::string PersPath::USER_GYRO_DATA_BYTES_PERS() {
    return platform::DataFolder().string() + "/GameData/UserData/UserGyroData";
}

std::string PersPath::USER_TREASUREBOX_DATA_BYTES_PERS() {
    return platform::DataFolder().string() + "/GameData/UserData/UserTreasureBoxData";
}

std::string PersPath::USER_USER_SHOP_DATA_BYTES_PERS() {
    return platform::DataFolder().string() + "/GameData/UserData/UserShopData";
}

}  // namespace spinwright::AssetsPath
