#include "data/stores/local_store.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>

#include "data/stores/incoming_records.h"
#include "engine/core/game_time.h"
#include "engine/engine.h"
#include "framework/dialogs/dialog_control.h"
#include "framework/files/data_loader.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace spinwright {

namespace fs = std::filesystem;

namespace {

// Whether anything at all lies at the path: a FIFO, a folder or a link that leads nowhere counts.
// Throws when that cannot be told (a folder that cannot be searched, a loop of links, a failing disk),
// where the search for a free name would otherwise never end.
bool Exists(const platform::HeldPath& path, const std::string& name) {
    struct stat status {};
    if (fstatat(path.Folder(), path.Relative(), &status, AT_SYMLINK_NOFOLLOW) == 0) return true;
    if (errno == ENOENT || errno == ENOTDIR) return false;
    throw platform::FileError(
        fmt::format("Cannot tell whether {} exists: {}", name, std::generic_category().message(errno)));
}

}  // namespace

// Throws when the file cannot be moved, or a free name cannot be found, which leaves its store empty and
// so unable to overwrite it.
std::optional<std::string> RenameAside(const std::string& file) {
    const platform::HeldPath held = platform::CheckLockedFolder(file);
    if (!Exists(held, file)) return std::nullopt;
    std::string aside = file + ".unreadable";
    const auto aside_path = [&] {
        return held.With(fs::path(held.RelativePath()) += aside.substr(file.size()));
    };
    for (int number = 2; Exists(aside_path(), aside); ++number)
        aside = fmt::format("{}.unreadable{}", file, number);
    const platform::HeldPath to = aside_path();
    if (renameat(held.Folder(), held.Relative(), to.Folder(), to.Relative()) != 0) {
        throw platform::FileError(fmt::format("Cannot read {}, nor set it aside: {}", file,
                                              std::generic_category().message(errno)));
    }
    Log::Error("{} could not be read, and is kept as {}", file, aside);
    return aside;
}

namespace {

// A full disk fails every store of a save at once, and the saves of the next few frames too, so the
// player is told at most once in this many seconds.
constexpr double kSecondsBetweenSaveNotices = 5;

struct SaveNotice {
    double shown_at = -kSecondsBetweenSaveNotices;
    bool is_folder_loss_told = false;
    // The files whose latest save failed.
    std::set<std::string> failing;
};

void TellOfFailedSave(const platform::FileError& reason) {
    SaveNotice& notice = PerRun<SaveNotice>();
    // Nobody would see it while the game shuts down.
    if (Application::IsQuitting()) return;
    // Unlike a full disk, this lasts for the rest of the run, so it is said once, and why. A toast outlives
    // the scene switch whose save finds it out.
    if (dynamic_cast<const platform::FolderReplacedError*>(&reason) &&
        !std::exchange(notice.is_folder_loss_told, true)) {
        notice.shown_at = GameTime::Now();
        return DialogControl::Instance().CreateToast(
            "存档所在的文件夹已被移走或替换，之后的进度不会再保存到本机", kRed);
    }
    const double now = GameTime::Now();
    if (now - notice.shown_at < kSecondsBetweenSaveNotices) return;
    notice.shown_at = now;
    DialogControl::Instance().CreateToast("存档失败，请检查存储空间", kRed);
}

}  // namespace

bool IsAnySaveFailing() {
    return !PerRun<SaveNotice>().failing.empty();
}

template <class T>
LocalStore<T>::LocalStore(std::string folder) : folder_(std::move(folder)), fileName(TypeName(typeid(T))) {}

template <class T>
const std::shared_ptr<T>& LocalStore<T>::GetInfo() {
    if (held_) return held_;
    try {
        held_ = ReadInfos();
        if (held_) MendIncoming(*held_);
    } catch (const platform::FolderReplacedError& error) {
        // Nothing that stands at the path now is the player's, and nothing is saved there again.
        TellOfFailedSave(error);
        return held_ = std::make_shared<T>();
    } catch (const std::runtime_error&) {
        // The loader has logged why.
    }
    if (held_) return held_;

    bool is_set_aside = false;
    try {
        is_set_aside = RenameAside(GetFilePath()).has_value();
    } catch (const platform::FileError& error) {
        // The folder has become unusable since the login looked at it. A store that cannot be read cannot
        // be saved either, so the player hears of it as of a failed save.
        Log::Error("{}", error.what());
        TellOfFailedSave(error);
        throw;
    }
    if (!is_set_aside) {
        Log::Warning("提示 ! 文件路径 :{0}下不存在 :{1}  , 游戏结束时 自动创建{1}.bytes文件", folder_,
                     fileName);
    }
    return held_ = std::make_shared<T>();
}

