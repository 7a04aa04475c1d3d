#pragma once
#include <optional>
#include <string>

namespace QOVA {

// The backend application's id, secret and server address. They never ship with the game: they
// are read at run time from the environment or from a settings file in the user's data folder.
struct BackendSettings {
    static constexpr const char* FileName = "online_settings.json";
    static constexpr const char* AppIdVariable = "QOVA_BACKEND_APP_ID";
    static constexpr const char* AppSecretVariable = "QOVA_BACKEND_APP_SECRET";
    static constexpr const char* ServerUrlVariable = "QOVA_BACKEND_SERVER_URL";

    std::string AppId;
    std::string AppSecret;
    std::string ServerUrl;

    // The environment's values win over the file's ("appId", "appSecret", "serverUrl"); none when
    // the id or the secret is missing. The secret is never logged.
    static std::optional<BackendSettings> Load();
    static std::string FilePath();
};

} // namespace QOVA
