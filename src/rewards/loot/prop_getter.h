#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "data/tables/rows.h"
#include "framework/core/singleton.h"
#include "rewards/loot/probability.h"

namespace spinwright {

// The rows that can be handed out, in a bucket for each rarity. A drawn row stays in its bucket.
template <class Row>
class HandOutPool {
public:
    using Bucket = std::vector<std::shared_ptr<Row>>;

    // Null for a value that is no rarity.
    Bucket* GetDictByType(AllEnum::RarityType rarity) {
        const auto found = buckets_.find(rarity);
        return found == buckets_.end() ? nullptr : &found->second;
    }

protected:
    void Fill(const std::map<int, std::shared_ptr<Row>>& rows, bool (*is_left_out)(int id));
    // Null when that bucket is empty.
    std::shared_ptr<Row> Pick(AllEnum::RarityType rarity);

private:
    std::map<AllEnum::RarityType, Bucket> buckets_;
};

// The ordinary designs that the player lacked when the pool was last built.
class DesignGetter : public HandOutPool<GyroDesignBaseInfo> {
public:
    DesignGetter() { ResetHandOutPool(); }

    void ResetHandOutPool();
    std::shared_ptr<GyroDesignBaseInfo> GetSingleDesing(const PropProbability& chances);
    void RemoveToList(const GyroDesignBaseInfo& row);
};

// The ordinary skins but the default one, owned or not.
class SkinGetter : public HandOutPool<GyroSkinBaseInfo> {
public:
    SkinGetter();

    // An empty bucket gives way to the nearest rarity, the commoner first.
    std::shared_ptr<GyroSkinBaseInfo> GetSingleSkin(const PropProbability& chances);
    // Whether the player owns the skin.
    static bool IsHaveProp(int id);
};

// The one source of loot, for boxes, the shop and the sign-in.
class PropGetter : public Singleton<PropGetter> {
public:
    // From the relative weights of S, A, B and C.
    static PropProbability CreatePropProbability(float s, float a, float b, float c) { return {s, a, b, c}; }
    // From a box row's four weights; throws for fewer.
    static PropProbability CreatePropProbability(const std::vector<float>& weights);
    static AllEnum::RarityType GetRarityByProb(const PropProbability& chances);
    // Rolls that often and logs the tallies.
    static void RarityTest(int count, const PropProbability& chances);

    // Null when no design of the rolled rarity is left.
    std::shared_ptr<GyroDesignBaseInfo> GetDesign(const PropProbability& chances) {
        return designs_.GetSingleDesing(chances);
    }
    // Keeps the design from being drawn until the next reset.
    void RemoveDesignToCacheList(const GyroDesignBaseInfo& row) { designs_.RemoveToList(row); }
    void ResetDesignHandOutPool() { designs_.ResetHandOutPool(); }
    std::shared_ptr<GyroSkinBaseInfo> GetSkin(const PropProbability& chances) {
        return skins_.GetSingleSkin(chances);
    }

    // What that many single draws give, so a row may come twice; nothing when they give no row.
    std::optional<DesignGetter::Bucket> GetGroupDesigns(int count, const PropProbability& chances);
    std::optional<SkinGetter::Bucket> GetGroupSkins(int count, const PropProbability& chances);

private:
    DesignGetter designs_;
    SkinGetter skins_;
};

}  // namespace spinwright
