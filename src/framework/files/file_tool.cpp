#include "framework/files/file_tool.h"

#include "platform/files.h"
#include "platform/log.h"

namespace spinwright::FileTool {
namespace {

namespace fs = std::filesystem;

fs::path FolderOf(const std::string& path, bool path_is_file) {
    return path_is_file ? fs::path(path).parent_path() : fs::path(path);
}

}  // namespace

void CreateDirectory(const std::string& path, bool path_is_file) {
    const fs::path folder = FolderOf(path, path_is_file);
    if (folder.empty()) return;
    std::error_code unknown;
    const bool is_new = !fs::is_directory(folder, unknown);
    // A folder that cannot be made fails the save like a file that cannot be written.
    platform::MakeFolder(folder);
    if (is_new) Log::Info("创建了 文件目录 {}", folder.string());
}

void CreateFile(const std::string& file) {
    if (!fs::exists(file)) platform::SaveFile(file, "");
}

void WriteFile(const std::string& text, const std::string& path, const std::string& extension) {
    CreateDirectory(path + extension, true);
    platform::SaveFile(path + extension, text);
}

void WriteFile(const std::string& text, const std::string& folder, const std::string& name,
               const std::string& extension) {
    WriteFile(text, folder + "/" + name, extension);
}

Text ReadFile(const std::string& path, const std::string& extension) {
    return platform::ReadFile(path + extension);
}

Text ReadFile(const std::string& folder, const std::string& name, const std::string& extension) {
    return ReadFile(folder + "/" + name, extension);
}

void CopyDataToFile(const Text& text, const std::string& path, const std::string& extension) {
    if (text) WriteFile(*text, path, extension);
}

void CopyDataToFile(const Text& text, const std::string& folder, const std::string& name,
                    const std::string& extension) {
    CopyDataToFile(text, folder + "/" + name, extension);
}

void CopyFile(const std::string& source, const std::string& target, const std::string& extension) {
    CopyDataToFile(ReadFile(source, extension), target, extension);
}

void CopyFile(const std::string& source_folder, const std::string& source_name,
              const std::string& target_folder, const std::string& target_name,
              const std::string& extension) {
    CopyFile(source_folder + "/" + source_name, target_folder + "/" + target_name, extension);
}

void CopyDirectory(const std::string& source, const std::string& target) {
    // Opened first, so that a missing source leaves no empty target behind.
    const fs::directory_iterator entries(source);
    CreateDirectory(target, false);
    for (const auto& entry : entries) {
        const fs::path copy = target / entry.path().filename();
        entry.is_directory() ? CopyDirectory(entry.path(), copy) : CopyFile(entry.path(), copy);
    }
}

void DeleteFile(const std::string& path, const std::string& extension) {
    if (fs::is_regular_file(path + extension)) fs::remove(path + extension);
}

void DeleteFile(const std::string& folder, const std::string& name, const std::string& extension) {
    DeleteFile(folder + "/" + name, extension);
}

void DeleteDirectory(const std::string& path, bool path_is_file, bool with_content) {
    const fs::path folder = FolderOf(path, path_is_file);
    std::error_code error;
    with_content ? fs::remove_all(folder, error) : fs::remove(folder, error);
    if (error) Log::Error("{}: {}", folder.string(), error.message());
}

void SetFileAttributes(const std::string& path, fs::perms attributes) {
    fs::permissions(path, attributes);
}

}  // namespace spinwright::FileTool
