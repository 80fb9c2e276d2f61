#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

// Packaged resources by path, such as "Sprite/Icon/coin". A resource is either registered by code or
// a file in the resources folder. A type that can come from a file has
//     static constexpr std::string_view kExtension = ".png";
//     static std::shared_ptr<T> FromFile(const std::filesystem::path&);  // Null when unreadable.
// While anyone holds a resource, loading it again gives the same object.
namespace spinwright::Resources {

// What this module needs to know of a resource type.
struct Kind {
    std::type_index type;
    std::string_view extension;
    std::function<std::shared_ptr<void>(const std::filesystem::path&)> read;

    template <class T>
    static Kind Of() {
        if constexpr (requires { T::kExtension; }) {
            return {typeid(T), T::kExtension,
                    [](const std::filesystem::path& file) { return T::FromFile(file); }};
        } else {
            return {typeid(T), {}, {}};
        }
    }
};

void Register(const Kind& kind, const std::string& path, std::function<std::shared_ptr<void>()> make);
std::shared_ptr<void> Find(const Kind& kind, const std::string& path);
std::shared_ptr<void> Load(const Kind& kind, const std::string& path);
std::vector<std::string> Names(const Kind& kind, const std::string& folder);

// Lets go of what has not been found since the call before this one. Until then everything found stays
// loaded, even when nobody holds it, so that a scene left and entered again finds its pictures decoded
// and uploaded.
void Age();

template <class T>
void Register(const std::string& path, std::function<std::shared_ptr<T>()> make) {
    Register(Kind::Of<T>(), path, std::move(make));
}

// The resource, or null.
template <class T>
std::shared_ptr<T> Find(const std::string& path) {
    return std::static_pointer_cast<T>(Find(Kind::Of<T>(), path));
}

// Like Find, for a resource that has to exist: a missing one is logged as a fault.
template <class T>
std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(Load(Kind::Of<T>(), path));
}

// The sorted names of the resources of that type directly inside the folder.
template <class T>
std::vector<std::string> Names(const std::string& folder) {
    return Names(Kind::Of<T>(), folder);
}

// Where the file of a resource lies; `path` includes the extension.
std::filesystem::path FileOf(const std::string& path);

// A packaged JSON file.
struct JsonText {
    static constexpr std::string_view kExtension = ".json";
    static std::shared_ptr<JsonText> FromFile(const std::filesystem::path& file);

    std::string text;
};

}  // namespace spinwright::Resources
