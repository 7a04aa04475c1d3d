#include "platform/PreferenceStore.h"

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>

#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/serialization/DataTreeJson.h"

namespace Platform {

namespace {

struct Store {
    std::string path;
    std::map<std::string, std::string> values;
};

std::optional<Store>& Cached() {
    static std::optional<Store> store;
    return store;
}

Store& Loaded() {
    auto& cached = Cached();
    std::string path = PreferenceStore::FilePath();
    if (cached && cached->path == path)
        return *cached;
    cached = Store{path, {}};
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return *cached;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    DataTree tree;
    DataTreeResult parsed = DataTreeJson::Parse(text, tree);
    if (parsed.Failed() || !tree.is_object()) {
        Log::Error("Preferences unreadable, starting from none: " +
                   (parsed.Failed() ? parsed.FormattedMessages() : std::string("not an object")));
        return *cached;
    }
    for (const auto& [key, value] : tree.items())
        if (value.is_string())
            cached->values[key] = value.get<std::string>();
    return *cached;
}

} // namespace

std::string PreferenceStore::FilePath() {
    return DataFolder::PersistentPath() + "/" + FileName;
}

bool PreferenceStore::HasKey(const std::string& key) {
    return Loaded().values.count(key) > 0;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) {
    const auto& values = Loaded().values;
    auto it = values.find(key);
    return it == values.end() ? fallback : it->second;
}

bool PreferenceStore::SetString(const std::string& key, const std::string& value) {
    Loaded().values[key] = value;
    return Save();
}

bool PreferenceStore::DeleteKey(const std::string& key) {
    if (Loaded().values.erase(key) == 0)
        return true;
    return Save();
}

bool PreferenceStore::Save() {
    Store& store = Loaded();
    DataTree tree = DataTree::object();
    for (const auto& [key, value] : store.values)
        tree[key] = value;
    std::string text;
    DataTreeResult printed = DataTreeJson::Print(tree, text);
    std::string error;
    if (printed.Failed())
        error = printed.FormattedMessages();
    else if (AtomicFile::Write(store.path, text, error))
        return true;
    Log::Error("Failed to write preferences: " + error);
    return false;
}

void PreferenceStore::Reload() {
    Cached().reset();
}

} // namespace Platform
