/*
 * Holds typed values in memory and stores them as one JSON file. The constructor loads the file,
 * the setters change only the map and note whether anything differs, and nothing reaches the disk
 * before Save. The type held in the variant decides which getter sees a value and which group of
 * the file it goes into.
 */
#include "platform/preferences.h"

#include <utility>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"

namespace spinwright::platform {

// The file groups the values by kind, since JSON does not tell 1 from 1.0.
Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    try {
        const Json json = Json::Parse(ReadFile(file_).value_or("{}"));
        for (const std::string& key : json["ints"].Keys()) {
            // An entry that does not fit its group, such as 1.5 among the ints, is skipped.
            // Writing to the map directly, not through Set, keeps a fresh load from counting as a
            // change.
            if (const auto value = json["ints"][key].AsInt()) values_[key] = *value;
        }
        for (const std::string& key : json["floats"].Keys()) {
            if (const auto value = json["floats"][key].AsFloat()) values_[key] = *value;
        }
        for (const std::string& key : json["texts"].Keys()) values_[key] = json["texts"][key].AsText();
    } catch (const std::runtime_error& error) {
        Log::Warning("Starting without the preferences in {}: {}", file_.string(), error.what());
    }
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    // No conversion takes place: GetFloat on a key that holds the int 1 gives the fallback.
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
    const auto [entry, is_new] = values_.try_emplace(std::string(key));
    // A new entry starts as the int 0. Without is_new, setting a new key to 0 would look like no
    // change and might not be saved.
    is_changed_ |= is_new || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.contains(key);
}

void Preferences::DeleteAll() {
    is_changed_ |= !values_.empty();
    values_.clear();
}

void Preferences::Save() {
    if (!is_changed_) return;
    Json groups[] = {Json::Object(), Json::Object(), Json::Object()};
    for (const auto& [key, value] : values_) {
        // The index is 0 for int, 1 for float and 2 for text, so the groups must keep the order of
        // the variant's types.
        groups[value.index()].Add(key, std::visit([](const auto& held) { return Json(held); }, value));
    }
    try {
        SaveFile(file_,
                 Json::Object({{"ints", groups[0]}, {"floats", groups[1]}, {"texts", groups[2]}}).Dump());
        is_changed_ = false;
        if (std::exchange(is_failing_, false)) Log::Info("{} is saved again", file_.string());
    } catch (const FileError& error) {
        // On a full disk this is tried every second.
        if (!std::exchange(is_failing_, true)) Log::Error("{}", error.what());
    }
}

}  // namespace spinwright::platform
