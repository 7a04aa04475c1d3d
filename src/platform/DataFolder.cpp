/*
 * Works out the data folder and the content folder on first use and keeps each in a file-level
 * string, where empty means not decided yet; a path set earlier wins over the command line and the
 * defaults.
 */
#include "platform/DataFolder.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "platform/CommandLine.h"
#include "platform/Log.h"

#ifndef QOVA_CONTENT_DIR
#define QOVA_CONTENT_DIR "content"
#endif

namespace Platform {
namespace {
std::string g_persistent;
std::string g_content;

std::string DefaultPersistent() {
    if (auto dir = CommandLine::ValueOf("--data-dir")) return *dir;
    if (char* pref = SDL_GetPrefPath("QOVA", "qova")) {
        std::string path(pref);
        // SDL allocated this text, so it is copied first and then given back through SDL.
        SDL_free(pref);
        // SDL ends the path with a separator.
        if (!path.empty() && path.back() == '/') path.pop_back();
        return path;
    }
    return "qova-data";
}
} // namespace

const std::string& DataFolder::PersistentPath() {
    if (g_persistent.empty()) SetPersistentPath(DefaultPersistent());
    return g_persistent;
}

void DataFolder::SetPersistentPath(const std::string& path) {
    g_persistent = path;
    std::error_code ec;
    std::filesystem::create_directories(g_persistent, ec);
    // A failure is logged, and the path stays set all the same.
    if (ec) Log::Error("Could not create the data folder " + g_persistent + ": " + ec.message());
}

const std::string& DataFolder::ContentPath() {
    if (g_content.empty()) {
        if (auto dir = CommandLine::ValueOf("--content"))
            g_content = *dir;
        else
            g_content = QOVA_CONTENT_DIR;
    }
    return g_content;
}

void DataFolder::SetContentPath(const std::string& path) { g_content = path; }

} // namespace Platform
