/*
 * Passes values of any type between parts of the program through a fixed set of named slots, kept
 * for the current run. Set and Get both go through SlotOf, which logs an unknown key instead of
 * creating a slot.
 */
#include "framework/core/temp_message.h"

#include <map>

#include "engine/core/guard.h"
#include "engine/core/per_run.h"
#include "platform/log.h"

namespace spinwright::TempMessage {
namespace {

struct Store {
    // The keys are views that own no text, so they must refer to storage that outlives the map.
    std::map<std::string_view, std::any> msgDict{{TempMsgKey::TEST, {}},
                                                 {TempMsgKey::SCENE_MESSAGE_TIP_INFO, {}},
                                                 {TempMsgKey::GENERATE_GYRO_INFO, {}},
                                                 {TempMsgKey::BATTLE_INFO, {}}};
};

std::any* SlotOf(std::string_view key) {
    auto& slots = PerRun<Store>().msgDict;
    if (const auto found = slots.find(key); found != slots.end()) return &found->second;
    Log::Error("TempMsgKey 不存在对应的Key值{}", key);
    return nullptr;
}

}  // namespace

void Set(std::string_view key, std::any value) {
    // Replaces any earlier value; with an unknown key the new value is dropped.
    if (std::any* slot = SlotOf(key)) *slot = std::move(value);
}

std::any Get(std::string_view key) {
    const std::any* slot = SlotOf(key);
    // Hands out a copy and leaves the slot filled. An empty result means either an unknown key or
    // a slot not yet set.
    return slot ? *slot : std::any();
}

void LogWrongType(std::string_view key, const std::type_info& stored, const std::type_info& wanted) {
    Log::Error("TempMessage Key值为{0} 对应类型为{1} 但是获取类型为{2}", key, TypeName(stored),
               TypeName(wanted));
}

}  // namespace spinwright::TempMessage
