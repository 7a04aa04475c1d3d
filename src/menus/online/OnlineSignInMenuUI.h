#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ObjectRef.h"
#include "menus/online/OnlineMenuUI.h"
#include "platform/Event.h"
#include "player_creation/BannedWords.h"

namespace Engine {
class GameObject;
namespace UI {
class OnScreenKeyboard;
} // namespace UI
} // namespace Engine

namespace QOVA {

class UIButton;
class UIInputPromptText;
class UIMultiInputTypeInputField;

// Registration of a new account, sign-in to an existing one and the password-reset request. The
// entries are checked here before anything is sent; a password only ever goes to the service call.
class OnlineSignInMenuUI : public OnlineMenuUI {
public:
    static constexpr const char* VALID_PASSWORD_CHARS = "!#$%^&*()_-.";
    static constexpr int MIN_PASSWORD_LENGTH = 8;
    static constexpr int MAX_PASSWORD_LENGTH = 20;
    static constexpr int MIN_USERNAME_LENGTH = 3;
    static constexpr int MAX_USERNAME_LENGTH = 24;
    static constexpr const char* PrivacyPolicyPath = "/privacy-policy";
    static constexpr const char* TermsOfUsePath = "/game-terms-of-use";

    struct Parts {
        Engine::GameObject* registerPanel = nullptr;
        UIMultiInputTypeInputField* registerUsernameInput = nullptr;
        UIMultiInputTypeInputField* registerEmailInput = nullptr;
        UIMultiInputTypeInputField* registerPasswordInput = nullptr;
        UIMultiInputTypeInputField* registerConfirmPasswordInput = nullptr;
        UIButton* registerCreateAccountButton = nullptr;
        UIInputPromptText* registerSignInPromptText = nullptr;
        Engine::GameObject* signInPanel = nullptr;
        UIMultiInputTypeInputField* signInEmailInput = nullptr;
        UIMultiInputTypeInputField* signInPasswordInput = nullptr;
        UIButton* signInButton = nullptr;
        UIInputPromptText* signInForgotPasswordPromptText = nullptr;
        Engine::GameObject* forgotPasswordPanel = nullptr;
        UIMultiInputTypeInputField* forgotPasswordEmailInput = nullptr;
        UIButton* sendRecoveryEmailButton = nullptr;
        UIButton* backButton = nullptr;
        Engine::UI::OnScreenKeyboard* virtualKeyboardUsername = nullptr;
        Engine::UI::OnScreenKeyboard* virtualKeyboardEmail = nullptr;
        Engine::UI::OnScreenKeyboard* virtualKeyboardPassword = nullptr;
    };
    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }

    // A failed local check: the window's header and text keys, and the symbols of the text.
    struct Problem {
        std::string HeaderKey;
        std::string TextKey;
        std::vector<std::pair<std::string, std::string>> Symbols;
        std::string Text() const;
    };
    // The registration's checks in their order; none when every one passes.
    static std::optional<Problem> CheckRegistration(const BannedWords& bannedWords, const std::string& username,
                                                    const std::string& email, const std::string& password,
                                                    const std::string& confirmPassword);
    // Length in 16-bit code units, as the service counts.
    static int TextLength(const std::string& text);

    // Where the maker's pages live; opening a page goes through `OpenPage` (the device's browser).
    std::string siteAddress;
    static std::function<void(const std::string& url)>& OpenPage();

    bool DidSignIn = false;

    void Setup() override;
    void Show() override;
    void Hide() override;
    void GoBack() override;

    void CheckRegisterIsFilledIn();
    void CheckSignInFilledIn();
    void CheckForgotPasswordFilledIn();
    void ShowRegisterMenu();
    void ShowSignInMenu();
    void ShowForgotPasswordMenu();
    void CreateNewAccount();
    void SignIn();
    void SendPasswordRecovery();

    bool AgreedToTOS() const { return _agreedToTOS; }
    bool AgreedToPrivacyPolicy() const { return _agreedToPrivacyPolicy; }
    Engine::GameObject* CurrentPanel() const { return _currentMenuRT.Get(); }

private:
    void SubscribeRegisterInput();
    void SubscribeSignInInput();
    void RemoveInputSubscriptions();
    void ShowError(const std::string& headerKey, const std::string& text, std::function<void()> onClose);
    void AskPrivacyPolicy();
    void AskTermsOfUse();
    // An agreement the player accepts once per visit (its page can be opened from the prompt), then `next`.
    void AskAgreement(bool OnlineSignInMenuUI::*agreed, const char* headerKey, const char* textKey, const char* viewKey,
                      const char* pagePath, void (OnlineSignInMenuUI::*next)());
    void SubmitNewAccount();
    void UpdateGameAndOnlineStateAfterAccountCreationOrSignIn(const std::string& username, const std::string& email);
    void OpenSitePage(const char* path) const;
    void ForgetTypedPasswords();
    void SwitchOn();

    Parts _parts;
    BannedWords _bannedWordsDict;
    bool _agreedToTOS = false;
    bool _agreedToPrivacyPolicy = false;
    Platform::Subscription _triggerSignIn;
    Platform::Subscription _triggerForgottenPassword;
};

} // namespace QOVA
