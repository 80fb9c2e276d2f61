#pragma once

#include <any>
#include <memory>
#include <string_view>

namespace spinwright {

// The only keys that TempMessage accepts.
namespace TempMsgKey {
inline constexpr std::string_view TEST = "WEALTH_SHOW_INFO";
inline constexpr std::string_view SCENE_MESSAGE_TIP_INFO = "SCENE_MESSAGE_TIP_INFO";
inline constexpr std::string_view GENERATE_GYRO_INFO = "GENERATE_GYRO_INFO";
inline constexpr std::string_view BATTLE_INFO = "BATTLE_INFO";
}  // namespace TempMsgKey

// Hands values to the next screen or scene. A value is a shared_ptr, and stays until it is replaced.
namespace TempMessage {

void Set(std::string_view key, std::any value);
std::any Get(std::string_view key);

void LogWrongType(std::string_view key, const std::type_info& stored, const std::type_info& wanted);

// Null when nothing was stored, or something other than a shared_ptr<T>.
template <class T>
std::shared_ptr<T> Get(std::string_view key) {
    const std::any value = Get(key);
    if (const auto* typed = std::any_cast<std::shared_ptr<T>>(&value)) return *typed;
    if (value.has_value()) LogWrongType(key, value.type(), typeid(T));
    return nullptr;
}

}  // namespace TempMessage
}  // namespace spinwright
