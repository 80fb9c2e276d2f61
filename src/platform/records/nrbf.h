#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>
#include <variant>
#include <vector>

// The part of MS-NRBF that the game writes, and the parser for it. The names are the format's own.
namespace spinwright::platform::nrbf {

static_assert(std::endian::native == std::endian::little,
              "Numbers are copied to and from the stream as they are.");

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ArraySinglePrimitive = 15,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    SystemClass = 3,
    Class = 4,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t { None = 0, Boolean = 1, Int32 = 8, Single = 11 };

enum class BinaryArrayType : std::uint8_t { Single = 0 };

// A list of records is the system's generic list: an array, and how much of it is in use.
inline constexpr std::string_view kListClassPrefix = "System.Collections.Generic.List`1";
inline constexpr std::string_view kListItems = "_items";
inline constexpr std::string_view kListSize = "_size";

// These are far beyond what a player can own, and keep a damaged file from taking much memory.
inline constexpr std::size_t kMaxStreamSize = 16 << 20;
inline constexpr std::size_t kMaxValues = 250'000;
inline constexpr std::size_t kMaxMembers = 256;
inline constexpr int kMaxDepth = 64;

struct Null {};
struct Reference {
    std::int32_t id;
};
using Item = std::variant<Null, bool, std::int32_t, float, Reference>;

struct ClassLayout {
    std::string_view name;
    std::vector<std::string_view> member_names;
    // None for a member that is not a primitive.
    std::vector<PrimitiveType> member_types;
};

struct Instance {
    const ClassLayout* layout;
    std::vector<Item> members;
};
using Array = std::vector<Item>;
using Object = std::variant<std::string_view, Array, Instance>;

// The objects of a stream by their ids. It points into the bytes that it was parsed from.
struct Stream {
    std::int32_t root_id = 0;
    std::map<std::int32_t, Object> objects;
    std::map<std::int32_t, ClassLayout> layouts;
};

// Throws FormatError.
Stream Parse(std::string_view bytes);

[[noreturn]] void Fail(std::string_view reason);

}  // namespace spinwright::platform::nrbf
