#include "framework/files/data_loader.h"

#include "engine/resources/resources.h"
#include "framework/constants/assets_path.h"
#include "framework/files/file_tool.h"

namespace spinwright {

std::shared_ptr<platform::Record> BinarySerializaed::Load(
    const std::string& path, bool is_resource, const std::type_info& type,
    std::shared_ptr<platform::Record> (*read)(std::string_view)) {
    try {
        const auto bytes =
            FileTool::ReadFile(is_resource ? Resources::FileOf(path).string() : path, extension);
        if (!bytes) return nullptr;
        auto record = read(*bytes);
        if (!is_resource) Log::Info("[二进制文件加载成功 ] Load<{}> {}{}", TypeName(type), path, extension);
        return record;
    } catch (const std::exception& error) {
        Log::Error("文件路径 {1}  \n  反序列化异常{0} :", error.what(), path);
        throw;
    }
}

void BinarySerializaed::Save(const platform::Record& record, const std::string& path) {
    try {
        FileTool::WriteFile(platform::ToBinary(record), path, extension);
    } catch (const std::exception& error) {
        Log::Error("文件路径 {1}  \n  序列化异常{0} :", error.what(), path);
        throw;
    }
    Log::Info("[二进制序列化保存成功 ] Save<{}> {}{}", TypeName(typeid(record)), path, extension);
}

std::optional<std::string> JsonSerializaed::LoadText(const std::string& path, bool is_resource,
                                                     const std::type_info& type) {
    std::optional<std::string> text;
    if (!is_resource) {
        text = FileTool::ReadFile(path, extension);
    } else if (const auto packaged = Resources::Find<Resources::JsonText>(path)) {
        text = packaged->text;
    }
    if (text) {
        Log::Info("[Json反序列化成功][TYPE]:{}  [Path]:{}{}", TypeName(type), path, extension);
    } else {
        Log::Error("[Json反序列化失败][TYPE]:{}  [Path]:{}{}", TypeName(type), path, extension);
    }
    return text;
}

void JsonSerializaed::Save(const platform::Record& record, const std::string& path) {
    const std::string full_path = AssetsPath::PathTool::GetDataPath(path, AllEnum::PathType::Resources);
    FileTool::WriteFile(platform::ToJson(record), full_path, extension);
    Log::Info("[Json序列化保存成功][TYPE]:{}  [Path]:{}{}", TypeName(typeid(record)), full_path, extension);
}

void DataLoader::Save(const platform::Record& record, const std::string& folder, const std::string& name,
                      AllEnum::SerializaedType type) const {
    if (type == AllEnum::SerializaedType::Binary) BinarySerializaed::Save(record, folder + "/" + name);
    if (type == AllEnum::SerializaedType::Json) JsonSerializaed::Save(record, folder + "/" + name);
}

}  // namespace spinwright
