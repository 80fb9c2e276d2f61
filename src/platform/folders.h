#pragma once

#include <fcntl.h>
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

class HeldPath;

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
    // How often the folder has been deleted and made again, which leaves whatever the game holds in memory
    // to be saved there anew.
    int TimesRemade() const;
    // Whether the folder has been found moved away or replaced, after which nothing is read or written there.
    bool IsLost() const;

private:
    friend class HeldPath;
    friend HeldPath CheckLockedFolder(const std::filesystem::path& path);

    // Opens and locks the folder at its path. 0, or the reason why it cannot be.
    int Take();
    // Makes the folder again where nothing stands at its path any more, and locks it.
    bool Remake();
    void Release();

    std::filesystem::path folder_;
    int folder_descriptor_ = -1;
    int file_descriptor_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    int times_remade_ = 0;
};

// A path as the system calls take it: from a descriptor of the locked folder that holds it, so that a
// folder put at that folder's path after the check is never used, or as it stands. Give `Folder()` and
// `Relative()` to openat, mkdirat, renameat and the like.
class HeldPath {
public:
    explicit HeldPath(const std::filesystem::path& path) : relative_(path) {}
    HeldPath(int folder, std::filesystem::path relative);
    ~HeldPath();
    HeldPath(HeldPath&& other) noexcept;
    HeldPath& operator=(HeldPath&&) = delete;

    int Folder() const { return folder_; }
    const char* Relative() const { return relative_.c_str(); }
    // The same folder with a path that is relative to the same place.
    HeldPath With(const std::filesystem::path& relative) const;
    const std::filesystem::path& RelativePath() const { return relative_; }

private:
    int folder_ = AT_FDCWD;
    std::filesystem::path relative_;
};

// Throws FolderReplacedError when the path lies in a folder that a FolderLock holds and that folder has been
// found out of place, now or before, and logs that once. A folder that has been deleted, with nothing in its
// place, is made again and locked, and that is logged. Every read and write of a file, and every folder
// made, asks this first and goes through the path that it gives, so that a game never mixes its records
// with those of whatever stands at the path.
HeldPath CheckLockedFolder(const std::filesystem::path& path);

}  // namespace spinwright::platform
