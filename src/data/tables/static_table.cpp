/*
 * Looks rows up by id, first in the cache and then in the packaged JSON. GetInfoById fills the
 * cache, LoadRange calls it for a run of ids, and ReadInfoById does the reading without caching.
 */
#include "data/tables/static_table.h"

#include "engine/resources/resources.h"
#include "framework/files/data_loader.h"

namespace spinwright {

template <class Row>
std::shared_ptr<Row> StaticTable<Row>::GetInfoById(int id) {
    if (const auto cached = mInfosDict.find(id); cached != mInfosDict.end()) {
        Log::Info("从缓存中读取:{}{}", NameOfRow(id), subject_);
        return cached->second;
    }
    const auto row = ReadInfoById(id);
    // Decided at compile time, since other rows may have no `type` or one of a different
    // enumeration.
    if constexpr (std::is_base_of_v<PropInfoBase, Row>) {
        if (row) row->type = kind_;
    }
    // Null is stored too, so a failed row is not read again until Release.
    return mInfosDict[id] = row;
}

template <class Row>
std::shared_ptr<Row> StaticTable<Row>::ReadInfoById(int id) const {
    try {
        return DataLoader::Instance().Load<Row>(folder_, NameOfRow(id), AllEnum::SerializaedType::Json, true);
    } catch (const platform::FormatError& error) {
        Log::Error("[Json反序列化失败][TYPE]:{}  [Path]:{}/{} {}", TypeName(typeid(Row)), folder_,
                   NameOfRow(id), error.what());
        return nullptr;
    }
}

template <class Row>
bool StaticTable<Row>::HasRow(int id) const {
    // Tests presence only: GetInfoById can still give null for a row whose text is malformed.
    return Resources::Find<Resources::JsonText>(folder_ + "/" + NameOfRow(id)) != nullptr;
}

template <class Row>
void StaticTable<Row>::SaveInfo(const std::shared_ptr<Row>& row) const {
    if (!row) return;
    int id = 0;
    if constexpr (std::is_same_v<Row, RankBaseInfo>) {
        id = row->Grade;
    } else {
        id = row->ID;
    }
    DataLoader::Instance().Save(*row, folder_, NameOfRow(id), AllEnum::SerializaedType::Json);
}

template <class Row>
const typename StaticTable<Row>::Rows& StaticTable<Row>::LoadRange(int first, int last) {
    for (int id = first; id <= last; ++id) GetInfoById(id);
    // May contain null rows, which callers have to skip.
    return mInfosDict;
}

// The member templates are defined in this source file, so a new row type needs its line here to
// link.
template class StaticTable<GyroSkinBaseInfo>;
template class StaticTable<CutBaseInfo>;
template class StaticTable<GyroBaseInfo>;
template class StaticTable<GyroDesignBaseInfo>;
template class StaticTable<TreasureBoxBaseInfo>;
template class StaticTable<GlueBaseInfo>;
template class StaticTable<RankBaseInfo>;
template class StaticTable<TaskInfo>;

}  // namespace spinwright
