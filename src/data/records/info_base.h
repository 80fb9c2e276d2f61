#pragma once

#include <memory>
#include <vector>

#include "platform/records/record.h"

namespace spinwright {

// Base of the records that the player has a list of.
struct InfoBase : platform::Record {
    explicit InfoBase(int id = 0) : ID(id) {}
    void ListFields(platform::FieldList& fields) override { fields.Add("ID", ID); }

    int ID;
};

// Base of the holders in which such a list is saved and sent.
template <class T>
struct InfoList : platform::Record {
    using Info = T;

    // The first entry with that id, or null.
    std::shared_ptr<T> Find(int id) const {
        for (const auto& info : InfosList) {
            if (info->ID == id) return info;
        }
        return nullptr;
    }
    void ListFields(platform::FieldList& fields) override { fields.Add("InfosList", InfosList); }

    std::vector<std::shared_ptr<T>> InfosList;
};

}  // namespace spinwright
