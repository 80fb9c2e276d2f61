#include "data/stores/incoming_records.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "data/tables/static_data_root.h"
#include "platform/log.h"

namespace spinwright {
namespace {

constexpr int kDaysInWeek = 7;
// A longer list is damage: no grant gives a box past kMostHeldBoxes, and the server keeps no value as long
// as 10,000 records, so that every login that had to upload one would fail.
constexpr std::size_t kMostBattleRecords = 500;

StaticDataRoot& Tables() {
    return StaticDataRoot::Instance();
}

// Leaves out the entries that are null, that `is_sound` refuses, or whose id an earlier entry has.
template <class List, class Sound>
void DropUnsound(List& list, Sound is_sound) {
    std::set<int> seen;
    std::erase_if(list.InfosList, [&](const auto& entry) {
        if (entry && is_sound(*entry) && seen.insert(entry->ID).second) return false;
        Log::Warning("{} {} is not sound, or doubled, and is left out", TypeName(typeid(List)),
                     entry ? entry->ID : 0);
        return true;
    });
}

template <class List>
void SortById(List& list) {
    std::ranges::stable_sort(list.InfosList, {}, [](const auto& entry) { return entry->ID; });
}

int Clamped(int value, int least, int most) {
    return std::clamp(value, least, most);
}

// Also the fallback for a value that is not finite.
float Clamped(float value, float least, float most, float fallback) {
    return std::isfinite(value) ? std::clamp(value, least, most) : fallback;
}

// No text of a record is anywhere near this long in play: a nickname has seven characters, a date
// nineteen. Longer ones would make the record too long for the server to keep, and so fail every upload.
constexpr std::size_t kLongestText = 256;

void Bound(std::string& text, std::string_view field) {
    if (text.size() <= kLongestText) return;
    Log::Warning("A {} of {} bytes is too long, and is left empty", field, text.size());
    text.clear();
}

template <class Row, class Table>
std::shared_ptr<Row> RowOf(Table& table, const std::shared_ptr<Row>& held) {
    return held && table.HasRow(held->ID) ? table.GetInfoById(held->ID) : nullptr;
}

}  // namespace

void MendIncoming(UserInfo& profile) {
    for (int* count : {&profile.CanOpenBoxAmount, &profile.LookAdsTime, &profile.MeleeVictory,
                       &profile.MeleeDefeat, &profile.GameTimeDay})
        *count = Clamped(*count, 0, kMostOfAnything);
    profile.SetCurGold(Clamped(profile.CurGold(), 0, kMostOfAnything));
    for (auto [text, field] : {std::pair{&profile.NickName, "nickname"},
                               {&profile.HeadIconId, "head icon"},
                               {&profile.FightManifesto, "fight manifesto"},
                               {&profile.CreateDate, "date"},
                               {&profile.LastLoginDate, "date"},
                               {&profile.LastLeaveDate, "date"},
                               {&profile.GameVersion, "version"},
                               {&profile.UserOrigin, "origin"},
                               {&profile.MobileType, "device type"},
                               {&profile.Platform, "platform"},
                               {&profile.IPv4, "address"},
                               {&profile.IPv6, "address"}})
        Bound(*text, field);
    if (profile.Language != AllEnum::LanuageType::English) profile.Language = AllEnum::LanuageType::Chinese;
}

void MendIncoming(UserSignInInfo& calendar) {
    calendar.WeeksOrders = Clamped(calendar.WeeksOrders, 0, kMostOfAnything);
    calendar.currentDay = Clamped(calendar.currentDay, 1, kDaysInWeek + 1);
    if (calendar.giftInfos.empty()) return;

    bool sound = calendar.giftInfos.size() == kDaysInWeek;
    for (int day = 1; sound && day <= kDaysInWeek; ++day) {
        GiftInfo* gift = calendar.giftInfos[day - 1].get();
        sound = gift && gift->Day == day && gift->Count >= 1 && gift->Count <= kMostOfAnything;
        if (!sound) break;
        using AllEnum::GiftType;
        if (gift->type == GiftType::Skin) {
            sound = (gift->skinInfo = RowOf(Tables().GetGyroSkinData(), gift->skinInfo)) != nullptr;
        } else if (gift->type == GiftType::Design) {
            sound = (gift->designInfo = RowOf(Tables().GetGyroDesginData(), gift->designInfo)) != nullptr;
        } else {
            sound = gift->type == GiftType::Gold && gift->Gold >= 0 && gift->Gold <= kMostOfAnything;
        }
    }
    if (sound) return;
    // The calendar starts a new week of gifts when it finds none.
    Log::Warning("The sign-in calendar's week is not sound, and a new one is drawn");
    calendar.giftInfos.clear();
    calendar.LastSignInDate.clear();
}

void MendIncoming(UserDefineInfo&) {}

void MendIncoming(UserGyroAllInfos& gyros) {
    DropUnsound(gyros, [](UserGyroInfo& gyro) {
        if (gyro.ID == UserInfo::kNoGyro || gyro.type != AllEnum::GyroType::Player || !gyro.IsSound())
            return false;
        gyro.ForgetCaches();
        Bound(gyro.Name, "gyro's name");
        Bound(gyro.Introduce, "gyro's description");
        return true;
    });
    SortById(gyros);
}

void MendIncoming(UserGyroDesignAllInfos& designs) {
    DropUnsound(designs, [](UserGyroDesignInfo& design) {
        design.ForgetRow();
        return Tables().GetGyroDesginData().HasRow(design.ID);
    });
    SortById(designs);
}

void MendIncoming(UserGyroSkinAllInfos& skins) {
    DropUnsound(skins, [](UserGyroSkinInfo& skin) {
        if (!Tables().GetGyroSkinData().HasRow(skin.ID)) return false;
        skin.ForgetRow();
        // The default skin is never used up, and counts as unlimited whatever it says.
        if (skin.ID == UserGyroSkinInfo::kDefaultId && skin.Count < 1)
            skin.Count = UserGyroSkinInfo::kUnlimited;
        skin.Count =
            skin.Count == UserGyroSkinInfo::kUnlimited ? skin.Count : Clamped(skin.Count, 0, kMostOfAnything);
        return skin.Count != 0;
    });
    SortById(skins);
}

void MendIncoming(UserGlueAllInfos& glue) {
    DropUnsound(glue, [](UserGlueInfo& held) {
        const auto row = Tables().GetGlueBaseData().HasRow(held.ID)
                             ? Tables().GetGlueBaseData().GetInfoById(held.ID)
                             : nullptr;
        if (!row || held.Count < 1) return false;
        // The rest of the record is a copy of its row, which is the one to trust.
        const int count = std::min(held.Count, kMostOfAnything);
        held = UserGlueInfo(*row);
        held.Count = count;
        return true;
    });
    SortById(glue);
}

void MendIncoming(UserTreasureBoxInfos& boxes) {
    // Several boxes share the id of their kind, so only null and rowless ones go.
    std::erase_if(boxes.InfosList, [](const std::shared_ptr<UserTreasureBoxInfo>& box) {
        const auto row = box && Tables().GetTreasureBoxData().HasRow(box->ID)
                             ? Tables().GetTreasureBoxData().GetInfoById(box->ID)
                             : nullptr;
        if (!row) {
            Log::Warning("The box {} has no row in the tables and is left out", box ? box->ID : 0);
            return true;
        }
        box->ForgetRow();
        box->TotalLockTime = Clamped(box->TotalLockTime, 0, row->LockTime, row->LockTime);
        box->LockTime = Clamped(box->LockTime, 0, box->TotalLockTime, box->TotalLockTime);
        return false;
    });
    if (boxes.InfosList.size() > kMostHeldBoxes) {
        Log::Warning("{} boxes are held, and the last {} are left out", boxes.InfosList.size(),
                     boxes.InfosList.size() - kMostHeldBoxes);
        boxes.InfosList.resize(kMostHeldBoxes);
    }
}

void MendIncoming(UserShopAllInfos& shop) {
    // An offer keeps only its kind and id: the price and the goods come from the tables, whose rows carry
    // their kind.
    using AllEnum::PropType;
    std::erase_if(shop.InfosList, [](const std::shared_ptr<UserShopInfo>& offer) {
        std::shared_ptr<PropInfoBase> row;
        if (const PropInfoBase* held = offer ? offer->propInfoBase.get() : nullptr) {
            if (held->type == PropType::Skin && Tables().GetGyroSkinData().HasRow(held->ID)) {
                row = Tables().GetGyroSkinData().GetInfoById(held->ID);
            } else if (held->type == PropType::Design && Tables().GetGyroDesginData().HasRow(held->ID)) {
                row = Tables().GetGyroDesginData().GetInfoById(held->ID);
            } else if (held->type == PropType::Glue && Tables().GetGlueBaseData().HasRow(held->ID)) {
                row = Tables().GetGlueBaseData().GetInfoById(held->ID);
            }
        }
        if (!row) {
            Log::Warning("A shop offer names nothing that the tables have, and is left out");
            return true;
        }
        offer->propInfoBase = std::move(row);
        return false;
    });
}

void MendIncoming(UserBattleRecordAllInfos& battles) {
    std::erase_if(battles.InfosList, [](const std::shared_ptr<UserBattleRecordInfo>& record) {
        if (!record) {
            Log::Warning("A battle record is null and is left out");
            return true;
        }
        Bound(record->Time, "battle's time");
        Bound(record->E_Name, "opponent's nickname");
        return false;
    });
    // The oldest go first, as when a record is added.
    if (const std::size_t size = battles.InfosList.size(); size > kMostBattleRecords) {
        Log::Warning("{} battle records are held, and the oldest {} are left out", size,
                     size - kMostBattleRecords);
        battles.InfosList.erase(battles.InfosList.begin(), battles.InfosList.end() - kMostBattleRecords);
    }
}

}  // namespace spinwright
