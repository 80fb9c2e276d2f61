#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

// How the serializers see a field without knowing its C++ type. Game code needs only record.h.
namespace spinwright::platform {

class Record;

// The name of a class without its namespaces, as files and logs show it.
std::string ClassName(const std::type_info& type);

// A class of record that a reader may create.
struct RecordClass {
    const std::type_info* type;
    std::shared_ptr<Record> (*create)();
};

// The operations on a value of one type. Each kind fills in only those that apply to it.
struct ValueType {
    enum class Kind { Bool, Int, Float, Text, OptionalText, Record, Pointer, List };

    Kind kind;

    // For a record or a pointer: the declared class, and the record itself or null.
    const std::type_info* declared = nullptr;
    Record* (*record)(void* value) = nullptr;

    // For a pointer: the classes that it may hold, the declared one first. `point_to` refuses a record of
    // an unrelated class.
    std::span<const RecordClass> classes = {};
    bool (*point_to)(void* pointer, const std::shared_ptr<Record>& target) = nullptr;

    // For a list.
    const ValueType* element = nullptr;
    std::size_t (*size)(void* list) = nullptr;
    void (*resize)(void* list, std::size_t size) = nullptr;
    void* (*at)(void* list, std::size_t index) = nullptr;
};

// One field or list element.
struct Value {
    const ValueType* type;
    void* address;

    template <class T>
    T& As() const {
        return *static_cast<T*>(address);
    }

    // These also serve an enumeration, which must not be reached through a pointer to int.
    int GetInt() const;
    void SetInt(int number) const;

    // The text, or null for an optional one that is absent.
    const std::string* GetText() const;
    void SetText(std::string text) const;

    Record* GetRecord() const { return type->record(address); }

    std::size_t Size() const { return type->size(address); }
    Value At(std::size_t index) const { return {type->element, type->at(address, index)}; }
    void Clear() const { type->resize(address, 0); }
    // Lengthens a list by one new element, and returns that.
    Value Grow() const;
};

template <class... Classes>
inline constexpr RecordClass kRecordClasses[] = {
    {&typeid(Classes), []() -> std::shared_ptr<Record> { return std::make_shared<Classes>(); }}...};

template <class T, class... Derived>
struct ValueTypeOf {
    static constexpr ValueType Make() {
        using Kind = ValueType::Kind;
        if constexpr (std::is_same_v<T, bool>) {
            return {Kind::Bool};
        } else if constexpr (std::is_same_v<T, int> || (std::is_enum_v<T> && sizeof(T) == sizeof(int))) {
            return {Kind::Int};
        } else if constexpr (std::is_same_v<T, float>) {
            return {Kind::Float};
        } else if constexpr (std::is_same_v<T, std::string>) {
            return {Kind::Text};
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            return {Kind::OptionalText};
        } else {
            static_assert(std::is_base_of_v<Record, T>, "A record cannot have a field of this type.");
            return {.kind = Kind::Record, .declared = &typeid(T), .record = [](void* value) -> Record* {
                        return static_cast<T*>(value);
                    }};
        }
    }
};

template <class T, class... Derived>
inline constexpr ValueType kValueType = ValueTypeOf<T, Derived...>::Make();

template <class T, class... Derived>
struct ValueTypeOf<std::shared_ptr<T>, Derived...> {
    static_assert((std::is_base_of_v<T, Derived> && ...), "The classes must derive from the pointer's.");
    using Pointer = std::shared_ptr<T>;

    static constexpr ValueType Make() {
        return {.kind = ValueType::Kind::Pointer,
                .declared = &typeid(T),
                .record = [](void* pointer) -> Record* { return static_cast<Pointer*>(pointer)->get(); },
                .classes = kRecordClasses<T, Derived...>,
                .point_to =
                    [](void* pointer, const std::shared_ptr<Record>& target) {
                        return (*static_cast<Pointer*>(pointer) = std::dynamic_pointer_cast<T>(target)) ||
                               !target;
                    }};
    }
};

template <class T, class... Derived>
struct ValueTypeOf<std::vector<T>, Derived...> {
    static_assert(kValueType<T, Derived...>.kind != ValueType::Kind::List, "A list cannot hold lists.");
    using List = std::vector<T>;

    static constexpr ValueType Make() {
        return {
            .kind = ValueType::Kind::List,
            .element = &kValueType<T, Derived...>,
            .size = [](void* list) { return static_cast<List*>(list)->size(); },
            .resize = [](void* list, std::size_t size) { static_cast<List*>(list)->resize(size); },
            .at = [](void* list, std::size_t index) -> void* { return &(*static_cast<List*>(list))[index]; }};
    }
};

}  // namespace spinwright::platform
