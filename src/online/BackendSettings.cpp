/*
 * Gathers the backend settings from a JSON file in the persistent data folder, then lets
 * environment variables replace them one by one.
 */
#include "online/BackendSettings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "online/JSONData.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/serialization/DataTreeJson.h"

namespace QOVA {
namespace {

// Unset and empty variables both give an empty string, so neither can blank out a value from the
// file.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// The file's values; an unreadable file counts as empty, with a warning that names no value.
BackendSettings ReadFile(const std::string& path) {
    BackendSettings settings;
    std::ifstream in(path, std::ios::binary);
    // A file that can't be opened gives empty settings without a warning, as the environment may
    // supply them all.
    if (!in) return settings;
    std::ostringstream text;
    text << in.rdbuf();
    Platform::DataTree tree;
    if (!Platform::DataTreeJson::Parse(text.str(), tree) || !tree.is_object()) {
        Platform::Log::Warning("Online: " + path + " is not a JSON object; its settings are ignored.");
        return settings;
    }
    settings.AppId = JSONData::GetString(&tree, "appId", "");
    settings.AppSecret = JSONData::GetString(&tree, "appSecret", "");
    settings.ServerUrl = JSONData::GetString(&tree, "serverUrl", "");
    return settings;
}

} // namespace

std::string BackendSettings::FilePath() { return Platform::DataFolder::PersistentPath() + "/" + FileName; }

std::optional<BackendSettings> BackendSettings::Load() {
    BackendSettings settings = ReadFile(FilePath());
    // Each value is replaced separately: with just the id variable set, the secret and the address
    // still come from the file.
    if (auto id = Environment(AppIdVariable); !id.empty()) settings.AppId = id;
    if (auto secret = Environment(AppSecretVariable); !secret.empty()) settings.AppSecret = secret;
    if (auto url = Environment(ServerUrlVariable); !url.empty()) settings.ServerUrl = url;
    // The id and secret are required, while an empty ServerUrl is passed on to the caller.
    if (settings.AppId.empty() || settings.AppSecret.empty()) return std::nullopt;
    return settings;
}

} // namespace QOVA
