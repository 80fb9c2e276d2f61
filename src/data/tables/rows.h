#pragma once

#include <string>
#include <vector>

#include "data/tables/gyro_attribute.h"

// The rows of the static tables. A value derived from a text throws when the text names no enumerator.
namespace spinwright {

// Something that the player can own. A bare one of kind Gold stands for `Count` coins.
struct PropInfoBase : platform::Record {
    AllEnum::RarityType RarityType() const { return static_cast<AllEnum::RarityType>(RarityInt); }
    void ListFields(platform::FieldList& fields) override;

    AllEnum::PropType type = AllEnum::PropType::Null;
    int ID = 0;
    std::string Name;
    std::string Introduce;
    int Count = 0;
    int RarityInt = 0;
};

// A material that a part can be carved from.
struct GyroSkinBaseInfo : PropInfoBase {
    AllEnum::MatType MatType() const { return ParseName<AllEnum::MatType>(MatTypeString); }
    void ListFields(platform::FieldList& fields) override;

    // The name of the skin's material resource.
    std::string ResName;
    std::string MatTypeString;
    int GoldPrice = 0;
    int DiamondPrice = 0;
    float Durability = 0;
    GyroAttribute attribute;
};

// The outline that a part is carved and scored against.
struct GyroDesignBaseInfo : PropInfoBase {
    AllEnum::GyroDesignType DesignType() const {
        return ParseName<AllEnum::GyroDesignType>(designTypeString);
    }
    void ListFields(platform::FieldList& fields) override;

    std::string designTypeString;
    std::string SuitName;
    // The text of a PartProfile.
    std::string ComJson;
    int GoldPrice = 0;
    int DiamondPrice = 0;
    float Durability = 0;
    GyroAttribute attribute;
};

struct GlueBaseInfo : PropInfoBase {
    void ListFields(platform::FieldList& fields) override;

    std::string PropTypeString;
    int GoldPrice = 0;
    int DiamondPrice = 0;
    // The durability that one glue restores.
    int FixValue = 0;
};

// A blade.
struct CutBaseInfo : platform::Record {
    CutBaseInfo() = default;
    CutBaseInfo(int id, std::string name) : ID(id), Name(std::move(name)) {}
    void ListFields(platform::FieldList& fields) override;

    int ID = 0;
    std::string Name;
    std::string Introduce;
};

// One part of an enemy gyro.
struct GyroComBaseInfo : platform::Record {
    void ListFields(platform::FieldList& fields) override;

    std::string comJson;
    int skinID = 0;
    int DesignID = 0;
    GyroAttribute attribute;
};

// An enemy gyro.
struct GyroBaseInfo : platform::Record {
    void ListFields(platform::FieldList& fields) override;

    AllEnum::GyroType type = AllEnum::GyroType::Enemy;
    int ID = 0;
    std::string Name;
    std::string Introduce;
    // The up, centre and down parts.
    GyroComBaseInfo ComBaseInfo1, ComBaseInfo2, ComBaseInfo3;
    float Durability = 0;
    // Already scaled by the gyro's completion, unlike those of its parts.
    GyroAttribute attribute;
};

// A grade of the ladder.
struct RankBaseInfo : platform::Record {
    void ListFields(platform::FieldList& fields) override;

    int Grade = 0;
    std::string TitleName;
    // The ladder score from which the grade starts.
    int Score = 0;
    std::string Introduce;
};

// A season task and its reward.
struct TaskInfo : platform::Record {
    void ListFields(platform::FieldList& fields) override;

    int ID = 0;
    std::string Name;
    std::string Condition;
    int ReachValue = 0;
    AllEnum::PropType type = AllEnum::PropType::Null;
    int PropID = 0;
    int PropCount = 0;
};

// A kind of treasure box.
struct TreasureBoxBaseInfo : platform::Record {
    AllEnum::TreasureBoxType BoxType() const { return ParseName<AllEnum::TreasureBoxType>(typeString); }
    void ListFields(platform::FieldList& fields) override;

    int ID = 0;
    std::string Name;
    std::string Introduce;
    std::string typeString;
    // The seconds until a new box unlocks.
    float LockTime = 0;
    // The weights of the rarities S, A, B and C.
    std::vector<float> Probability;
    // The least gold, and the limit that the gold stays below.
    std::vector<int> Golds;
};

}  // namespace spinwright
