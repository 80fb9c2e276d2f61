/*
 * Parses a stream of the supported MS-NRBF subset into a table of objects by id. Parse checks the
 * length, then Run reads the header and one record after another until the end marker, and Define
 * files each object and text. Members that are not primitives stay nulls or ids, so following
 * references is left to the caller. Names and texts are views into the input, which must outlive
 * the Stream.
 */
#include "platform/records/nrbf.h"

#include <fmt/format.h>

#include <cstring>

#include "platform/format_error.h"
#include "platform/utf8.h"

namespace spinwright::platform::nrbf {
namespace {

// Nothing here recurses, and nothing is allocated on the word of a count: memory grows only with the
// bytes that have really been read.
class Parser {
public:
    explicit Parser(std::string_view bytes) : rest_(bytes) {}

    Stream Run() {
        ReadHeader();
        for (auto type = Read<RecordType>(); type != RecordType::MessageEnd; type = Read<RecordType>()) {
            ReadRecord(type);
        }
        if (!rest_.empty()) Fail("bytes follow its end");
        // Instances point to layouts inside this stream's map. A move keeps the map's elements
        // where they are, so the pointers stay valid, whereas a copied Stream would still point
        // into the one it was copied from.
        return std::move(stream_);
    }

private:
    // All input passes through here, so this one check keeps every read within the bytes that are
    // left.
    std::string_view Take(std::size_t count) {
        if (count > rest_.size()) Fail("it ends too early");
        const std::string_view bytes = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return bytes;
    }

