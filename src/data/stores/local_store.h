#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace spinwright {

// Renames a file that cannot be read to *.unreadable, or *.unreadable2 and so on, so that nothing
// overwrites it, and logs that; whatever lies there counts, a FIFO or a dangling link too. Gives the new
// name, or nothing when nothing lies there. Throws platform::FileError when it cannot be moved, or when
// the folder cannot be searched for it or for a free name.
std::optional<std::string> RenameAside(const std::string& file);

// Whether the latest save of any store has failed, so that the files lack a change that the game showed.
bool IsAnySaveFailing();

// One record of the player, held in memory and saved in a binary file of its own.
template <class T>
class LocalStore {
public:
    using Held = T;

    // The held record, never null. The first call reads the file, or starts a new record when there is
    // none. Whatever is there and cannot be read (a FIFO or a folder too) is renamed aside first, so that
    // no save overwrites it; when even that fails (a folder that can no longer be searched), the player is
    // told as of a failed save and FileError is thrown. In a data folder that is no longer the one the game
    // locked, nothing is read: the record starts new, and no save will reach that folder.
    const std::shared_ptr<T>& GetInfo();
    // Reads the file past the held record; null when there is no file. Throws for an unreadable one.
    std::shared_ptr<T> ReadInfos() const;
    // Writes the held record, if there is one. A write that fails (a full disk, a folder that cannot be
    // written, a data folder moved away or replaced) is logged and told to the player, and gives false; the
    // held record stays, so the upload that follows a save still sends it.
    bool SaveInfos() const;
    // Replaces the held record without saving.
    void UpdateInfos(std::shared_ptr<T> record);
    // Lets the held record go unsaved, so that the next use reads the file.
    void Forget() { held_ = nullptr; }
    std::string GetFilePath() const;

protected:
    // The file is named after the record's class.
    explicit LocalStore(std::string folder);

    std::shared_ptr<T> held_;

private:
    std::string folder_;
    std::string fileName;
};

// A store whose record is a list. Its lookups never read the file: call GetInfos first.
template <class Holder>
class ListStore : public LocalStore<Holder> {
public:
    using Entry = std::shared_ptr<typename Holder::Info>;

    const std::shared_ptr<Holder>& GetInfos() { return this->GetInfo(); }
    // Sorts by ascending id; equals keep their order.
    static void SortList(std::vector<Entry>& list);

protected:
    using LocalStore<Holder>::LocalStore;

    // The first entry with that id; else null, with a warning.
    Entry GetInfoById(int id) const;
    // The same without the warning.
    Entry Find(int id) const { return this->held_ ? this->held_->Find(id) : nullptr; }
    // Adds the entry in its place, or refuses with the toast when its id is taken.
    bool AddUnique(Entry entry, const char* refusal);
};

// A list whose entries each stand for a number of like things.
template <class Holder>
class CountedStore : public ListStore<Holder> {
public:
    using typename ListStore<Holder>::Entry;
    using ListStore<Holder>::GetInfoById;

    // Raises the count of the entry with the target's id, or adds the target with that count.
    bool AddToList(Entry target, int count);
    // Uses one up. The last one takes its entry with it.
    void RemoveToList(int id);

protected:
    using ListStore<Holder>::ListStore;
};

}  // namespace spinwright
