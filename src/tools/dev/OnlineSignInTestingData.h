#pragma once
#include <functional>
#include <optional>
#include <string>

#include "tools/dev/OrvaDebugTestingData.h"

namespace QOVA::Tools {

// A developer's test account for the sign-in screens. No account ships: the details are empty,
// and only a developer build fills them, from the environment or from a file of the developer's
// own outside the repository. The details are never written to the log.
class OnlineSignInTestingData : public OrvaDebugTestingData<OnlineSignInTestingData> {
public:
    static constexpr const char* UsernameVariable = "QOVA_DEV_SIGN_IN_USERNAME";
    static constexpr const char* EmailVariable = "QOVA_DEV_SIGN_IN_EMAIL";
    static constexpr const char* PasswordVariable = "QOVA_DEV_SIGN_IN_PASSWORD";
    // In the per-user data folder: {"username": "...", "email": "...", "password": "..."}.
    static constexpr const char* LocalFileName = "dev_sign_in.json";

    OnlineSignInTestingData();

    bool FKeyFillsDetails() const { return _fKeyFillsDetails; }
    const std::string& Username() const { return _username; }
    const std::string& Email() const { return _email; }
    const std::string& Password() const { return _password; }
    bool HasAccount() const { return !_username.empty() || !_email.empty(); }

    // Fills the details from the variables (read through `getVariable`) or, where a variable is
    // unset, from the local file; says where they came from without saying what they are.
    using VariableReader = std::function<std::optional<std::string>(const std::string& name)>;
    void LoadDeveloperAccount(const VariableReader& getVariable, const std::string& localFilePath);
    static std::optional<std::string> ReadEnvironment(const std::string& name);

private:
    bool _fKeyFillsDetails = false;
    std::string _username;
    std::string _email;
    std::string _password;
};

} // namespace QOVA::Tools
