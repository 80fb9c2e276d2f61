#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/format_error.h"

namespace spinwright::platform {

// A node of a JSON tree. Looking into a node never fails: what is not there reads as null, so
// `reply["info"]["win"].AsInt()` is safe on any reply.
class Json {
public:
    // Both throw FormatError for text that is malformed, longer than 16 MiB, nested more than 64 deep
    // or made of more than 250,000 values.
    static Json Parse(std::string_view text);
    // Also takes an unquoted word as text, as in {"UID":12e4ab}. A word as long as a device id is text
    // even when it could be a number.
    static Json ParseLenient(std::string_view text);

    static Json Object(std::initializer_list<std::pair<std::string, Json>> members = {});
    static Json Array(std::vector<Json> items = {});

    Json() = default;
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    // JSON cannot hold a number that is not finite; it becomes null.
    Json(float value);
    Json(std::string text);
    Json(const char* text);

    // True for JSON's null and for a member or item that is missing.
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsBool() const { return kind_ == Kind::Bool; }
    bool IsNumber() const { return kind_ == Kind::Number; }
    bool IsText() const { return kind_ == Kind::Text; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsObject() const { return kind_ == Kind::Object; }

    // A text's content, or a number or flag as it was written. Anything else gives the empty text.
    const std::string& AsText() const { return text_; }
    // The value of a number, or of a text that holds one, when it fits the type.
    std::optional<int> AsInt() const;
    std::optional<float> AsFloat() const;
    std::optional<bool> AsBool() const;

    // The items of an array, or the values of an object in their order.
    const std::vector<Json>& Items() const { return items_; }
    // The names of an object's members, in the order of Items.
    const std::vector<std::string>& Keys() const { return keys_; }
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;

    // Adds a member to an object.
    void Add(std::string key, Json value);
    // Adds an item to an array.
    void Append(Json item);

    // The node as compact JSON text. Bytes that are not UTF-8 become the replacement character.
    std::string Dump() const;

private:
    enum class Kind { Null, Bool, Number, Text, Array, Object };
    class Builder;

    Json(Kind kind, std::string text) : kind_(kind), text_(std::move(text)) {}
    void DumpTo(std::string& out) const;

    Kind kind_ = Kind::Null;
    std::string text_;
    std::vector<std::string> keys_;
    std::vector<Json> items_;
};

}  // namespace spinwright::platform
