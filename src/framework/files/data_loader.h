#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/constants/all_enum.h"
#include "framework/core/singleton.h"
#include "platform/records/binary_records.h"
#include "platform/records/json_records.h"

// Records in files and in packaged resources. Paths have no extension. A load gives null when there is
// nothing to read; any other failure is logged and thrown.
namespace spinwright {

namespace BinarySerializaed {

inline constexpr const char* extension = ".bytes";

std::shared_ptr<platform::Record> Load(const std::string& path, bool is_resource, const std::type_info& type,
                                       std::shared_ptr<platform::Record> (*read)(std::string_view));

// Also null when the file holds a record of another class.
template <class T>
std::shared_ptr<T> Load(const std::string& path, bool is_resource) {
    const auto read = [](std::string_view bytes) -> std::shared_ptr<platform::Record> {
        return platform::FromBinary<T>(bytes);
    };
    return std::static_pointer_cast<T>(Load(path, is_resource, typeid(T), read));
}

// Replaces the file atomically.
void Save(const platform::Record& record, const std::string& path);

}  // namespace BinarySerializaed

namespace JsonSerializaed {

inline constexpr const char* extension = ".txt";

std::optional<std::string> LoadText(const std::string& path, bool is_resource, const std::type_info& type);

template <class T>
std::shared_ptr<T> Load(const std::string& path, bool is_resource) {
    const auto text = LoadText(path, is_resource, typeid(T));
    return text ? platform::FromJson<T>(*text) : nullptr;
}

// The path is one inside the resources folder.
void Save(const platform::Record& record, const std::string& path);

}  // namespace JsonSerializaed

// Picks the serializer.
class DataLoader : public Singleton<DataLoader> {
public:
    template <class T>
    std::shared_ptr<T> Load(const std::string& folder, const std::string& name, AllEnum::SerializaedType type,
                            bool is_resource) const {
        switch (type) {
            case AllEnum::SerializaedType::Binary:
                return BinarySerializaed::Load<T>(folder + "/" + name, is_resource);
            case AllEnum::SerializaedType::Json:
                return JsonSerializaed::Load<T>(folder + "/" + name, is_resource);
        }
        return nullptr;
    }

    void Save(const platform::Record& record, const std::string& folder, const std::string& name,
              AllEnum::SerializaedType type) const;
};

}  // namespace spinwright
