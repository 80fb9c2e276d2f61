#pragma once

#include "data/tables/static_table.h"
#include "framework/core/singleton.h"

// `GetAllInfos` loads a table's usual ids and returns its whole cache, by ascending id. That also holds
// any other row that was asked for earlier in the scene.
namespace spinwright {

struct GyroSkinBaseData : StaticTable<GyroSkinBaseInfo> {
    GyroSkinBaseData();
    // Does not load the limited skins.
    const Rows& GetAllInfos();
};

struct CutBaseData : StaticTable<CutBaseInfo> {
    CutBaseData();
    std::shared_ptr<CutBaseInfo> GetInfosById(int id) { return GetInfoById(id); }
};

struct GyroBaseData : StaticTable<GyroBaseInfo> {
    GyroBaseData();
};

struct GyroDesignBaseData : StaticTable<GyroDesignBaseInfo> {
    GyroDesignBaseData();
    // Loads the limited designs too.
    const Rows& GetAllInfos();
};

struct TreasureBoxBaseData : StaticTable<TreasureBoxBaseInfo> {
    TreasureBoxBaseData();
    const Rows& GetAllInfos();
};

struct GlueBaseData : StaticTable<GlueBaseInfo> {
    GlueBaseData();
};

// A row's id is its grade.
struct RankBaseData : StaticTable<RankBaseInfo> {
    RankBaseData();
    const Rows& GetAllInfos();
};

struct TaskData : StaticTable<TaskInfo> {
    TaskData();
    std::shared_ptr<TaskInfo> GetInfosById(int id) { return GetInfoById(id); }
};

// Owns the eight tables of fixed game data.
class StaticDataRoot : public Singleton<StaticDataRoot> {
public:
    GyroSkinBaseData& GetGyroSkinData() { return _mGyroSkinBaseData; }
    CutBaseData& GetCutData() { return _mCutBaseData; }
    GyroBaseData& GetGyroData() { return _mGyroBaseData; }
    GyroDesignBaseData& GetGyroDesginData() { return _mGyroDesignBaseData; }
    TreasureBoxBaseData& GetTreasureBoxData() { return _mTreasureBoxBaseData; }
    GlueBaseData& GetGlueBaseData() { return _mGlueBaseData; }
    RankBaseData& GetRankBaseData() { return _mRankBaseData; }
    TaskData& GetTaskData() { return _mTaskData; }

    // Empties every cache. Each scene switch does this.
    void ReleaseAll();

private:
    GyroSkinBaseData _mGyroSkinBaseData;
    CutBaseData _mCutBaseData;
    GyroBaseData _mGyroBaseData;
    GyroDesignBaseData _mGyroDesignBaseData;
    TreasureBoxBaseData _mTreasureBoxBaseData;
    GlueBaseData _mGlueBaseData;
    RankBaseData _mRankBaseData;
    TaskData _mTaskData;
};

namespace CommonTool {

// The grade, from 1 to 6, that a ladder score has reached.
int GetGradeByScore(int score);

}  // namespace CommonTool
}  // namespace spinwright
