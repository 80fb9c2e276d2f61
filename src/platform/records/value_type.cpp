/*
 * Gives serializers typed access to a field known only by a ValueType and an untyped address, and
 * shortens class names for display.
 */
#include "platform/records/value_type.h"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>

namespace spinwright::platform {

std::string ClassName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free; when it returns null, the raw name is
    // used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searching back from the first '<' skips colons in template arguments: "a::B<c::D>" gives
    // "B<c::D>".
    const std::size_t last_colon = name.rfind(':', name.find('<'));
    return last_colon == std::string::npos ? name : name.substr(last_colon + 1);
}

int Value::GetInt() const {
    int number = 0;
    // Copying bytes also suits enumerations, whose storage may not be read as an int.
    std::memcpy(&number, address, sizeof number);
    return number;
}

void Value::SetInt(int number) const {
    std::memcpy(address, &number, sizeof number);
}

const std::string* Value::GetText() const {
    if (type->kind == ValueType::Kind::Text) return &As<std::string>();
    const auto& text = As<std::optional<std::string>>();
    return text ? &*text : nullptr;
}

void Value::SetText(std::string text) const {
    if (type->kind == ValueType::Kind::Text) {
        As<std::string>() = std::move(text);
    } else {
        As<std::optional<std::string>>() = std::move(text);
    }
}

Value Value::Grow() const {
    type->resize(address, Size() + 1);
    return At(Size() - 1);
}

}  // namespace spinwright::platform
