/*
 * Rebuilds records from a binary stream. Parse first turns the bytes into objects found by id;
 * GraphReader then starts at the root and lets each record list its fields, which MemberReader
 * looks up by name in the matching object. Records, pointers and lists lead through references to
 * further objects, so the reading recurses. The counts of values, text and depth span the whole
 * read, which is why one GraphReader serves one stream.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <span>

#include "platform/records/binary_records.h"
#include "platform/records/nrbf.h"

namespace spinwright::platform {
namespace {

using namespace nrbf;
using Kind = ValueType::Kind;

// The type must match exactly: an integer in the place of a float fails too.
template <class T, class Variant>
const T& Expect(const Variant& found) {
    const T* value = std::get_if<T>(&found);
    if (!value) Fail("a value does not fit its field");
    return *value;
}

// The members stand in the order of the layout's names, so the position of a name is also that of
// its value.
const Item* FindMember(const Instance& instance, std::string_view name) {
    const auto& names = instance.layout->member_names;
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? nullptr : &instance.members[found - names.begin()];
}

// Builds records from the objects of a parsed stream.
class GraphReader {
public:
    explicit GraphReader(std::string_view bytes) : stream_(Parse(bytes)) {}

    std::shared_ptr<Record> ReadRoot(const RecordClass& root_class) {
        const Item root = Reference{stream_.root_id};
        // Tested ahead of ReadShared, which would fail on an unknown class. A root of another
        // class thus gives null, and the caller can tell it from damage.
        if (Follow<Instance>(root).layout->name != ClassName(*root_class.type)) return nullptr;
        return ReadShared(root, {&root_class, 1});
    }

private:
    class MemberReader final : public FieldList {
    public:
        MemberReader(GraphReader& graph, const Instance& instance)
            : FieldList(Form::Binary, Direction::Read), graph_(graph), instance_(instance) {}

        // Catches members that no field asked for: with three members and two matching fields, the
        // read fails. A field without a member is no error and is simply not read.
        bool HasReadAll() const { return read_count_ >= instance_.members.size(); }

    private:
        void Visit(std::string_view name, Value value) override {
            if (const Item* item = FindMember(instance_, name)) {
                graph_.Read(*item, value);
                ++read_count_;
            }
        }

        GraphReader& graph_;
        const Instance& instance_;
        std::size_t read_count_ = 0;
    };

    const Object& Target(const Item& item) const {
        // A null item is not a Reference and fails here, so null is accepted only where Read tests
        // for it first.
        const auto found = stream_.objects.find(Expect<Reference>(item).id);
        if (found == stream_.objects.end()) Fail("a reference leads nowhere");
        return found->second;
    }

    template <class T>
    const T& Follow(const Item& item) const {
        return Expect<T>(Target(item));
    }

    void Read(const Item& item, Value value) {
        // A short stream could refer to one object many times over, and each time makes a copy.
        if (++value_count_ > kMaxValues) Fail("it unfolds into too many values");
        const bool is_null = std::holds_alternative<Null>(item);
        switch (value.type->kind) {
            case Kind::Bool: value.As<bool>() = Expect<bool>(item); break;
            case Kind::Int: value.SetInt(Expect<std::int32_t>(item)); break;
            case Kind::Float: value.As<float>() = Expect<float>(item); break;
            case Kind::Text: value.SetText(is_null ? "" : ReadText(item)); break;
            case Kind::OptionalText:
                value.As<std::optional<std::string>>() =
                    is_null ? std::nullopt : std::optional(ReadText(item));
                break;
            // Filled in place and not entered in shared_, so two such fields that refer to one
            // object get separate copies.
            case Kind::Record: Fill(*value.GetRecord(), Follow<Instance>(item)); break;
            case Kind::Pointer:
                if (!value.type->point_to(value.address,
                                          is_null ? nullptr : ReadShared(item, value.type->classes))) {
                    Fail("a shared record does not fit its field");
                }
                break;
            case Kind::List:
                // Drops whatever the list held before, so that the elements read do not follow old
                // ones.
                value.Clear();
                for (const Item& element : Elements(item)) Read(element, value.Grow());
        }
    }

    std::string ReadText(const Item& item) {
        const auto text = Follow<std::string_view>(item);
        // Counts each copy, not each stored text: one of 1,000 bytes that is referred to 50 times
        // adds 50,000. The check comes before the copy is made.
        text_size_ += text.size();
        if (text_size_ > kMaxStreamSize) Fail("it unfolds into too much text");
        return std::string(text);
    }

    // A list arrives either as a plain array or as a list object that refers to an array and
    // states its size. The span points into stream_, so it stays valid while the elements are
    // read.
    std::span<const Item> Elements(const Item& item) const {
        const Instance* list = std::get_if<Instance>(&Target(item));
        if (!list) return Follow<Array>(item);

        const Item* items = FindMember(*list, kListItems);
        const Item* size = FindMember(*list, kListSize);
        if (!list->layout->name.starts_with(kListClassPrefix) || !items || !size) Fail("a list is not one");
        const Array& array = Follow<Array>(*items);
        // The writer leaves no spare room, so any other size is damage that would drop elements.
        if (std::ssize(array) != Expect<std::int32_t>(*size)) Fail("a list's size is wrong");
        return array;
    }

    std::shared_ptr<Record> ReadShared(const Item& item, std::span<const RecordClass> classes) {
        const Instance& instance = Follow<Instance>(item);
        // Pointers to one object in the stream thus end up sharing one record. A record found
        // again is not matched against the classes; point_to decides whether it fits the field.
        if (const auto found = shared_.find(&instance); found != shared_.end()) return found->second;

        const auto known =
            std::ranges::find(classes, instance.layout->name,
                              [](const RecordClass& candidate) { return ClassName(*candidate.type); });
        if (known == classes.end()) Fail("an object is of an unknown class");
        const std::shared_ptr<Record> record = known->create();
        Fill(*record, instance);
        // Only a finished record can be shared, so a cycle runs into the depth limit and leaks nothing.
        return shared_[&instance] = record;
    }

    void Fill(Record& record, const Instance& instance) {
        const std::string name = ClassName(typeid(record));
        // Comes before any field is read, so members of another class are never matched by name
        // alone.
        if (instance.layout->name != name) Fail(fmt::format("another class stands in place of a {}", name));
        if (++depth_ > kMaxDepth) Fail("its records are nested too deeply");
        MemberReader members(*this, instance);
        record.ListFields(members);
        if (!members.HasReadAll()) Fail(fmt::format("a {} has an unknown member", name));
        --depth_;
    }

    // Must not change while reading: the keys of shared_ are addresses of the instances inside it.
    const Stream stream_;
    // Holds the records finished so far, for pointers that refer to the same object later.
    std::map<const Instance*, std::shared_ptr<Record>> shared_;
    std::size_t value_count_ = 0;
    std::size_t text_size_ = 0;
    int depth_ = 0;
};

}  // namespace

std::shared_ptr<Record> ReadBinary(std::string_view bytes, const RecordClass& root_class) {
    return GraphReader(bytes).ReadRoot(root_class);
}

}  // namespace spinwright::platform
