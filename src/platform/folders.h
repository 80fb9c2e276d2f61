#pragma once

#include <filesystem>

namespace spinwright::platform {

// The folder that holds the running executable.
std::filesystem::path ProgramFolder();

// The packaged resources, which lie beside the executable.
std::filesystem::path ResourceFolder();

// The game's folder in the user's XDG data home. Throws StartupError when the user has no home.
std::filesystem::path DefaultDataFolder();

// Makes a folder and keeps other programs from locking it for as long as this object lives. The
// system lifts the lock of a program that was killed.
class FolderLock {
public:
    // Throws StartupError when the folder cannot be written to or is locked already.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

}  // namespace spinwright::platform
