/*
 * Turns a record and what it reaches into one MS-NRBF stream, in two passes. First the fields are
 * walked: ListFields hands each one to a MemberWriter, which notes its type in a MemberTable and
 * its value in a run of bytes, while nested records, lists and arrays are filed under ids of their
 * own in the graph's map. Then the filed objects are joined by rising id, and a class description
 * that was already given is replaced by a reference to it. ToBinary parses the result before
 * handing it out, so writer and parser must change together.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "platform/records/binary_records.h"
#include "platform/records/nrbf.h"
#include "platform/utf8.h"

namespace spinwright::platform {
namespace {

using namespace nrbf;
using Kind = ValueType::Kind;

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kNoHeaderId = -1;
constexpr std::string_view kLibraryName = "Spinwright, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// A run of bytes in the stream's encoding.
struct Bytes {
    template <class... Parts>
    Bytes& Put(const Parts&... parts) {
        (PutOne(parts), ...);
        return *this;
    }

    // Copies the number as it lies in memory, so its C++ type decides its width in the stream. A
    // std::size_t would take eight bytes where the format has four, so counts are cast to
    // std::int32_t first.
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    void PutOne(T number) { data.append(reinterpret_cast<const char*>(&number), sizeof number); }

    void PutOne(std::string_view text) {
        std::size_t length = text.size();
        // Seven bits go into each byte, the lowest first, and a set top bit says that more follow.
        // A length of 300 becomes AC 02: 300 | 0x80 cut to one byte is AC, and 300 >> 7 leaves 2.
        for (; length >= 0x80; length >>= 7) data += static_cast<char>(length | 0x80);
        data += static_cast<char>(length);
        data += text;
    }

    void PutOne(const Bytes& other) { data += other.data; }

    std::string data;
};

PrimitiveType PrimitiveTypeOf(const ValueType& type) {
    switch (type.kind) {
        case Kind::Bool: return PrimitiveType::Boolean;
        case Kind::Int: return PrimitiveType::Int32;
        case Kind::Float: return PrimitiveType::Single;
        default: return PrimitiveType::None;
    }
}

std::string ListClassName(const ValueType& element) {
    return fmt::format("{}[[{}, {}]]", kListClassPrefix, ClassName(*element.declared), kLibraryName);
}

// What the stream says about the members of a class. It gives all names, then all types, then all details.
class MemberTable {
public:
    template <class... Details>
    void Add(std::string_view name, BinaryType type, const Details&... details) {
        ++count_;
        names_.Put(name);
        types_.Put(type);
        details_.Put(details...);
    }

    // The order of the tests matters: type.element is followed only when the type is neither a
    // primitive nor backed by a declared class, and what has no element by then is a text.
    void Add(std::string_view name, const ValueType& type) {
        if (PrimitiveTypeOf(type) != PrimitiveType::None) {
            Add(name, BinaryType::Primitive, PrimitiveTypeOf(type));
        } else if (type.declared) {
            Add(name, BinaryType::Class, ClassName(*type.declared), kLibraryId);
        } else if (!type.element) {
            Add(name, BinaryType::String);
        } else if (PrimitiveTypeOf(*type.element) != PrimitiveType::None) {
            Add(name, BinaryType::PrimitiveArray, PrimitiveTypeOf(*type.element));
        } else if (type.element->declared) {
            Add(name, BinaryType::SystemClass, ListClassName(*type.element));
        } else {
            Add(name, BinaryType::StringArray);
        }
    }

    // For a class A with one int field Count this gives 01 and "A", the count 01 00 00 00, 05 and
    // "Count", then 00 for a primitive and 08 for Int32. Texts and lists of texts add no details,
    // so a reader has to walk the types to know whose detail comes next.
    Bytes Describe(std::string_view class_name) const {
        return Bytes().Put(class_name, count_, names_, types_, details_);
    }

private:
    std::int32_t count_ = 0;
    Bytes names_;
    Bytes types_;
    Bytes details_;
};

// Gives every object an id and bytes of its own, then joins those in the order of the ids.
class GraphWriter {
public:
    std::string Write(Record& root) {
        WriteRecord(kRootId, root);

        Bytes stream;
        stream.Put(RecordType::SerializedStreamHeader, kRootId, kNoHeaderId, std::int32_t{1},
                   std::int32_t{0});
        stream.Put(RecordType::BinaryLibrary, kLibraryId, kLibraryName);
        // The first object of each class describes it, and the others refer to that one.
        std::map<std::string_view, std::int32_t> first_of_class;
        // Ids rise through this loop, so the object that describes a class comes before those that
        // refer to it, as the parser requires. The key is the whole description and not just the
        // name, so two objects share one only if their fields match too. Arrays all have the empty
        // key, and the second test below keeps them from being written as instances of a class.
        for (const auto& [id, object] : objects_) {
            const std::int32_t first =
                first_of_class.emplace(object.class_description.data, id).first->second;
            if (first == id || object.class_description.data.empty()) {
                stream.Put(object.type, id, object.class_description, object.content);
            } else {
                stream.Put(RecordType::ClassWithId, id, first, object.content);
            }
        }
        return std::move(stream.Put(RecordType::MessageEnd).data);
    }

private:
    struct WrittenObject {
        RecordType type;
        // Empty for an array.
        Bytes class_description;
        Bytes content;
    };

    class MemberWriter final : public FieldList {
    public:
        explicit MemberWriter(GraphWriter& graph)
            : FieldList(Form::Binary, Direction::Write), graph_(graph) {}

        MemberTable table;
        Bytes values;

    private:
        void Visit(std::string_view name, Value value) override {
            table.Add(name, *value.type);
            graph_.WriteValue(value, values);
        }

        GraphWriter& graph_;
    };

    void WriteValue(Value value, Bytes& out) {
        switch (value.type->kind) {
            case Kind::Bool: out.Put(value.As<bool>()); break;
            case Kind::Int: out.Put(value.GetInt()); break;
            case Kind::Float: out.Put(value.As<float>()); break;
            case Kind::Text:
            case Kind::OptionalText:
                // Each text takes a new id, even if an equal one was written before. It stands in
                // place and not in objects_, but its id must still be unique, because the parser
                // files texts and objects in one map.
                if (const std::string* text = value.GetText()) {
                    // As in JSON, a byte that is no part of a character is written as U+FFFD.
                    out.Put(RecordType::BinaryObjectString, next_id_++, ToUtf8(*text));
                } else {
                    out.Put(RecordType::ObjectNull);
                }
                break;
            case Kind::Record:
                // The nested record is finished before anything is put into out, since arguments
                // are evaluated before the call. Its bytes are filed separately, and what lands
                // here is a reference of five bytes: the type and the id.
                out.Put(RecordType::MemberReference, WriteRecord(next_id_++, *value.GetRecord()));
                break;
            case Kind::Pointer:
                if (Record* record = value.GetRecord()) {
                    out.Put(RecordType::MemberReference, WriteShared(*record, value.type->classes));
                } else {
                    out.Put(RecordType::ObjectNull);
                }
                break;
            case Kind::List:
                out.Put(RecordType::MemberReference,
                        value.type->element->declared ? WriteList(value) : WriteArray(value));
        }
    }

    std::int32_t WriteRecord(std::int32_t id, Record& record) {
        // The root is level 1, so 64 levels pass and the 65th fails. A list adds no level of its
        // own, but the records in it do.
        if (++depth_ > kMaxDepth) Fail("its records are nested too deeply");
        MemberWriter members(*this);
        record.ListFields(members);
        objects_[id] = {RecordType::ClassWithMembersAndTypes,
                        members.table.Describe(ClassName(typeid(record))).Put(kLibraryId),
                        std::move(members.values)};
        --depth_;
        return id;
    }

    std::int32_t WriteShared(Record& record, std::span<const RecordClass> classes) {
        const std::type_info& type = typeid(record);
        // This comes before the lookup in shared_, so a record that one field was allowed to hold
        // is still refused when a second field points to it without listing its class.
        if (std::ranges::none_of(classes, [&](const RecordClass& listed) { return *listed.type == type; })) {
            Fail(fmt::format("a field holds a {} but does not list that class", ClassName(type)));
        }
        if (const auto found = shared_.find(&record); found != shared_.end()) return found->second;
        // Only a finished record can be shared, so a cycle runs into the depth limit.
        const std::int32_t id = WriteRecord(next_id_++, record);
        return shared_[&record] = id;
    }

    std::int32_t WriteList(Value list) {
        const std::int32_t id = next_id_++;
        const ValueType& element = *list.type->element;
        MemberTable table;
        // The names, types and order here must match the values put below. The array is written
        // exactly as long as the list, so its count and the size member agree.
        table.Add(kListItems, BinaryType::Class, ClassName(*element.declared) + "[]", kLibraryId);
        table.Add(kListSize, BinaryType::Primitive, PrimitiveType::Int32);
        table.Add("_version", BinaryType::Primitive, PrimitiveType::Int32);
        Bytes values;
        values.Put(RecordType::MemberReference, WriteArray(list), static_cast<std::int32_t>(list.Size()),
                   std::int32_t{0});
        objects_[id] = {RecordType::SystemClassWithMembersAndTypes, table.Describe(ListClassName(element)),
                        values};
        return id;
    }

    std::int32_t WriteArray(Value list) {
        const std::int32_t id = next_id_++;
        const ValueType& element = *list.type->element;
        const auto count = static_cast<std::int32_t>(list.Size());
        // The reference stays valid while the items below file objects of their own, because a
        // std::map does not move its elements when it grows. A std::vector in its place would
        // break this.
        WrittenObject& array = objects_[id];
        if (element.declared) {
            constexpr std::int32_t kRank = 1;
            array.type = RecordType::BinaryArray;
            array.content.Put(BinaryArrayType::Single, kRank, count, BinaryType::Class,
                              ClassName(*element.declared), kLibraryId);
        } else if (PrimitiveTypeOf(element) != PrimitiveType::None) {
            array.type = RecordType::ArraySinglePrimitive;
            array.content.Put(count, PrimitiveTypeOf(element));
        } else {
            array.type = RecordType::ArraySingleString;
            array.content.Put(count);
        }
        // Primitive items follow each other as bare numbers, while a text, reference or null
        // starts with its record type.
        for (std::size_t i = 0; i < list.Size(); ++i) WriteValue(list.At(i), array.content);
        return id;
    }

    std::map<std::int32_t, WrittenObject> objects_;
    std::map<const Record*, std::int32_t> shared_;
    std::int32_t next_id_ = kLibraryId + 1;
    int depth_ = 0;
};

}  // namespace

// The limits on size, values and members are not checked while writing. They take effect through
// the call to Parse, which throws FormatError.
std::string ToBinary(const Record& record) {
    // Reading and writing share ListFields, which changes nothing when it writes.
    std::string bytes = GraphWriter().Write(const_cast<Record&>(record));
    // A stream beyond the parser's limits must never replace a file that can be read.
    Parse(bytes);
    return bytes;
}

}  // namespace spinwright::platform
