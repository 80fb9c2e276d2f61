#pragma once

#include "data/records/user_gyro_info.h"
#include "engine/core/guard.h"
#include "platform/log.h"
#include "platform/records/json_records.h"

// Reading what the server sent, which may be anything.
namespace spinwright {

// The record in the value; null when the value is absent or no such record.
template <class T>
std::shared_ptr<T> ReadReceived(const platform::Json& value) {
    if (value.IsNull()) return nullptr;
    try {
        return platform::FromJsonNode<T>(value);
    } catch (const platform::FormatError& error) {
        Log::Error("The server's {} cannot be read: {}", TypeName(typeid(T)), error.what());
        return nullptr;
    }
}

// Also null for a gyro that is not sound.
inline std::shared_ptr<UserGyroInfo> ReadGyro(const platform::Json& value) {
    auto gyro = ReadReceived<UserGyroInfo>(value);
    if (!gyro || gyro->IsSound()) return gyro;
    Log::Error("The server's gyro {} is not sound", gyro->ID);
    return nullptr;
}

}  // namespace spinwright
