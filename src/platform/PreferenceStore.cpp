/*
 * Keeps the preferences in one cached map that mirrors a JSON file. Reads and changes reach it
 * through Loaded, which reads the file on first use and again when the path differs. SetString and
 * DeleteKey pass their edit to WriteChange, which writes the whole map and rolls the edit back if
 * that fails.
 */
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

// The reference lasts until Reload, or until a later call finds that the path has changed and
// replaces the store.
Store& Loaded() {
    auto& cached = Cached();
    std::string path = PreferenceStore::FilePath();
    if (cached && cached->path == path) return *cached;
    // Cached before the file is read, so a missing or unreadable file leaves an empty store that
    // later calls reuse without reading again.
    cached = Store{path, {}};
    std::ifstream in(path, std::ios::binary);
    if (!in) return *cached;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    DataTree tree;
    DataTreeResult parsed = DataTreeJson::Parse(text, tree);
    if (parsed.Failed() || !tree.is_object()) {
        Log::Error("Preferences unreadable, starting from none: " +
                   (parsed.Failed() ? parsed.FormattedMessages() : std::string("not an object")));
        return *cached;
    }
    // Values that are not strings are skipped, so they are not in what WriteStore prints.
    for (const auto& [key, value] : tree.items())
        if (value.is_string()) cached->values[key] = value.get<std::string>();
    return *cached;
}

bool WriteStore(const Store& store, std::string& error) {
    DataTree tree = DataTree::object();
    for (const auto& [key, value] : store.values) tree[key] = value;
    std::string text;
    DataTreeResult printed = DataTreeJson::Print(tree, text);
    if (printed.Failed()) {
        error = printed.FormattedMessages();
        return false;
    }
    return AtomicFile::Write(store.path, text, error);
}

// Applies `change` to the key and writes the store. A change that does not reach the disk is undone,
// so the store never holds a value a later write would save unasked.
template <typename Change>
bool WriteChange(const std::string& key, Change change, std::string& error) {
    Store& store = Loaded();
    auto it = store.values.find(key);
    // Empty when the key was not set, which differs from being set to an empty string: a rollback
    // erases the key in the first case and restores the text in the second.
    std::optional<std::string> before;
    if (it != store.values.end()) before = it->second;
    change(store.values);
    if (WriteStore(store, error)) return true;
    if (before)
        store.values[key] = *before;
    else
        store.values.erase(key);
    return false;
}

// Takes the error by reference because callers pass the writing call and its error string
// together; the body reads the string only once that call has filled it.
bool Logged(bool written, const std::string& error) {
    if (!written) Log::Error("Failed to write preferences: " + error);
    return written;
}

} // namespace

std::string PreferenceStore::FilePath() { return DataFolder::PersistentPath() + "/" + FileName; }

bool PreferenceStore::HasKey(const std::string& key) { return Loaded().values.count(key) > 0; }

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) {
    const auto& values = Loaded().values;
    auto it = values.find(key);
    return it == values.end() ? fallback : it->second;
}

bool PreferenceStore::SetString(const std::string& key, const std::string& value, std::string& error) {
    return WriteChange(
        key, [&](auto& values) { values[key] = value; }, error);
}

bool PreferenceStore::SetString(const std::string& key, const std::string& value) {
    std::string error;
    return Logged(SetString(key, value, error), error);
}

bool PreferenceStore::DeleteKey(const std::string& key) {
    // An absent key counts as deleted, without a write.
    if (Loaded().values.count(key) == 0) return true;
    std::string error;
    return Logged(WriteChange(
                      key, [&](auto& values) { values.erase(key); }, error),
                  error);
}

bool PreferenceStore::Save() {
    std::string error;
    return Logged(WriteStore(Loaded(), error), error);
}

// Nothing needs saving first, since each change was already written or undone.
void PreferenceStore::Reload() { Cached().reset(); }

} // namespace Platform
