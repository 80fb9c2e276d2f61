#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Text files and folders. Writes replace a file atomically, and failures throw unless said otherwise.
// A path may be given whole, as path and extension, or as folder, name and extension.
namespace spinwright::FileTool {

using Text = std::optional<std::string>;

// Creates the folder that holds the file, or with the flag clear the folder itself. Throws
// platform::FileError.
void CreateDirectory(const std::string& path, bool path_is_file);
// Creates an empty file unless there is one.
void CreateFile(const std::string& file);

void WriteFile(const std::string& text, const std::string& path, const std::string& extension = {});
void WriteFile(const std::string& text, const std::string& folder, const std::string& name,
               const std::string& extension);

// Nothing when there is no such file.
Text ReadFile(const std::string& path, const std::string& extension = {});
Text ReadFile(const std::string& folder, const std::string& name, const std::string& extension);

// Writes the text if there is one.
void CopyDataToFile(const Text& text, const std::string& path, const std::string& extension = {});
void CopyDataToFile(const Text& text, const std::string& folder, const std::string& name,
                    const std::string& extension);

void CopyFile(const std::string& source, const std::string& target, const std::string& extension = {});
void CopyFile(const std::string& source_folder, const std::string& source_name,
              const std::string& target_folder, const std::string& target_name, const std::string& extension);
// Copies the whole tree, replacing files of the same name.
void CopyDirectory(const std::string& source, const std::string& target);

void DeleteFile(const std::string& path, const std::string& extension = {});
void DeleteFile(const std::string& folder, const std::string& name, const std::string& extension);
// Takes its folder as CreateDirectory does. A failure is only logged.
void DeleteDirectory(const std::string& path, bool path_is_file, bool with_content);

void SetFileAttributes(const std::string& path, std::filesystem::perms attributes);

}  // namespace spinwright::FileTool
