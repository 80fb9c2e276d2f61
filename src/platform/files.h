#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace spinwright::platform {

// A file that could not be read or written. The text names the file and the reason.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// All the bytes of a file, or nothing when there is no such file. Throws FileError for any other
// failure, for anything but a regular file (a FIFO, a folder, a device), and for a file of more than
// 256 MiB. In a locked folder that is no longer in place, throws FolderReplacedError (folders.h).
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Makes the folder, and those that it lies in, where they are missing. Throws FileError, and
// FolderReplacedError as ReadFile does.
void MakeFolder(const std::filesystem::path& folder);

// Makes the bytes the file's whole content, creating its folder when that is missing. Whatever
// happens, even a kill or a full disk, the file is afterwards the old one or the new one.
// Throws FileError, and FolderReplacedError as ReadFile does.
void SaveFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace spinwright::platform
