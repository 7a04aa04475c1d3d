#include "platform/ContentIndex.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unordered_map>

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

bool IsHidden(const fs::path& relative) {
    for (auto& part : relative) {
        auto name = part.string();
        if (!name.empty() && name[0] == '.') return true;
    }
    return false;
}

void Scan(Index& index) {
    index.byAddress.clear();
    index.byRelative.clear();
    index.root = DataFolder::ContentPath();
    index.scanned = true;

    std::error_code ec;
    if (!fs::is_directory(index.root, ec)) {
        Log::Error("Content folder not found: " + index.root);
        return;
    }
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(index.root, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec)) files.push_back(it->path());
    }
    if (ec) Log::Warning("Content folder scan stopped early: " + ec.message());
    // Sorted, so the file that wins a duplicate address is the same on every machine.
    std::sort(files.begin(), files.end());
    for (auto& file : files) {
        auto relative = file.lexically_relative(index.root);
        if (IsHidden(relative)) continue;
        index.byRelative.emplace(relative.generic_string(), file.string());
        auto address = file.stem().string();
        auto [it, added] = index.byAddress.emplace(address, file.string());
        if (!added) {
            Log::Warning("Duplicate content address \"" + address + "\": using " + it->second + ", ignoring " +
                         file.string());
        }
    }
}

Index& Current() {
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

void ContentIndex::Rescan() { TheIndex().scanned = false; }

} // namespace Platform