    template <class T>
    T Read() {
        T value;
        // The bytes may lie at any address, so they are copied and not read through a cast
        // pointer.
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    std::int32_t ReadId() { return Read<std::int32_t>(); }

    std::size_t ReadCount(std::size_t limit) {
        // Read as unsigned, so a negative count such as -1 becomes 4294967295 and fails the limit.
        const auto count = Read<std::uint32_t>();
        if (count > limit) Fail("a count is too large");
        return count;
    }

    // The length comes seven bits to a byte, the lowest first. The format's texts are UTF-8, and other
    // readers refuse a stream whose texts are not.
    std::string_view ReadString() {
        std::uint64_t length = 0;
        // Five bytes of seven bits are the most that is accepted. They can hold 35 bits, more than
        // a 32-bit number could take, hence the 64-bit length. Take then compares it with what is
        // left.
        for (int shift = 0; shift < 35; shift += 7) {
            const auto byte = Read<std::uint8_t>();
            length |= std::uint64_t{byte & 0x7fu} << shift;
            if (byte >= 0x80) continue;
            const std::string_view text = Take(length);
            if (!IsUtf8(text)) Fail("a text is not UTF-8");
            return text;
        }
        Fail("a text's length never ends");
    }

    void ReadHeader() {
        if (Read<RecordType>() != RecordType::SerializedStreamHeader) Fail("it has no header");
        stream_.root_id = ReadId();
        ReadId();
        const auto major_version = Read<std::int32_t>();
        const auto minor_version = Read<std::int32_t>();
        if (major_version != 1 || minor_version != 0) Fail("its version is unknown");
    }

    void ReadRecord(RecordType type) {
        // Every record type accepted below starts with an id. The end marker has none, so Run must
        // catch it first. A library's id is read but not kept.
        const std::int32_t id = ReadId();
        switch (type) {
            case RecordType::BinaryLibrary: ReadString(); break;
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::SystemClassWithMembersAndTypes: {
                // If the id is already taken, emplace keeps the older layout, and Define then
                // refuses the object because its id is taken as well.
                const auto layout = stream_.layouts.emplace(id, ReadLayout()).first;
                // Only this type names a library after its member details. Without this read the
                // library's id would be taken for the first member's value.
                if (type == RecordType::ClassWithMembersAndTypes) ReadId();
                Define(id, ReadInstance(layout->second));
                break;
            }
            case RecordType::ClassWithId: {
                const auto layout = stream_.layouts.find(ReadId());
                if (layout == stream_.layouts.end()) Fail("an object has no class");
                Define(id, ReadInstance(layout->second));
                break;
            }
            case RecordType::ArraySinglePrimitive: {
                // The count needs a statement of its own: as a second argument beside
                // ReadPrimitiveType it could be read in either order, and it comes first in the
                // stream.
                const std::size_t count = ReadCount(kMaxValues);
                Define(id, ReadArray(count, ReadPrimitiveType()));
                break;
            }
            case RecordType::ArraySingleString:
                Define(id, ReadArray(ReadCount(kMaxValues), PrimitiveType::None));
                break;
            case RecordType::BinaryArray: {
                if (Read<BinaryArrayType>() != BinaryArrayType::Single || Read<std::int32_t>() != 1) {
                    Fail("an array has several dimensions");
                }
                const std::size_t count = ReadCount(kMaxValues);
                Define(id, ReadArray(count, ReadTypeDetails(Read<BinaryType>())));
                break;
            }
            default: Fail("a record is of an unknown type");
        }
    }

    ClassLayout ReadLayout() {
        ClassLayout layout{.name = ReadString()};
        const std::size_t count = ReadCount(kMaxMembers);
        for (std::size_t i = 0; i < count; ++i) layout.member_names.push_back(ReadString());
        // Take steps over all the type bytes at once, before the loop starts, so the reads inside
        // it continue with the details that follow them. With types 00 01 00, the first and third
        // members each read one primitive type and the second reads nothing.
        for (const char type : Take(count))
            layout.member_types.push_back(ReadTypeDetails(static_cast<BinaryType>(type)));
        return layout;
    }

    // The result tells ReadItem how a value is stored: a primitive type means a bare number, and
    // None means that the value starts with a record type of its own. Class names and the types of
    // array items are read only to get past them.
    PrimitiveType ReadTypeDetails(BinaryType type) {
        switch (type) {
            case BinaryType::Primitive: return ReadPrimitiveType();
            case BinaryType::PrimitiveArray: ReadPrimitiveType(); break;
            case BinaryType::SystemClass: ReadString(); break;
            case BinaryType::Class:
                ReadString();
                ReadId();
                break;
            case BinaryType::String:
            case BinaryType::StringArray: break;
            default: Fail("a member is of an unknown type");
        }
        return PrimitiveType::None;
    }

    PrimitiveType ReadPrimitiveType() {
        const auto type = Read<PrimitiveType>();
        if (type != PrimitiveType::Boolean && type != PrimitiveType::Int32 && type != PrimitiveType::Single) {
            Fail("a number is of an unknown type");
        }
        return type;
    }

    Instance ReadInstance(const ClassLayout& layout) {
        Instance instance{&layout};
        for (const PrimitiveType type : layout.member_types) instance.members.push_back(ReadItem(type));
        return instance;
    }

    Array ReadArray(std::size_t count, PrimitiveType type) {
        Array array;
        while (array.size() < count) array.push_back(ReadItem(type));
        return array;
    }

    Item ReadItem(PrimitiveType type) {
        // This counts across the whole stream, not per array. Two arrays of 150,000 items each
        // pass ReadCount, but the second fails here on the way.
        if (++item_count_ > kMaxValues) Fail("it holds too many values");
        switch (type) {
            case PrimitiveType::Boolean: return Read<std::uint8_t>() != 0;
            case PrimitiveType::Int32: return Read<std::int32_t>();
            case PrimitiveType::Single: return Read<float>();
            case PrimitiveType::None: break;
        }
        switch (Read<RecordType>()) {
            case RecordType::ObjectNull: return Null{};
            // The id is not looked up, because its object may come later: the writer gives a
            // record a lower id than the records inside it, and so puts it first.
            case RecordType::MemberReference: return Reference{ReadId()};
            case RecordType::BinaryObjectString: {
                const std::int32_t id = ReadId();
                // The text is filed like any other object and replaced by a reference, so a text
                // in place and a reference to one look the same to the caller.
                Define(id, ReadString());
                return Reference{id};
            }
            default: Fail("a value is of an unknown type");
        }
    }

    void Define(std::int32_t id, Object object) {
        // Empty arrays and classes without members add nothing to item_count_, so the number of
        // objects needs a limit of its own.
        if (stream_.objects.size() > kMaxValues) Fail("it holds too many objects");
        if (!stream_.objects.emplace(id, std::move(object)).second) Fail("two objects have the same id");
    }

    std::string_view rest_;
    Stream stream_;
    std::size_t item_count_ = 0;
};

}  // namespace

Stream Parse(std::string_view bytes) {
    if (bytes.size() > kMaxStreamSize) Fail("it is too long");
    return Parser(bytes).Run();
}

// The writer reports its own errors through this as well, so they carry the same prefix.
void Fail(std::string_view reason) {
    throw FormatError(fmt::format("bad binary record: {}", reason));
}

}  // namespace spinwright::platform::nrbf
