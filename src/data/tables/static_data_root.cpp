/*
 * Sets up the tables of fixed game data and loads their usual id ranges. Each constructor gives
 * its table a folder and a file head, to which the id is added to name a row, as in
 * GyroSkinInfo_3. The GetAllInfos methods fill the cache through LoadRange, and the grade lookup
 * reads the rank rows through the same cache.
 */
#include "data/tables/static_data_root.h"

#include "framework/constants/assets_path.h"
#include "framework/shell/game_data.h"

namespace spinwright {

using AllEnum::PropType;
namespace Path = AssetsPath::ResPath;

GyroSkinBaseData::GyroSkinBaseData()
    : StaticTable(Path::GYRO_SKIN_DATA_JSON, "GyroSkinInfo_", " 材质信息", PropType::Skin) {}
CutBaseData::CutBaseData() : StaticTable(Path::GYRO_CUT_DATA_JSON, "CutInfo_") {}
GyroBaseData::GyroBaseData() : StaticTable(Path::ENEMY_GYRO_DATA_JSON, "GyroInfo_") {}
// The head must match the packaged resource names letter for letter, its spelling included.
GyroDesignBaseData::GyroDesignBaseData()
    : StaticTable(Path::GYRO_DESGIN_DATA_JSON, "GyroDesginInfo_", " 图纸信息", PropType::Design) {}
TreasureBoxBaseData::TreasureBoxBaseData()
    : StaticTable(Path::TREASURE_BOX_DATA_JSON, "TreasureBoxBaseInfo_", " 材质信息") {}
GlueBaseData::GlueBaseData()
    : StaticTable(Path::GLUE_DATA_JSON, "GyroSkinInfo_", " 材质信息", PropType::Glue) {}
RankBaseData::RankBaseData() : StaticTable(Path::RANK_DATA_JSON, "RankInfo_", " 排位等级信息") {}
TaskData::TaskData() : StaticTable(Path::TASK_DATA_JSON, "TaskInfo_") {}

const GyroSkinBaseData::Rows& GyroSkinBaseData::GetAllInfos() {
    return LoadRange(1, GameData::UsualSkinCount);
}

const GyroDesignBaseData::Rows& GyroDesignBaseData::GetAllInfos() {
    // The result can be dropped, because the next call returns the same cache with these rows in
    // it.
    LoadRange(1, GameData::UsualDesignCount);
    return LoadRange(GameData::LimitOrginID + 1, GameData::LimitOrginID + GameData::LimitDesignCount);
}

const TreasureBoxBaseData::Rows& TreasureBoxBaseData::GetAllInfos() {
    return LoadRange(1, static_cast<int>(AllEnum::TreasureBoxType::Legend));
}

const RankBaseData::Rows& RankBaseData::GetAllInfos() {
    return LoadRange(1, GameData::RankInfo);
}

// The tables themselves remain and fill again on the next lookup. A new table needs its own line
// here.
void StaticDataRoot::ReleaseAll() {
    _mGyroSkinBaseData.Release();
    _mCutBaseData.Release();
    _mGyroBaseData.Release();
    _mGyroDesignBaseData.Release();
    _mTreasureBoxBaseData.Release();
    _mGlueBaseData.Release();
    _mRankBaseData.Release();
    _mTaskData.Release();
}

int CommonTool::GetGradeByScore(int score) {
    RankBaseData& ranks = StaticDataRoot::Instance().GetRankBaseData();
    // Relies on thresholds that rise with the grade. If grade 2 starts at 100 and grade 3 at 200,
    // a score of 150 passes the first test and stops at grade 2, while 200 goes on to grade 3.
    // Grade 1's own threshold is not read, so any score below grade 2 gives 1.
    for (int grade = 1; grade < GameData::RankInfo; ++grade) {
        const auto next = ranks.GetInfoById(grade + 1);
        // A missing row ends the climb at the grade reached so far.
        if (!next || score < next->Score) return grade;
    }
    return GameData::RankInfo;
}

}  // namespace spinwright
