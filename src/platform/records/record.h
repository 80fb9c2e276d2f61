#pragma once

#include <string_view>

#include "platform/records/value_type.h"

namespace spinwright::platform {

class FieldList;

// Something that is saved or sent by the names of its fields. A record lists them once, and that list
// serves reading and writing, as JSON and as binary:
//
//     void UserShopInfo::ListFields(platform::FieldList& fields) {
//         InfoBase::ListFields(fields);
//         fields.Add("Count", Count);
//         fields.Add<GyroSkinBaseInfo, GyroDesignBaseInfo, GlueBaseInfo>("propInfoBase", propInfoBase);
//         fields.AddPrivate("cache", cache_);
//     }
//
// A record needs a default constructor. Saved files hold the name of its class, without the namespace.
class Record {
public:
    virtual ~Record() = default;
    virtual void ListFields(FieldList& fields) = 0;

protected:
    Record() = default;
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;
};

// Reads or writes each field as it is added. A field is a bool, an int, an enumeration of int size, a
// float, a std::string, a std::optional<std::string>, a record, a std::shared_ptr to a record, or a
// std::vector of one of these (but of bools).
class FieldList {
public:
    // Adds a field of both forms. For a pointer, `Derived` names the other classes that may stand behind
    // it. Only the binary form brings them back: JSON does not say what class an object has.
    template <class... Derived, class T>
    void Add(std::string_view name, T& value) {
        Visit(name, {&kValueType<T, Derived...>, &value});
    }

    // Adds a field that JSON leaves out.
    template <class... Derived, class T>
    void AddPrivate(std::string_view name, T& value) {
        if (!IsJson()) Add<Derived...>(name, value);
    }

    // These serve a field that travels differently from how it is held: add a local variable in its
    // place, and store that afterwards if IsReading. A record must not change while it is written.
    bool IsJson() const { return form_ == Form::Json; }
    bool IsReading() const { return direction_ == Direction::Read; }

protected:
    enum class Form { Json, Binary };
    enum class Direction { Read, Write };

    FieldList(Form form, Direction direction) : form_(form), direction_(direction) {}
    ~FieldList() = default;

    virtual void Visit(std::string_view name, Value value) = 0;

private:
    Form form_;
    Direction direction_;
};

}  // namespace spinwright::platform
