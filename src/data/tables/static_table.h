#pragma once

#include <map>
#include <memory>
#include <string>

#include "data/tables/rows.h"

namespace spinwright {

// A table whose rows are packaged JSON resources, one for each id, read on first use and then cached.
template <class Row>
class StaticTable {
public:
    using Rows = std::map<int, std::shared_ptr<Row>>;

    // The row, which is shared with every other caller, or null.
    std::shared_ptr<Row> GetInfoById(int id);
    // Reads the resource, past the cache.
    std::shared_ptr<Row> ReadInfoById(int id) const;
    // Whether there is such a row. This neither logs nor touches the cache, so it suits ids from outside.
    bool HasRow(int id) const;
    // An aid for authors: writes the row's JSON to the table's folder.
    void SaveInfo(const std::shared_ptr<Row>& row) const;
    // Rows that were handed out stay valid.
    void Release() { mInfosDict.clear(); }

    // A row that could not be read is cached as null.
    Rows mInfosDict;

protected:
    // `subject` ends the log line of a cache hit. A `kind` is stamped on each freshly read prop row.
    StaticTable(const char* folder, const char* file_head, const char* subject = "",
                AllEnum::PropType kind = AllEnum::PropType::Null)
        : folder_(folder), fileHead(file_head), subject_(subject), kind_(kind) {}

    // Looks up every id from `first` to `last`, and returns the whole cache.
    const Rows& LoadRange(int first, int last);

private:
    std::string NameOfRow(int id) const { return fileHead + std::to_string(id); }

    std::string folder_;
    std::string fileHead;
    std::string subject_;
    AllEnum::PropType kind_;
};

}  // namespace spinwright
