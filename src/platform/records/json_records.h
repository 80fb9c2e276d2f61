#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/json.h"
#include "platform/records/record.h"

// Records as JSON objects: fields by name, enumerations as their numbers, lists as arrays.
namespace spinwright::platform {

Json ToJsonNode(const Record& record);
std::string ToJson(const Record& record);

// Lays the object's members over the record. A field whose member is missing or null keeps its value,
// and a member that names no field is ignored. A number may come as text, and a text as a number.
// Throws FormatError, naming the field, when a value does not fit or a list holds a null.
void ReadJson(const Json& object, Record& record);

// A new record, read as ReadJson does. These never return null.
template <class T>
std::shared_ptr<T> FromJsonNode(const Json& object) {
    auto record = std::make_shared<T>();
    ReadJson(object, *record);
    return record;
}

template <class T>
std::shared_ptr<T> FromJson(std::string_view text) {
    return FromJsonNode<T>(Json::Parse(text));
}

}  // namespace spinwright::platform
