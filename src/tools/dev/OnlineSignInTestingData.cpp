/*
 * Fills in a developer's sign-in details, taking each field from an environment variable first and
 * from a local JSON file second. The constructor does this only when QOVA_DEV_TOOLS is defined.
 * LoadDeveloperAccount receives its variable reader and file path as arguments, so it can run on
 * other sources too.
 */
#include "tools/dev/OnlineSignInTestingData.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/DataFolder.h"
#include "platform/Log.h"

namespace QOVA::Tools {

OnlineSignInTestingData::OnlineSignInTestingData() {
#ifdef QOVA_DEV_TOOLS
    LoadDeveloperAccount(ReadEnvironment,
                         (std::filesystem::path(Platform::DataFolder::PersistentPath()) / LocalFileName).string());
#endif
}

std::optional<std::string> OnlineSignInTestingData::ReadEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    // A variable that is set but empty counts as unset, so the file can still supply the field.
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

void OnlineSignInTestingData::LoadDeveloperAccount(const VariableReader& getVariable,
                                                   const std::string& localFilePath) {
    // Starting with an empty object lets the lookups below run unchanged when there is no file.
    nlohmann::json file = nlohmann::json::object();
    std::error_code ec;
    if (!localFilePath.empty() && std::filesystem::exists(localFilePath, ec)) {
        std::ifstream in(localFilePath, std::ios::binary);
        // Exceptions are turned off here: malformed text yields a discarded value, which is not an
        // object and so ends in the warning.
        auto parsed = nlohmann::json::parse(in, nullptr, false);
        if (parsed.is_object())
            file = std::move(parsed);
        else
            // The file's contents stay out of the log: it holds a password.
            Platform::Log::Warning("Developer sign-in file is not a JSON object: " + localFilePath);
    }
    int fromVariables = 0, fromFile = 0;
    auto fill = [&](std::string& field, const char* variable, const char* key) {
        // The choice is made field by field, so the sources can mix: with only the username
        // variable set and all three keys in the file, the counts are 1 and 2. A missing reader
        // leaves everything to the file.
        if (auto value = getVariable ? getVariable(variable) : std::nullopt) {
            field = *value;
            ++fromVariables;
            return;
        }
        auto it = file.find(key);
        if (it != file.end()) {
            if (it->is_string()) {
                field = it->get<std::string>();
                ++fromFile;
            } else {
                // The field keeps the value it had, and the warning names the key but not its
                // content.
                Platform::Log::Warning(std::string("Developer sign-in file field \"") + key +
                                       "\" is not a text: " + localFilePath);
            }
        }
    };
    fill(_username, UsernameVariable, "username");
    fill(_email, EmailVariable, "email");
    fill(_password, PasswordVariable, "password");
    // Only the counts are logged, never the details themselves.
    if (fromVariables + fromFile > 0)
        Platform::Log::Message("Developer sign-in details: " + std::to_string(fromVariables) +
                               " from the environment, " + std::to_string(fromFile) + " from the local file.");
}

} // namespace QOVA::Tools
