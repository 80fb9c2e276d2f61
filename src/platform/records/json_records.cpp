/*
 * Converts records to JSON and back by passing a FieldList to their ListFields. The writer makes a
 * new JsonWriter for each nested record and collects its fields in one object. The reader looks
 * each field up by name and goes back through ReadJson for nested records, so the same rules hold
 * at every level.
 */
#include "platform/records/json_records.h"

#include <fmt/format.h>

namespace spinwright::platform {
namespace {

using Kind = ValueType::Kind;

// Only records that contain themselves come this deep.
constexpr int kMaxDepth = 30;

class JsonWriter final : public FieldList {
public:
    // The outermost record has depth 0, so 31 levels pass. A list does not count as a level, since
    // ToNode handles its items with the same writer.
    static Json Write(Record& record, int depth) {
        if (depth > kMaxDepth) throw FormatError("the records are nested too deeply");
        JsonWriter writer(depth);
        record.ListFields(writer);
        return std::move(writer.object_);
    }

private:
    explicit JsonWriter(int depth) : FieldList(Form::Json, Direction::Write), depth_(depth) {}

    void Visit(std::string_view name, Value value) override { object_.Add(std::string(name), ToNode(value)); }

    Json ToNode(Value value) const {
        switch (value.type->kind) {
            case Kind::Bool: return value.As<bool>();
            case Kind::Int: return value.GetInt();
            case Kind::Float: return value.As<float>();
            case Kind::Text:
            case Kind::OptionalText: return value.GetText() ? Json(*value.GetText()) : Json();
            case Kind::Record:
            // A record behind several pointers is written out in full at each of them, so after
            // reading they point to separate records.
            case Kind::Pointer: return value.GetRecord() ? Write(*value.GetRecord(), depth_ + 1) : Json();
            case Kind::List: break;
        }
        Json array = Json::Array();
        for (std::size_t i = 0; i < value.Size(); ++i) array.Append(ToNode(value.At(i)));
        return array;
    }

    Json object_ = Json::Object();
    int depth_;
};

class JsonReader final : public FieldList {
public:
    explicit JsonReader(const Json& object) : FieldList(Form::Json, Direction::Read), object_(object) {}

private:
    void Visit(std::string_view name, Value value) override {
        const Json& member = object_[name];
        // Null is skipped here and not in Read, which is why a null field keeps its value while a
        // null inside a list is refused. Fields are stored as they are visited, so those before a
        // failing one already hold their new values.
        if (!member.IsNull() && !Read(member, value)) {
            throw FormatError(fmt::format("the value of \"{}\" does not fit that field", name));
        }
    }

    template <class T>
    static bool Store(std::optional<T> read, T& field) {
        if (read) field = *read;
        return read.has_value();
    }

    static bool Read(const Json& node, Value value) {
        switch (value.type->kind) {
            case Kind::Bool: return Store(node.AsBool(), value.As<bool>());
            case Kind::Float: return Store(node.AsFloat(), value.As<float>());
            case Kind::Int: {
                const std::optional<int> number = node.AsInt();
                if (number) value.SetInt(*number);
                return number.has_value();
            }
            case Kind::Text:
            case Kind::OptionalText:
                if (!node.IsText() && !node.IsNumber()) return false;
                value.SetText(node.AsText());
                return true;
            case Kind::Record:
            case Kind::Pointer:
                if (!node.IsObject()) return false;
                // The record that a pointer held may be shared, so it is replaced and never overwritten.
                if (value.type->kind == Kind::Pointer) {
                    // The first listed class is created, whatever class was written. The new
                    // record must be in place before GetRecord is called below, and members
                    // missing from the JSON leave its defaults, not the old record's values.
                    value.type->point_to(value.address, value.type->classes.front().create());
                }
                ReadJson(node, *value.GetRecord());
                return true;
            case Kind::List: break;
        }
        if (!node.IsArray()) return false;
        // The JSON array replaces the old items and is not appended to them. Each Grow gives the
        // place that the next item is read into.
        value.Clear();
        for (const Json& item : node.Items()) {
            if (!Read(item, value.Grow())) return false;
        }
        return true;
    }

    const Json& object_;
};

}  // namespace

Json ToJsonNode(const Record& record) {
    // Reading and writing share ListFields, which changes nothing when it writes.
    return JsonWriter::Write(const_cast<Record&>(record), 0);
}

std::string ToJson(const Record& record) {
    return ToJsonNode(record).Dump();
}

// Nested objects come through here too, so an error inside one names the inner field.
void ReadJson(const Json& object, Record& record) {
    if (!object.IsObject()) {
        throw FormatError(fmt::format("a {} must be a JSON object", ClassName(typeid(record))));
    }
    JsonReader reader(object);
    record.ListFields(reader);
}

}  // namespace spinwright::platform
