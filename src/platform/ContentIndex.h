#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// Content files by address. The content folder (DataFolder::ContentPath) is scanned once,
// recursively; a file's address is its name without extension ("restaurants" for
// tables/restaurants.csv). Its path relative to the content folder ("tables/restaurants.csv")
// is accepted as an address too. Nothing outside the content folder is ever reached.
class ContentIndex {
public:
    // Full path of the file at the address, or nothing.
    static std::optional<std::string> Resolve(const std::string& address);
    static bool Contains(const std::string& address) { return Resolve(address).has_value(); }
    // Every file's address (name without extension), sorted.
    static std::vector<std::string> Addresses();
    // Forgets the scan; the next look-up scans again (after files were added or the folder changed).
    static void Rescan();
    // Starts the scan on a thread of its own, so that it is done by the first look-up; that look-up
    // waits for it. Nothing when the folder is scanned already.
    static void ScanAhead();
};

} // namespace Platform
