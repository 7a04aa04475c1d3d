#pragma once
#include <string>

namespace QOVA {

// The login the backend client keeps between runs so it can reconnect: the profile id, the
// anonymous id that serves as the reconnect token, and how the player signed in. No password or
// e-mail is ever part of it. Kept in an owner-only folder of the data folder; a login that can no
// longer reconnect is removed from the disk.
struct BackendStoredLogin {
    static constexpr const char* FolderName = "online";
    static constexpr const char* FileName = "login.json";

    std::string ProfileId;
    std::string AnonymousId;
    std::string AuthenticationType;

    bool CanReconnect() const { return !ProfileId.empty() && !AnonymousId.empty(); }

    static std::string FilePath();
    // Empty when there is no file or it cannot be read (logged).
    static BackendStoredLogin Load();
    // Writes the login readable by its owner only, or removes the file when it cannot reconnect.
    bool Save() const;
};

} // namespace QOVA
