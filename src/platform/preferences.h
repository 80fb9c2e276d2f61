#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace spinwright::platform {

// The key-value store for options and one-off flags. A key that is missing, or that holds another
// kind of value, reads as the fallback.
class Preferences {
public:
    // A missing or damaged file gives an empty store.
    explicit Preferences(std::filesystem::path file);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    bool HasKey(std::string_view key) const;
    void DeleteAll();

    bool HasUnsavedChanges() const { return is_changed_; }
    // Leaves the whole store to be saved again, as into a data folder that has been made anew.
    void MarkUnsaved() { is_changed_ = true; }
    // Writes the file if anything has changed. A failure is logged, once until a save works again, and
    // the changes stay unsaved.
    void Save();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool is_changed_ = false;
    bool is_failing_ = false;
};

}  // namespace spinwright::platform
