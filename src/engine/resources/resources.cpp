/*
 * Looks resources up by type and path: first an object that is still alive, then a registered
 * maker, then a file in the resources folder. Entries refer to their objects weakly, while the
 * catalogue's two lists hold strong references to what was found in this age and the one before.
 * Find feeds the newer list through Keep, and Age drops the older one.
 */
#include "engine/resources/resources.h"

#include <fstream>
#include <map>
#include <set>
#include <utility>

#include "engine/core/per_run.h"
#include "platform/device.h"
#include "platform/log.h"

namespace spinwright::Resources {
namespace {

namespace fs = std::filesystem;

struct Entry {
    std::function<std::shared_ptr<void>()> make;
    std::weak_ptr<void> loaded;
    // The last age in which it was found.
    int age = -1;
};

struct Catalogue {
    std::map<std::type_index, std::map<std::string, Entry>> entries;
    int age = 0;
    // What was found in this age and in the one before.
    std::vector<std::shared_ptr<void>> kept, kept_before;
};

std::shared_ptr<void> Keep(Entry& entry, std::shared_ptr<void> resource) {
    Catalogue& catalogue = PerRun<Catalogue>();
    // The exchange stamps the entry and returns its former age, so repeated finds in one age add
    // the resource once. The initial -1 matches no age.
    if (std::exchange(entry.age, catalogue.age) != catalogue.age) catalogue.kept.push_back(resource);
    return resource;
}

// Names can come from other players' records, so a path must not lead out of the folder.
bool StaysInside(const std::string& path) {
    // The test is on the text alone, so a name such as "a..b" is refused too.
    return !path.starts_with('/') && path.find("..") == path.npos && path.find('\0') == path.npos;
}

std::shared_ptr<void> ReadFile(const Kind& kind, const std::string& path) {
    if (!kind.read || !StaysInside(path)) return nullptr;
    const fs::path file = FileOf(path + std::string(kind.extension));
    // With an error code, a missing file gives false instead of an exception.
    std::error_code ignored;
    return fs::is_regular_file(file, ignored) ? kind.read(file) : nullptr;
}

}  // namespace

void Register(const Kind& kind, const std::string& path, std::function<std::shared_ptr<void>()> make) {
    // Registering a path again replaces its entry: holders keep the old object, but the next Find
    // makes a new one.
    PerRun<Catalogue>().entries[kind.type][path] = {.make = std::move(make)};
}

std::shared_ptr<void> Find(const Kind& kind, const std::string& path) {
    auto& entries = PerRun<Catalogue>().entries[kind.type];
    const auto known = entries.find(path);
    if (known != entries.end()) {
        if (auto loaded = known->second.loaded.lock()) return Keep(known->second, std::move(loaded));
    }
    // A maker takes precedence over a file of the same path, and when it returns null the file is
    // not tried.
    auto resource =
        known != entries.end() && known->second.make ? known->second.make() : ReadFile(kind, path);
    if (!resource) return nullptr;
    // Entries are added only on success, so a failed path is looked for afresh each time.
    Entry& entry = entries[path];
    entry.loaded = resource;
    return Keep(entry, std::move(resource));
}

std::shared_ptr<void> Load(const Kind& kind, const std::string& path) {
    auto resource = Find(kind, path);
    if (!resource) Log::Fault("Missing resource: {}", path);
    return resource;
}

std::vector<std::string> Names(const Kind& kind, const std::string& folder) {
    std::set<std::string> names;
    for (const auto& [path, entry] : PerRun<Catalogue>().entries[kind.type]) {
        // Entries without a maker came from files, which the folder scan below finds. The set
        // merges a name that occurs in both.
        if (entry.make && fs::path(path).parent_path() == folder) names.insert(fs::path(path).filename());
    }
    // A folder that does not exist yields no files, which leaves the registered names.
    std::error_code no_such_folder;
    for (const auto& file : fs::directory_iterator(FileOf(folder), no_such_folder)) {
        if (kind.read && file.path().extension() == kind.extension) names.insert(file.path().stem());
    }
    return {names.begin(), names.end()};
}

void Age() {
    Catalogue& catalogue = PerRun<Catalogue>();
    // Something last found in age 3 moves to kept_before when age 4 begins and is released when
    // age 5 begins, unless someone else holds it.
    catalogue.kept_before = std::exchange(catalogue.kept, {});
    ++catalogue.age;
}

fs::path FileOf(const std::string& path) {
    return platform::ResourceFolder() / path;
}

std::shared_ptr<JsonText> JsonText::FromFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return nullptr;
    return std::make_shared<JsonText>(std::string(std::istreambuf_iterator<char>(stream), {}));
}

}  // namespace spinwright::Resources