template <class T>
std::shared_ptr<T> LocalStore<T>::ReadInfos() const {
    return DataLoader::Instance().Load<T>(folder_, fileName, AllEnum::SerializaedType::Binary, false);
}

template <class T>
bool LocalStore<T>::SaveInfos() const {
    if (!held_) return true;
    try {
        DataLoader::Instance().Save(*held_, folder_, fileName, AllEnum::SerializaedType::Binary);
        PerRun<SaveNotice>().failing.erase(GetFilePath());
        return true;
    } catch (const platform::FileError& error) {
        PerRun<SaveNotice>().failing.insert(GetFilePath());
        // The loader has logged the reason. The upload that follows keeps the change, on the server or in
        // the outbox, for the next login to take.
        TellOfFailedSave(error);
        return false;
    }
}

template <class T>
void LocalStore<T>::UpdateInfos(std::shared_ptr<T> record) {
    // Reading first gets an unreadable file out of the way of the next save.
    GetInfo();
    held_ = std::move(record);
    if (held_) MendIncoming(*held_);
}

template <class T>
std::string LocalStore<T>::GetFilePath() const {
    return folder_ + "/" + fileName + ".bytes";
}

template <class Holder>
void ListStore<Holder>::SortList(std::vector<Entry>& list) {
    std::ranges::stable_sort(list, {}, [](const Entry& entry) { return entry->ID; });
}

template <class Holder>
typename ListStore<Holder>::Entry ListStore<Holder>::GetInfoById(int id) const {
    const Entry entry = Find(id);
    if (!this->held_) {
        Log::Warning("m{} == null", TypeName(typeid(Holder)));
    } else if (!entry) {
        Log::Warning("没有找到对应的{} {}", TypeName(typeid(typename Holder::Info)), id);
    }
    return entry;
}

template <class Holder>
bool ListStore<Holder>::AddUnique(Entry entry, const char* refusal) {
    Holder& holder = *GetInfos();
    if (holder.Find(entry->ID)) {
        DialogControl::Instance().CreateToast(refusal);
        return false;
    }
    holder.InfosList.push_back(std::move(entry));
    SortList(holder.InfosList);
    return true;
}

template <class Holder>
bool CountedStore<Holder>::AddToList(Entry target, int count) {
    Holder& holder = *this->GetInfos();
    if (const Entry held = holder.Find(target->ID)) {
        held->Count += count;
    } else {
        target->Count = count;
        holder.InfosList.push_back(std::move(target));
        this->SortList(holder.InfosList);
    }
    return true;
}

template <class Holder>
void CountedStore<Holder>::RemoveToList(int id) {
    Holder& holder = *this->GetInfos();
    if (const Entry held = holder.Find(id); held && --held->Count == 0) std::erase(holder.InfosList, held);
    this->SortList(holder.InfosList);
}

template class LocalStore<UserInfo>;
template class LocalStore<UserSignInInfo>;
template class LocalStore<UserDefineInfo>;
template class LocalStore<UserGyroAllInfos>;
template class LocalStore<UserGyroDesignAllInfos>;
template class LocalStore<UserGyroSkinAllInfos>;
template class LocalStore<UserGlueAllInfos>;
template class LocalStore<UserTreasureBoxInfos>;
template class LocalStore<UserShopAllInfos>;
template class LocalStore<UserBattleRecordAllInfos>;
template class ListStore<UserGyroAllInfos>;
template class ListStore<UserGyroDesignAllInfos>;
template class ListStore<UserGyroSkinAllInfos>;
template class ListStore<UserGlueAllInfos>;
template class ListStore<UserShopAllInfos>;
template class CountedStore<UserGyroSkinAllInfos>;
template class CountedStore<UserGlueAllInfos>;

}  // namespace spinwright
