/*
 * Ties each kind of player record to the folder its file is kept in, and replaces the shared list
 * handling where gyros, skins, glue and battle records need rules of their own.
 */
#include "data/stores/stores.h"

#include "framework/constants/assets_path.h"
#include "platform/log.h"

namespace spinwright {

namespace Path = AssetsPath::PersPath;

UserData::UserData() : LocalStore(Path::USER_DATA_BYTES_PERS()) {}
UserSignInData::UserSignInData() : LocalStore(Path::USER_DATA_BYTES_PERS()) {}
UserDefineData::UserDefineData() : LocalStore(Path::USER_DATA_BYTES_PERS()) {}
UserGyroData::UserGyroData() : ListStore(Path::USER_GYRO_DATA_BYTES_PERS()) {}
UserGyroDesignData::UserGyroDesignData() : ListStore(Path::USER_GYRO_DATA_BYTES_PERS()) {}
UserGyroSkinData::UserGyroSkinData() : CountedStore(Path::USER_GYRO_DATA_BYTES_PERS()) {}
UserGlueData::UserGlueData() : CountedStore(Path::USER_DATA_BYTES_PERS()) {}
UserTreasureBoxData::UserTreasureBoxData() : ListStore(Path::USER_TREASUREBOX_DATA_BYTES_PERS()) {}
UserShopData::UserShopData() : ListStore(Path::USER_USER_SHOP_DATA_BYTES_PERS()) {}
UserBattleData::UserBattleData() : ListStore(Path::USER_DATA_BYTES_PERS()) {}

// Matches id and type together, so an entry with the right id but another type is passed over.
// kNoGyro skips the search and ends in the warning and null.
UserGyroData::Entry UserGyroData::GetInfoById(int id, AllEnum::GyroType type) const {
    if (held_ && id != UserInfo::kNoGyro) {
        for (const Entry& gyro : held_->InfosList) {
            if (gyro->ID == id && gyro->type == type) return gyro;
        }
    }
    Log::Warning("mUserGyroInfos == null or mUserGyroInfos.InfosList == null");
    return nullptr;
}

bool UserGyroSkinData::AddToList(Entry target, int count) {
    if (target->ID != UserGyroSkinInfo::kDefaultId) return CountedStore::AddToList(std::move(target), count);
    // GetInfos loads the record, so held_ is not null below. The default skin is added at most
    // once and keeps its own Count; the count argument is ignored.
    if (GetInfos()->Find(target->ID)) return false;
    held_->InfosList.push_back(std::move(target));
    return true;
}

void UserGyroSkinData::RemoveToList(const Entry& target) {
    // Counting down would change the kUnlimited marker itself, so the skin would no longer be
    // unlimited.
    if (target->ID == UserGyroSkinInfo::kDefaultId && target->Count == UserGyroSkinInfo::kUnlimited) return;
    CountedStore::RemoveToList(target->ID);
}

// Gives 0 also while the record is not loaded, as Find never reads the file.
int UserGlueData::GetInfoCount(int id) const {
    const Entry glue = Find(id);
    return glue ? glue->Count : 0;
}

bool UserBattleData::AddToList(Entry record) {
    GetInfos()->Add(std::move(record));
    return true;
}

}  // namespace spinwright
