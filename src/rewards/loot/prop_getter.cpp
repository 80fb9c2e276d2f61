/*
 * Draws random designs and skins. GetRarityByProb turns a set of chances into a rarity, and Pick
 * then takes a row from that rarity's bucket, each row being equally likely. The two pools differ
 * when a bucket is empty: the design pool gives null, the skin pool tries other rarities. A draw
 * changes no pool, so whoever grants a design has to call RemoveDesignToCacheList, or it can be
 * drawn again until a reset finds it owned.
 */
#include "rewards/loot/prop_getter.h"

#include "data/stores/user_data_root.h"
#include "data/tables/static_data_root.h"
#include "framework/shell/game_data.h"

namespace spinwright {

using AllEnum::RarityType;
using enum AllEnum::RarityType;

template <class Row>
void HandOutPool<Row>::Fill(const std::map<int, std::shared_ptr<Row>>& rows, bool (*is_left_out)(int id)) {
    // All four buckets exist from here on, even when they stay empty, so a null from GetDictByType
    // means a value that is no rarity. The assignment also drops the rows of an earlier fill.
    buckets_ = {{Grade_C, {}}, {Grade_B, {}}, {Grade_A, {}}, {Grade_S, {}}};
    for (const auto& [id, row] : rows) {
        if (!row || is_left_out(id)) continue;
        if (Bucket* bucket = GetDictByType(row->RarityType())) bucket->push_back(row);
    }
}

template <class Row>
std::shared_ptr<Row> HandOutPool<Row>::Pick(RarityType rarity) {
    const Bucket* bucket = GetDictByType(rarity);
    if (!bucket || bucket->empty()) return nullptr;
    // Range leaves out its upper bound: with 5 rows the index is 0 to 4.
    return (*bucket)[Random::Range(0, static_cast<int>(bucket->size()))];
}

void DesignGetter::ResetHandOutPool() {
    Fill(StaticDataRoot::Instance().GetGyroDesginData().GetAllInfos(), [](int id) {
        return id >= GameData::LimitOrginID ||
               UserDataRoot::Instance().GetUserGyroDesignData().GetInfos()->Find(id);
    });
}

std::shared_ptr<GyroDesignBaseInfo> DesignGetter::GetSingleDesing(const PropProbability& chances) {
    const RarityType rarity = PropGetter::GetRarityByProb(chances);
    const auto row = Pick(rarity);
    if (row) Log::Info("获取{0} 等级 Design道具 :{1}", NameOf(rarity), row->Name);
    return row;
}

void DesignGetter::RemoveToList(const GyroDesignBaseInfo& row) {
    if (Bucket* bucket = GetDictByType(row.RarityType())) {
        // The ID is copied into the lambda because row may refer to an object held by this bucket,
        // whose pointers move while erasing.
        std::erase_if(*bucket, [id = row.ID](const auto& held) { return held->ID == id; });
    }
}

SkinGetter::SkinGetter() {
    Fill(StaticDataRoot::Instance().GetGyroSkinData().GetAllInfos(),
         [](int id) { return id == UserGyroSkinInfo::kDefaultId || id > GameData::LimitOrginID; });
}

std::shared_ptr<GyroSkinBaseInfo> SkinGetter::GetSingleSkin(const PropProbability& chances) {
    const int rolled = static_cast<int>(PropGetter::GetRarityByProb(chances));
    // Needs rarities with consecutive values. If A is rolled and empty, B is tried, then S, then
    // C. Steps that leave the range find no bucket and are skipped.
    for (const int step : {0, -1, 1, -2, 2, -3, 3}) {
        const auto row = Pick(static_cast<RarityType>(rolled + step));
        if (!row) continue;
        Log::Info("获取{0} 等级Skin 道具 :{1}", NameOf(row->RarityType()), row->Name);
        return row;
    }
    throw std::logic_error("the skin table has no skin to hand out");
}

bool SkinGetter::IsHaveProp(int id) {
    return UserDataRoot::Instance().GetUserGyroSkinData().GetInfos()->Find(id) != nullptr;
}

PropProbability PropGetter::CreatePropProbability(const std::vector<float>& weights) {
    return {weights.at(0), weights.at(1), weights.at(2), weights.at(3)};
}

RarityType PropGetter::GetRarityByProb(const PropProbability& chances) {
    return chances.RarityOf(Random::Value());
}

void PropGetter::RarityTest(int count, const PropProbability& chances) {
    std::map<RarityType, int> tally;
    for (int i = 0; i < count; ++i) ++tally[GetRarityByProb(chances)];
    Log::Info("随机获得 S {0} 个 ,A {1} 个 ,B {2} 个 ,C {3} 个 ", tally[Grade_S], tally[Grade_A],
              tally[Grade_B], tally[Grade_C]);
}

namespace {

template <class Bucket>
std::optional<Bucket> NothingIfEmpty(Bucket drawn) {
    return drawn.empty() ? std::nullopt : std::optional(std::move(drawn));
}

}  // namespace

std::optional<DesignGetter::Bucket> PropGetter::GetGroupDesigns(int count, const PropProbability& chances) {
    DesignGetter::Bucket drawn;
    for (int i = 0; i < count; ++i) {
        // A miss is not rolled again, so the group can be smaller than count.
        if (auto row = GetDesign(chances)) drawn.push_back(std::move(row));
    }
    return NothingIfEmpty(std::move(drawn));
}

std::optional<SkinGetter::Bucket> PropGetter::GetGroupSkins(int count, const PropProbability& chances) {
    SkinGetter::Bucket drawn;
    // Needs no null check, since GetSkin throws when it has nothing to give.
    for (int i = 0; i < count; ++i) drawn.push_back(GetSkin(chances));
    return NothingIfEmpty(std::move(drawn));
}

}  // namespace spinwright
