#include "platform/ContentIndex.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <type_traits>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/DataFolder.h"
#include "platform/Log.h"

namespace fs = std::filesystem;

namespace Platform {
namespace {

struct Index {
    std::string root;
    bool scanned = false;
    std::unordered_map<std::string, std::string> byAddress;  // stem -> full path
    std::unordered_map<std::string, std::string> byRelative; // relative path -> full path
};

Index& TheIndex() {
    static Index index;
    return index;
}

// Paths kept as narrow text with '/' between parts (POSIX) take the quick way; others the library's.
constexpr bool NarrowPaths = std::is_same_v<fs::path::string_type, std::string> && fs::path::preferred_separator == '/';

// A file's path below the root, with forward slashes: the scan's paths all begin with the root as given.
std::string RelativeTo(const std::string& root, const std::string& file) {
    if constexpr (NarrowPaths) {
        if (file.size() > root.size() && file.compare(0, root.size(), root) == 0) {
            std::size_t from = root.size();
            while (from < file.size() && file[from] == '/') ++from;
            return file.substr(from);
        }
    }
    return fs::path(file).lexically_relative(root).generic_string();
}

// The file's name without its extension, as a path's stem.
std::string StemOf(const std::string& file) {
    if constexpr (NarrowPaths) {
        const std::size_t slash = file.rfind('/');
        const std::string_view name = std::string_view(file).substr(slash == std::string::npos ? 0 : slash + 1);
        if (name != "." && name != "..") {
            const std::size_t dot = name.rfind('.');
            return std::string(dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot));
        }
    }
    return fs::path(file).stem().string();
}

bool IsHidden(std::string_view relative) {
    return (!relative.empty() && relative.front() == '.') || relative.find("/.") != std::string_view::npos;
}

// The order of paths compared part by part (as paths compare), without splitting them: a separator
// sorts before any character of a name. Both begin with the same `skipped` bytes (the root).
bool PathBefore(const std::string& a, const std::string& b, std::size_t skipped) {
    if constexpr (!NarrowPaths) {
        return fs::path(a) < fs::path(b);
    } else {
        const std::size_t n = std::min(a.size(), b.size());
        for (std::size_t i = std::min(skipped, n); i < n; ++i) {
            if (a[i] == b[i]) continue;
            auto key = [](char c) { return c == '/' ? 0u : static_cast<unsigned>(static_cast<unsigned char>(c)) + 1; };
            return key(a[i]) < key(b[i]);
        }
        return a.size() < b.size();
    }
}

// What a scan has to say, said by the thread that installs its index (the log is the main thread's).
struct Note {
    bool error;
    std::string text;
};

void ScanInto(Index& index, const std::string& root, std::vector<Note>& notes) {
    index.byAddress.clear();
    index.byRelative.clear();
    index.root = root;
    index.scanned = true;

    std::error_code ec;
    if (!fs::is_directory(index.root, ec)) {
        notes.push_back({true, "Content folder not found: " + index.root});
        return;
    }
    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(index.root, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec)) files.push_back(it->path().string());
    }
    if (ec) notes.push_back({false, "Content folder scan stopped early: " + ec.message()});
    // Sorted, so the file that wins a duplicate address is the same on every machine.
    // Every path found begins with the root as given; its bytes need no comparing.
    std::size_t skipped = index.root.size();
    for (const auto& file : files)
        if (file.compare(0, skipped, index.root) != 0) skipped = 0;
    std::sort(files.begin(), files.end(),
              [skipped](const std::string& a, const std::string& b) { return PathBefore(a, b, skipped); });
    index.byAddress.reserve(files.size());
    index.byRelative.reserve(files.size());
    for (auto& file : files) {
        auto relative = RelativeTo(index.root, file);
        if (IsHidden(relative)) continue;
        index.byRelative.emplace(std::move(relative), file);
        auto address = StemOf(file);
        auto [it, added] = index.byAddress.emplace(address, file);
        if (!added)
            notes.push_back({false, "Duplicate content address \"" + address + "\": using " + it->second + ", ignoring " + file});
    }
}

void Say(const std::vector<Note>& notes) {
    for (const Note& note : notes) note.error ? Log::Error(note.text) : Log::Warning(note.text);
}

void Scan(Index& index) {
    std::vector<Note> notes;
    ScanInto(index, DataFolder::ContentPath(), notes);
    Say(notes);
}

// A scan started on a thread of its own before anything asks (while the window opens).
struct Ahead {
    std::thread thread;
    Index index;
    std::vector<Note> notes;
    ~Ahead() {
        if (thread.joinable()) thread.join(); // a run that never looked anything up
    }
};

Ahead& TheAhead() {
    static Ahead ahead;
    return ahead;
}

// Waits for the scan ahead, if one runs; its index is kept when it scanned the folder in use.
void JoinAhead(bool keep) {
    Ahead& ahead = TheAhead();
    if (!ahead.thread.joinable()) return;
    ahead.thread.join();
    if (keep && ahead.index.root == DataFolder::ContentPath()) {
        TheIndex() = std::move(ahead.index);
        Say(ahead.notes);
    }
    ahead.index = Index{};
    ahead.notes.clear();
}

Index& Current() {
    JoinAhead(true);
    auto& index = TheIndex();
    if (!index.scanned || index.root != DataFolder::ContentPath()) Scan(index);
    return index;
}

} // namespace

std::optional<std::string> ContentIndex::Resolve(const std::string& address) {
    if (address.empty()) return std::nullopt;
    auto& index = Current();
    if (auto it = index.byAddress.find(address); it != index.byAddress.end()) return it->second;
    if (auto it = index.byRelative.find(address); it != index.byRelative.end()) return it->second;
    return std::nullopt;
}

std::vector<std::string> ContentIndex::Addresses() {
    auto& index = Current();
    std::vector<std::string> result;
    result.reserve(index.byAddress.size());
    for (auto& [address, path] : index.byAddress) result.push_back(address);
    std::sort(result.begin(), result.end());
    return result;
}

void ContentIndex::Rescan() {
    JoinAhead(false);
    TheIndex().scanned = false;
}

void ContentIndex::ScanAhead() {
    Ahead& ahead = TheAhead();
    const auto& index = TheIndex();
    const std::string root = DataFolder::ContentPath();
    if (ahead.thread.joinable() || (index.scanned && index.root == root)) return;
    ahead.thread = std::thread([&ahead, root] { ScanInto(ahead.index, root, ahead.notes); });
}

} // namespace Platform
