#pragma once

#include <sys/types.h>

#include <filesystem>

#include "platform/files.h"

namespace spinwright::platform {

// The folder that holds the running executable.
std::filesystem::path ProgramFolder();

// The packaged resources, which lie beside the executable.
std::filesystem::path ResourceFolder();

// The game's folder in the user's XDG data home. Throws StartupError when the user has no home.
std::filesystem::path DefaultDataFolder();

// A file in a folder that this process has locked, where that folder no longer stands at its path: it has
// been moved away, or another has been put in its place. Nothing there is read or written.
struct FolderReplacedError : FileError {
    using FileError::FileError;
};

// Makes a folder and keeps other programs from locking it for as long as this object lives. The
// system lifts the lock of a program that was killed.
class FolderLock {
public:
    // Throws StartupError when the folder cannot be written to or is locked already.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Whether the path lies in the folder, going by its name.
    bool Holds(const std::filesystem::path& path) const;
    // Whether the folder at its path is still the one that was locked.
    bool IsInPlace() const;
    const std::filesystem::path& Folder() const { return folder_; }

private:
    void Release();

    std::filesystem::path folder_;
    int folder_descriptor_ = -1;
    int file_descriptor_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

// Throws FolderReplacedError when the path lies in a folder that a FolderLock holds and that folder has been
// found out of place, now or before, and logs that once. Every read and write of a file, and every folder
// made, asks this first, so that a game never mixes its records with those of whatever stands at the path.
void CheckLockedFolder(const std::filesystem::path& path);

}  // namespace spinwright::platform
