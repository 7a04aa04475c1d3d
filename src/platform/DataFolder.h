#pragma once
#include <string>

namespace Platform {

// The persistent per-user data folder (saves, backups, preferences) and the content pack folder.
class DataFolder {
public:
    // "--data-dir DIR" wins; otherwise SDL's per-user folder for the game. Created when missing.
    static const std::string& PersistentPath();
    static void SetPersistentPath(const std::string& path);

    // The content pack: "--content DIR", else the pack the build was made from.
    static const std::string& ContentPath();
    static void SetContentPath(const std::string& path);
};

} // namespace Platform
