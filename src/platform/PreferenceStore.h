#pragma once
#include <string>

namespace Platform {

// The player's preferences: string keys and string values kept apart from the save slots, in the
// file "preferences.json" of the persistent data folder. Every change is written through at once.
class PreferenceStore {
public:
    static constexpr const char* FileName = "preferences.json";

    static bool HasKey(const std::string& key);
    // The value, or `fallback` when the key is not set.
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    // False (and an error line) when the store could not be written; the store then keeps what is on
    // disk, so no later write saves the change unasked.
    static bool SetString(const std::string& key, const std::string& value);
    // As above, but the reason goes to `error` for the caller to log.
    static bool SetString(const std::string& key, const std::string& value, std::string& error);
    static bool DeleteKey(const std::string& key);
    // Writes the store to disk.
    static bool Save();
    // Forgets what was read, so the next call reads the file again (the data folder may have moved).
    static void Reload();
    static std::string FilePath();
};

} // namespace Platform
