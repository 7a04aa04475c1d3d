/*
 * Drives three panels of one menu: creating an account, signing in and asking for a password
 * reset. SetParts stores the widgets and binds the buttons, Setup then prepares the fields and
 * picks the first panel, and Show gives that panel's first field the focus, so the three run in
 * that order. Completed text edits decide whether a panel's button is usable. A press switches the
 * menu object off, shows the loading window and waits for the service callback, which either links
 * the account to the current save and closes, or reports the failure and switches the menu on
 * again. Callbacks hold an ObjectRef and test it, since the menu may be gone when they run.
 */
#include "menus/online/OnlineSignInMenuUI.h"

#include <algorithm>
#include <cstring>

#include "core/helpers/SceneToolbox.h"
#include "core/toolbox/TextCase.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/OnScreenKeyboard.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "input/InputRoot.h"
#include "menus/online/OnlineMenuModals.h"
#include "menus/online/UIConfirmationModalWindow.h"
#include "menus/online/UIErrorModalWindow.h"
#include "menus/online/UILoadingModalWindow.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "online/OnlineManager.h"
#include "platform/Log.h"
#include "platform/TextMarkup.h"
#include "shell/Top.h"
#include "ui/UIButton.h"
#include "ui/UIInputPromptText.h"
#include "ui/UIMultiInputTypeInputField.h"

namespace QOVA {

namespace {
using Model::GameText;
using VXToolbox::TextCase;

using VXToolbox::SetActive;
// Accepts null, because prompts are optional parts and the recovery panel has none.
void SetPromptVisible(UIInputPromptText* prompt, bool on) {
    if (prompt) prompt->GetGameObject()->SetActive(on);
}
// A missing field reads as empty text, so the checks and service calls need no null tests of their
// own.
std::string Text(const UIMultiInputTypeInputField* field) { return field ? field->Text() : std::string(); }
// Tests for any text at all; a single space already counts as filled.
bool Filled(const UIMultiInputTypeInputField* field) { return !Text(field).empty(); }
// Moves the focus only if the inner field is active in the hierarchy. A call made while the menu
// object is off therefore does nothing, which is why Show repeats the selection and why failure
// paths switch the menu on before changing panels.
void SelectFirstField(UIMultiInputTypeInputField* field) {
    if (!field) return;
    if (auto* events = Engine::UI::EventSystem::Current())
        if (auto* input = field->Field(); input && input->GetGameObject()->ActiveInHierarchy())
            events->SetSelectedGameObject(input->GetGameObject());
}
} // namespace

// Returns a reference to one shared function, so a caller can replace how pages are opened for the
// whole program. An empty function is allowed: OpenSitePage tests it before calling.
std::function<void(const std::string&)>& OnlineSignInMenuUI::OpenPage() {
    static std::function<void(const std::string&)> open = [](const std::string& url) { Engine::Device::OpenURL(url); };
    return open;
}

// Code points from 0x10000 up need two 16-bit units, the rest one. The letter "a" followed by
// U+1F600 gives 1 + 2 = 3, although a reader sees two characters and UTF-8 stores five bytes.
int OnlineSignInMenuUI::TextLength(const std::string& text) {
    int units = 0;
    for (char32_t c : TextCase::Decode(text)) units += c >= 0x10000 ? 2 : 1;
    return units;
}

// The wording is built only when asked for, from the key and the symbol pairs, so
// CheckRegistration can stay static and free of display work.
std::string OnlineSignInMenuUI::Problem::Text() const {
    return OnlineMenuUI::FormatText(TextKey, Symbols);
}

// The first failed test ends the check, so the order decides which message the player sees when
// several entries are wrong: name, email, matching passwords, password length, then password
// characters.
std::optional<OnlineSignInMenuUI::Problem> OnlineSignInMenuUI::CheckRegistration(const BannedWords& bannedWords,
                                                                                  const std::string& username,
                                                                                  const std::string& email,
                                                                                  const std::string& password,
                                                                                  const std::string& confirmPassword) {
    // Receives the word check's output and is not read afterwards: a refused name is reported to
    // the player, never silently replaced by another one.
    std::string cleaned;
    if (!bannedWords.IsStringValid(username, cleaned))
        return Problem{"#onlineInvalidUsernameHeader", "#onlineInvalidUsernameBanned", {}};
    // Both limits are inclusive: 3 and 24 units pass, 2 and 25 fail. One message covers both
    // cases, with the limits filled in through its symbols.
    const int nameLength = TextLength(username);
    if (nameLength < MIN_USERNAME_LENGTH || nameLength > MAX_USERNAME_LENGTH)
        return Problem{"#onlineInvalidUsernameHeader",
                       "#onlineUsernameLengthError",
                       {{"@minCharacters", std::to_string(MIN_USERNAME_LENGTH)},
                        {"@maxCharacters", std::to_string(MAX_USERNAME_LENGTH)}}};
    // A presence test only: both characters must occur somewhere, and their order and position are
    // not looked at. Whether the address exists is left to the service.
    if (email.find('@') == std::string::npos || email.find('.') == std::string::npos)
        return Problem{"#onlineInvalidEmailHeader", "#onlineInvalidEmail", {}};
    // Compared before the length, so two different short passwords are reported as a mismatch and
    // not as too short.
    if (password != confirmPassword) return Problem{"#onlinePasswordMismatchHeader", "#onlinePasswordMismatch", {}};
    // Shared by the two length errors below, which differ in their header but use the same text
    // and the same limits, 8 and 20.
    const std::vector<std::pair<std::string, std::string>> passwordLengths{
        {"@minCharacters", std::to_string(MIN_PASSWORD_LENGTH)},
        {"@maxCharacters", std::to_string(MAX_PASSWORD_LENGTH)}};
    const int passwordLength = TextLength(password);
    if (passwordLength < MIN_PASSWORD_LENGTH)
        return Problem{"#onlinePasswordTooShortHeader", "#onlinePasswordLengthError", passwordLengths};
    if (passwordLength > MAX_PASSWORD_LENGTH)
        return Problem{"#onlinePasswordTooLongHeader", "#onlinePasswordLengthError", passwordLengths};
    // Each character must belong to one of three groups, and each group must occur at least once.
    // "Passw0rd" has 8 units, letters and a digit but no special character, so it fails after the
    // loop; "Passw0rd!" passes.
    bool digit = false, letter = false, special = false;
    // A character outside the three groups returns at once, so "abc def1!" is reported for its
    // space even though it has a letter, a digit and a special character.
    for (char32_t c : TextCase::Decode(password)) {
        // The two guards before strchr matter. Without c < 0x80 the cast would cut larger values
        // down: U+0121 would become 0x21, which is "!". Without c != 0 a null character would
        // match, because strchr also finds the terminator of the list.
        if (TextCase::IsDigit(c))
            digit = true;
        else if (TextCase::IsLetter(c))
            letter = true;
        else if (c < 0x80 && c != 0 && std::strchr(VALID_PASSWORD_CHARS, static_cast<char>(c)))
            special = true;
        else
            return Problem{"#onlineInvalidPasswordHeader", "#onlineInvalidPasswordChar", {}};
    }
    if (!digit || !letter || !special)
        return Problem{"#onlineInvalidPasswordHeader", "#onlineInvalidPasswordNotSecure", {}};
    return std::nullopt;
}

// Must run before Setup, which reads the stored parts. The pointers are kept as given and not
// owned; single parts may be null, and a missing button is simply not bound.
void OnlineSignInMenuUI::SetParts(const Parts& parts) {
    _parts = parts;
    Engine::ObjectRef<OnlineSignInMenuUI> self(this);
    // Takes the action as a member pointer so that one handler serves all buttons. The menu is
    // looked up at the moment of the click, so a button that outlives it does nothing.
    auto bind = [&](UIButton* button, void (OnlineSignInMenuUI::*action)()) {
        if (!button) return;
        button->AssignOnClick([self, action] {
            if (auto* menu = self.Get()) (menu->*action)();
        });
    };
    bind(_parts.registerCreateAccountButton, &OnlineSignInMenuUI::CreateNewAccount);
    bind(_parts.signInButton, &OnlineSignInMenuUI::SignIn);
    bind(_parts.sendRecoveryEmailButton, &OnlineSignInMenuUI::SendPasswordRecovery);
    bind(_parts.backButton, &OnlineSignInMenuUI::GoBack);
    // The prompts double as buttons when their object carries a UIButton. A click then leads to
    // the same method as the input action subscribed for that panel.
    if (_parts.registerSignInPromptText)
        if (auto* prompt = _parts.registerSignInPromptText->GetComponent<UIButton>())
            bind(prompt, &OnlineSignInMenuUI::ShowSignInMenu);
    if (_parts.signInForgotPasswordPromptText)
        if (auto* prompt = _parts.signInForgotPasswordPromptText->GetComponent<UIButton>())
            bind(prompt, &OnlineSignInMenuUI::ShowForgotPasswordMenu);
}

// Can run more than once: panels and keyboards are switched off again and field listeners are
// replaced, not added to. The choice of the first panel comes last, because it turns on the panel
// and back button that were switched off earlier.
void OnlineSignInMenuUI::Setup() {
    OnlineMenuUI::Setup();
    SetActive(_parts.registerPanel, false);
    SetActive(_parts.signInPanel, false);
    SetActive(_parts.forgotPasswordPanel, false);
    // CreateNewAccount tests the user name against this list, so it has to be loaded before the
    // register panel can be used.
    _bannedWordsDict.LoadFromDatabase();
    for (auto* keyboard : {_parts.virtualKeyboardUsername, _parts.virtualKeyboardEmail, _parts.virtualKeyboardPassword})
        if (keyboard) keyboard->GetGameObject()->SetActive(false);

    using Engine::UI::InputContentType;
    // One row per input field, so the seven fields share a single setup loop. A new field needs a
    // row here and a place in the fill check of its panel.
    struct FieldSetup {
        UIMultiInputTypeInputField* field;
        InputContentType validation;
        const char* header;
        Engine::UI::OnScreenKeyboard* keyboard;
        bool password;
        void (OnlineSignInMenuUI::*onComplete)();
        // Null where the panel has no prompt to hide; the focus listener is then not added.
        UIInputPromptText* hidePromptOnFocus;
    };
    // Fields of the same kind share one on-screen keyboard: all three email fields use the email
    // one, and the password fields, including the confirmation, use the password one.
    const FieldSetup fields[] = {
        {_parts.registerUsernameInput, InputContentType::Alphanumeric, "#onlineUsername", _parts.virtualKeyboardUsername,
         false, &OnlineSignInMenuUI::CheckRegisterIsFilledIn, _parts.registerSignInPromptText},
        {_parts.registerEmailInput, InputContentType::EmailAddress, "#onlineEmail", _parts.virtualKeyboardEmail, false,
         &OnlineSignInMenuUI::CheckRegisterIsFilledIn, _parts.registerSignInPromptText},
        {_parts.registerPasswordInput, InputContentType::Standard, "#onlinePassword", _parts.virtualKeyboardPassword,
         true, &OnlineSignInMenuUI::CheckRegisterIsFilledIn, _parts.registerSignInPromptText},
        {_parts.registerConfirmPasswordInput, InputContentType::Standard, "#onlineConfirmPassword",
         _parts.virtualKeyboardPassword, true, &OnlineSignInMenuUI::CheckRegisterIsFilledIn,
         _parts.registerSignInPromptText},
        {_parts.signInEmailInput, InputContentType::EmailAddress, "#onlineEmail", _parts.virtualKeyboardEmail, false,
         &OnlineSignInMenuUI::CheckSignInFilledIn, _parts.signInForgotPasswordPromptText},
        {_parts.signInPasswordInput, InputContentType::Standard, "#onlinePassword", _parts.virtualKeyboardPassword, true,
         &OnlineSignInMenuUI::CheckSignInFilledIn, _parts.signInForgotPasswordPromptText},
        {_parts.forgotPasswordEmailInput, InputContentType::EmailAddress, "#onlineEmail", _parts.virtualKeyboardEmail,
         false, &OnlineSignInMenuUI::CheckForgotPasswordFilledIn, nullptr},
    };
    Engine::ObjectRef<OnlineSignInMenuUI> self(this);
    for (const FieldSetup& f : fields) {
        // Parts are optional, so a layout without this field skips its row.
        if (!f.field) continue;
        // Setup removes what it added before, so the listeners below are added once per setup.
        f.field->Setup(f.keyboard, f.validation, GameText::GetString(f.header), f.password);
        f.field->OnFocused.RemoveAllListeners();
        f.field->OnTextUpdateComplete.RemoveAllListeners();
        if (UIInputPromptText* prompt = f.hidePromptOnFocus)
            f.field->OnFocused.AddListener([prompt = Engine::ObjectRef<UIInputPromptText>(prompt)] {
                // The prompt makes way for an on-screen keyboard; with a real keyboard it stays.
                InputManager* manager = InputRoot::CurrentInputManager();
                // Without an input manager the test fails and the prompt is hidden, as it is for a
                // gamepad.
                if (manager && manager->CurrentInputType() == InputType::MouseKeyboard) return;
                SetPromptVisible(prompt.Get(), false);
            });
        // Copied out of the row because the table is local to Setup, while the listener runs long
        // after it has ended.
        auto onComplete = f.onComplete;
        f.field->OnTextUpdateComplete.AddListener([self, onComplete](const std::string&) {
            if (auto* menu = self.Get()) (menu->*onComplete)();
        });
    }
    // The three action buttons start unusable, and the fill checks, which run when a text edit
    // completes, make them usable.
    SetButtonUsable(_parts.registerCreateAccountButton, false);
    SetButtonUsable(_parts.signInButton, false);
    SetButtonUsable(_parts.sendRecoveryEmailButton, false);
    SetActive(_parts.backButton ? _parts.backButton->GetGameObject() : nullptr, false);
    // Sets the label directly as well as handing both wordings to the prompt component: the
    // keyboard text goes in first and third place, the gamepad text second. The key also serves as
    // fallback when the object has no label.
    auto prompt = [](UIInputPromptText* text, const char* key, const char* padKey) {
        if (!text) return;
        const std::string keyboard = GameText::GetString(key);
        if (auto* label = text->GetComponent<Engine::UI::Label>()) label->SetText(keyboard);
        text->SetText(keyboard, GameText::GetString(padKey), keyboard);
    };
    prompt(_parts.registerSignInPromptText, "#onlineHaveAccount", "#onlineHaveAccountGamepad");
    prompt(_parts.signInForgotPasswordPromptText, "#onlineForgotPassword", "#onlineForgotPasswordGamepad");
    // A save that already has an online ID starts at sign-in; one without an ID, or no current
    // game at all, starts at registration.
    const auto& state = Model::GameState::Current();
    if (state && state->Online.HasID())
        ShowSignInMenu();
    else
        ShowRegisterMenu();
}

void OnlineSignInMenuUI::Show() {
    OnlineMenuUI::Show();
    // Cleared on each opening, so a true value afterwards speaks of this visit and not of an
    // earlier one.
    DidSignIn = false;
    // The panel was chosen while the menu was still off; its first field takes the focus now.
    Engine::GameObject* current = _currentMenuRT.Get();
    if (current == _parts.registerPanel)
        SelectFirstField(_parts.registerUsernameInput);
    else if (current == _parts.signInPanel)
        SelectFirstField(_parts.signInEmailInput);
    else if (current == _parts.forgotPasswordPanel)
        SelectFirstField(_parts.forgotPasswordEmailInput);
}

// Drops the input subscriptions so that the panel shortcuts cannot change panels while the menu is
// hidden.
void OnlineSignInMenuUI::Hide() {
    OnlineMenuUI::Hide();
    RemoveInputSubscriptions();
}

// Steps back one panel at a time: recovery to sign-in, sign-in to registration, and registration
// closes the menu. This holds even for a save that opened directly at sign-in.
void OnlineSignInMenuUI::GoBack() {
    // Read before the base class call, so the choice below rests on the panel the player was
    // leaving, whatever that call does to the current panel.
    Engine::GameObject* current = _currentMenuRT.Get();
    OnlineMenuUI::GoBack();
    // The null test keeps an unset panel from matching a part that is also null, which would
    // otherwise send the player to the wrong panel and not close the menu.
    if (current && current == _parts.forgotPasswordPanel)
        ShowSignInMenu();
    else if (current && current == _parts.signInPanel)
        ShowRegisterMenu();
    else
        Close();
}

// Each subscribe method calls this first, so at most one of the two shortcuts is live at a time.
void OnlineSignInMenuUI::RemoveInputSubscriptions() {
    _triggerSignIn.Reset();
    _triggerForgottenPassword.Reset();
}

void OnlineSignInMenuUI::SubscribeRegisterInput() {
    RemoveInputSubscriptions();
    Top* top = Top::Instance();
    InputReader* reader = top ? top->GetInputReader() : nullptr;
    // Without a reader there is no shortcut, but the panel still works through its clickable
    // prompt.
    if (!reader) return;
    Engine::ObjectRef<OnlineSignInMenuUI> self(this);
    _triggerSignIn = reader->OnOnlineTriggerSignIn.Subscribe([self] {
        // Input events arrive even while a message window is open, so the shortcut counts only
        // when the menu accepts interaction.
        if (auto* menu = self.Get(); menu && menu->IsInteractable()) menu->ShowSignInMenu();
    });
}

void OnlineSignInMenuUI::SubscribeSignInInput() {
    RemoveInputSubscriptions();
    Top* top = Top::Instance();
    InputReader* reader = top ? top->GetInputReader() : nullptr;
    if (!reader) return;
    Engine::ObjectRef<OnlineSignInMenuUI> self(this);
    // Same guards as the register shortcut: the menu must still exist and must be interactable at
    // the moment of the press.
    _triggerForgottenPassword = reader->OnOnlineTriggerForgottenPassword.Subscribe([self] {
        if (auto* menu = self.Get(); menu && menu->IsInteractable()) menu->ShowForgotPasswordMenu();
    });
}

void OnlineSignInMenuUI::ShowRegisterMenu() {
    SubscribeRegisterInput();
    SetActive(_parts.registerPanel, true);
    SetActive(_parts.backButton ? _parts.backButton->GetGameObject() : nullptr, true);
    // Records the panel for GoBack, Show and the delayed subscription in ShowSignInMenu, so it
    // must follow each change of panel.
    _currentMenuRT = _parts.registerPanel;
    SelectFirstField(_parts.registerUsernameInput);
}

void OnlineSignInMenuUI::ShowSignInMenu() {
    // A frame later, so the press that opened the panel does not also open the recovery panel.
    RemoveInputSubscriptions();
    Engine::ObjectRef<OnlineSignInMenuUI> self(this);
    OnNextFrame([self] {
        // The panel is tested again because it may have changed during that frame. If the player
        // has already gone back to registration, subscribing here would replace that panel's own
        // shortcut.
        if (auto* menu = self.Get(); menu && menu->_currentMenuRT.Get() == menu->_parts.signInPanel)
            menu->SubscribeSignInInput();
    });
    SetActive(_parts.registerPanel, false);
    SetActive(_parts.signInPanel, true);
    SetActive(_parts.backButton ? _parts.backButton->GetGameObject() : nullptr, true);
    _currentMenuRT = _parts.signInPanel;
    SelectFirstField(_parts.signInEmailInput);
}

// Recovery has no shortcut of its own, so the sign-in one is only removed; left in place, it would
// fire again on this panel.
void OnlineSignInMenuUI::ShowForgotPasswordMenu() {
    RemoveInputSubscriptions();
    SetActive(_parts.signInPanel, false);
    SetActive(_parts.forgotPasswordPanel, true);
    SetActive(_parts.backButton ? _parts.backButton->GetGameObject() : nullptr, true);
    _currentMenuRT = _parts.forgotPasswordPanel;
    SelectFirstField(_parts.forgotPasswordEmailInput);
}

namespace {
// Usable when every field holds text; once usable it takes the focus on the next frame.
bool ApplyFilled(UIButton* button, std::initializer_list<const UIMultiInputTypeInputField*> fields) {
    // A missing field counts as empty, so a panel that lacks one of its inputs keeps its button
    // unusable.
    const bool filled = std::all_of(fields.begin(), fields.end(), [](auto* f) { return Filled(f); });
    OnlineMenuUI::SetButtonUsable(button, filled);
    return filled;
}
// The caller passes in the scheduling, so this free function needs no access to the menu's frame
// queue. The scheduler is called before the function returns, which is why the callers' lambdas
// may capture a plain this.
void SelectLater(OnlineMenuUI& menu, UIButton* button, std::function<void(std::function<void()>)> later) {
    Engine::ObjectRef<UIButton> ref(button);
    later([ref] {
        // Tested again when the frame comes: the button may be gone, or a later edit may have
        // emptied a field and made it unusable.
        if (auto* b = ref.Get(); b && OnlineMenuUI::IsButtonUsable(b))
            if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(b->GetGameObject());
    });
    (void)menu;
}
} // namespace

void OnlineSignInMenuUI::CheckRegisterIsFilledIn() {
    const bool filled = ApplyFilled(_parts.registerCreateAccountButton,
                                    {_parts.registerUsernameInput, _parts.registerEmailInput,
                                     _parts.registerPasswordInput, _parts.registerConfirmPasswordInput});
    // Brings back the prompt that the focus listener may have hidden; this happens on each
    // completed edit, whether or not the form is filled.
    SetPromptVisible(_parts.registerSignInPromptText, true);
    if (filled) SelectLater(*this, _parts.registerCreateAccountButton, [this](auto a) { OnNextFrame(std::move(a)); });
}

void OnlineSignInMenuUI::CheckSignInFilledIn() {
    // Sign-in asks only for non-empty fields. Length and character rules apply to new accounts,
    // and judging an existing password is left to the service.
    const bool filled = ApplyFilled(_parts.signInButton, {_parts.signInEmailInput, _parts.signInPasswordInput});
    SetPromptVisible(_parts.signInForgotPasswordPromptText, true);
    if (filled) SelectLater(*this, _parts.signInButton, [this](auto a) { OnNextFrame(std::move(a)); });
}

void OnlineSignInMenuUI::CheckForgotPasswordFilledIn() {
    // There is no prompt to restore here, since the recovery field is set up without one.
    const bool filled = ApplyFilled(_parts.sendRecoveryEmailButton, {_parts.forgotPasswordEmailInput});
    if (filled) SelectLater(*this, _parts.sendRecoveryEmailButton, [this](auto a) { OnNextFrame(std::move(a)); });
}

// Undoes the SetActive(false) made before each service call. A failure path that skipped it would
// leave the player without a menu.
void OnlineSignInMenuUI::SwitchOn() { GetGameObject()->SetActive(true); }

// Shows any result message, not just failures: a successful recovery request uses it too. The text
// arrives ready for display, while the header is a key.
void OnlineSignInMenuUI::ShowError(const std::string& headerKey, const std::string& text,
                                   std::function<void()> onClose) {
    OnlineMenuModals* modals = Modals();
    UIErrorModalWindow* window = modals ? modals->Error() : nullptr;
    if (!window) {
        Platform::Log::Warning("[Online] No error window for " + headerKey);
        // The callback runs even without a window, because it is what switches the menu on or
        // makes it usable again; dropping it would leave the player stuck.
        if (onClose) onClose();
        return;
    }
    window->Show(GameText::GetStringAndReplaceSymbols(headerKey), text, std::move(onClose));
}

// Start of the registration chain: local checks, privacy policy, terms of use, then
// SubmitNewAccount. Interaction is off from the first step, so a second press cannot start the
// chain twice.
void OnlineSignInMenuUI::CreateNewAccount() {
    DisableInteraction();
    const auto problem = CheckRegistration(_bannedWordsDict, Text(_parts.registerUsernameInput),
                                           Text(_parts.registerEmailInput), Text(_parts.registerPasswordInput),
                                           Text(_parts.registerConfirmPasswordInput));
    if (problem) {
        Engine::ObjectRef<OnlineSignInMenuUI> self(this);
        // The menu stays on behind the message and keeps the typed entries; it only becomes usable
        // again once the window is closed.
        ShowError(problem->HeaderKey, problem->Text(), [self] {
            if (auto* menu = self.Get()) menu->SetInteractable();
        });
        return;
    }
    AskPrivacyPolicy();
}

// The prefix is searched from position 0, so it must stand at the very start, in lower case. An
// unset address fails the same test, and nothing is opened.
void OnlineSignInMenuUI::OpenSitePage(const char* path) const {
    // Only the maker's own secure site is ever opened.
    if (siteAddress.rfind("https://", 0) != 0) {
        Platform::Log::Warning("[Online] No secure site address is set; the page is not opened");
        return;
    }
    // Works on a copy and strips trailing slashes, because the page paths begin with their own: a
    // base ending in "//" still gives a single slash before "privacy-policy".
    std::string base = siteAddress;
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (auto& open = OpenPage()) open(base + path);
}

void OnlineSignInMenuUI::AskPrivacyPolicy() {
    AskAgreement(&OnlineSignInMenuUI::_agreedToPrivacyPolicy, "#onlinePrivacyPolicyHeader", "#onlinePrivacyPolicy",
                 "#onlineViewPrivacyPolicy", PrivacyPolicyPath, &OnlineSignInMenuUI::AskTermsOfUse);
}

void OnlineSignInMenuUI::AskTermsOfUse() {
    AskAgreement(&OnlineSignInMenuUI::_agreedToTOS, "#onlineTOSHeader", "#onlineTOS", "#onlineViewTOS", TermsOfUsePath,
                 &OnlineSignInMenuUI::SubmitNewAccount);
}

// Serves both agreements: the first member pointer names the flag to set, the second the step that
// follows. Privacy policy leads to terms of use, and terms of use to submission.
void OnlineSignInMenuUI::AskAgreement(bool OnlineSignInMenuUI::*agreed, const char* headerKey, const char* textKey,
                                      const char* viewKey, const char* pagePath, void (OnlineSignInMenuUI::*next)()) {
    // A retry after a failed submission finds both flags set and goes straight through to
    // SubmitNewAccount without asking again.
    if (this->*agreed) {
        (this->*next)();
        return;
    }
    DisableInteraction();
    UIConfirmationModalWindow* window = Modals() ? Modals()->Confirmation() : nullptr;
    // Agreement is never assumed: without a window to ask in, the chain stops here and the menu
    // becomes usable again.
    if (!window) return SetInteractable();
    Engine::ObjectRef<OnlineSignInMenuUI> self(this);
    UIConfirmationModalWindowConfig config;
    config.HeaderText = GameText::GetStringAndReplaceSymbols(headerKey);
    config.DescriptionText = GameText::GetStringAndReplaceSymbols(textKey);
    config.ExtraButtonText = GameText::GetString(viewKey);
    // The paths are the menu's own constants, alive for the whole run.
    config.OnExtraButton = [self, pagePath] {
        if (auto* menu = self.Get()) menu->OpenSitePage(pagePath);
    };
    config.OnClose = [self] {
        if (auto* menu = self.Get()) menu->SetInteractable();
    };
    // The flag is set only on confirmation and before the next step runs. Closing the window
    // leaves it false, so the next attempt asks again.
    config.OnConfirm = [self, agreed, next] {
        if (auto* menu = self.Get()) {
            menu->*agreed = true;
            (menu->*next)();
        }
    };
    window->Show(std::move(config));
}

void OnlineSignInMenuUI::SubmitNewAccount() {
    const auto& state = Model::GameState::Current();
    OnlineManager* online = Online();
    if (!state || !online) {
        ShowError("#onlineCreateAccountErrorHeader", GameText::GetStringAndReplaceSymbols("#onlineCreateAccountError"),
                  {});
        return;
    }
    // Name and email are copied because the callback needs them later to fill in the save. The
    // password goes straight into the call and is not captured.
    const std::string username = Text(_parts.registerUsernameInput);
    const std::string email = Text(_parts.registerEmailInput);
    // With the whole menu object off, nothing can be edited or pressed until the service answers.
    GetGameObject()->SetActive(false);
    if (auto* loading = Modals() ? Modals()->Loading() : nullptr)
        loading->Show(GameText::GetStringAndReplaceSymbols("#onlineCreatingAccountHold"));
    Engine::ObjectRef<OnlineSignInMenuUI> self(this);
    online->CreateFullAccount(state->Online, username, email, Text(_parts.registerPasswordInput),
                              [self, username, email](OnlineCreateAccountResult result, const std::string&) {
                                  auto* menu = self.Get();
                                  if (!menu) return;
                                  // The loading window is closed before the result is looked at,
                                  // so it is gone on success and failure alike.
                                  if (auto* loading = menu->Modals() ? menu->Modals()->Loading() : nullptr)
                                      loading->Close();
                                  if (result == OnlineCreateAccountResult::Success) {
                                      // Set before Close, so anything that runs because of the
                                      // closing already sees the result.
                                      menu->DidSignIn = true;
                                      menu->UpdateGameAndOnlineStateAfterAccountCreationOrSignIn(username, email);
                                      menu->Close();
                                      return;
                                  }
                                  menu->ShowError("#onlineCreateAccountErrorHeader",
                                                  GameText::GetStringAndReplaceSymbols("#onlineCreateAccountError"),
                                                  [self] {
                                                      // The object has to be switched on as well as made
                                                      // interactable, since it was turned off before the
                                                      // request. The flags stay set, so the player can
                                                      // correct an entry and submit again.
                                                      if (auto* m = self.Get()) {
                                                          m->SwitchOn();
                                                          m->SetInteractable();
                                                      }
                                                  });
                              });
}

void OnlineSignInMenuUI::SignIn() {
    const auto& state = Model::GameState::Current();
    OnlineManager* online = Online();
    // Leaves before anything is switched off or shown, so the menu stays as it was.
    if (!state || !online) return;
    const std::string email = Text(_parts.signInEmailInput);
    GetGameObject()->SetActive(false);
    if (auto* loading = Modals() ? Modals()->Loading() : nullptr)
        loading->Show(GameText::GetStringAndReplaceSymbols("#onlineSignInHold"));
    Engine::ObjectRef<OnlineSignInMenuUI> self(this);
    online->LogPlayerInWithEmailAndPassword(
        state->Online, email, Text(_parts.signInPasswordInput),
        [self, email](bool success, const std::string& username, const std::string&) {
            auto* menu = self.Get();
            if (!menu) return;
            if (auto* loading = menu->Modals() ? menu->Modals()->Loading() : nullptr) loading->Close();
            if (!success) {
                menu->ShowError("#onlineSignInErrorHeader", GameText::GetStringAndReplaceSymbols("#onlineSignInError"),
                                [self] {
                                    if (auto* m = self.Get()) {
                                        m->SwitchOn();
                                        m->SetInteractable();
                                    }
                                });
                return;
            }
            menu->DidSignIn = true;
            // Fetched again and not carried over from the start of the request, because the answer
            // comes later and the current game may have changed by then.
            const auto& current = Model::GameState::Current();
            // A save that already has an ID is updated without a question; the confirmation below
            // is for a save without one.
            if (current && current->Online.HasID()) {
                menu->UpdateGameAndOnlineStateAfterAccountCreationOrSignIn(username, email);
                menu->Close();
                return;
            }
            // This save was never linked: it takes the account over only when the player says so.
            UIConfirmationModalWindow* window = menu->Modals() ? menu->Modals()->Confirmation() : nullptr;
            if (!window) {
                menu->UpdateGameAndOnlineStateAfterAccountCreationOrSignIn(username, email);
                menu->Close();
                return;
            }
            UIConfirmationModalWindowConfig config;
            config.HeaderText = GameText::GetStringAndReplaceSymbols("#onlineSignInWarningHeader");
            config.DescriptionText = GameText::GetStringAndReplaceSymbols("#onlineSignInSaveFileWarning");
            config.HideExtraButton = true;
            // The save is written to only from here on; until the player confirms, the sign-in
            // exists at the service alone.
            config.OnConfirm = [self, username, email] {
                if (auto* m = self.Get()) {
                    m->UpdateGameAndOnlineStateAfterAccountCreationOrSignIn(username, email);
                    m->Close();
                }
            };
            // The service has already accepted the sign-in at this point, so declining has to sign
            // out again. The menu returns only when that call answers, and its success value is
            // not used.
            config.OnCancel = [self] {
                auto* m = self.Get();
                const auto& game = Model::GameState::Current();
                OnlineManager* service = m ? m->Online() : nullptr;
                if (!m || !game || !service) return;
                service->SignOut(game->Online, [self](bool) {
                    if (auto* again = self.Get()) {
                        again->DidSignIn = false;
                        // Comes before ShowSignInMenu, because a field can take the focus only
                        // while it is active in the hierarchy. That call also renews the sign-in
                        // shortcut.
                        again->SwitchOn();
                        again->SetInteractable();
                        again->ShowSignInMenu();
                    }
                });
            };
            window->Show(std::move(config));
        });
}

// Needs only the service and no current game, since a reset request changes nothing in the save.
void OnlineSignInMenuUI::SendPasswordRecovery() {
    OnlineManager* online = Online();
    if (!online) return;
    const std::string email = Text(_parts.forgotPasswordEmailInput);
    GetGameObject()->SetActive(false);
    if (auto* loading = Modals() ? Modals()->Loading() : nullptr)
        loading->Show(GameText::GetStringAndReplaceSymbols("#onlineLoadingHold"));
    Engine::ObjectRef<OnlineSignInMenuUI> self(this);
    online->SendPasswordRecovery(email, [self](bool success) {
        auto* menu = self.Get();
        if (!menu) return;
        if (auto* loading = menu->Modals() ? menu->Modals()->Loading() : nullptr) loading->Close();
        if (success) {
            // Closing this message leads back to sign-in through GoBack, whereas a failure leaves
            // the recovery panel open with the typed email for another try.
            menu->ShowError("#onlinePasswordRecoverHeader", GameText::GetStringAndReplaceSymbols("#onlinePasswordRecover"),
                            [self] {
                                if (auto* m = self.Get()) {
                                    m->SwitchOn();
                                    // Runs after SwitchOn so that the sign-in panel it opens can
                                    // give its first field the focus.
                                    m->GoBack();
                                    m->SetInteractable();
                                }
                            });
        } else {
            menu->ShowError("#onlinePasswordRecoverErrorHeader",
                            GameText::GetStringAndReplaceSymbols("#onlinePasswordRecoverError"), [self] {
                                if (auto* m = self.Get()) {
                                    m->SwitchOn();
                                    m->SetInteractable();
                                }
                            });
        }
    });
}

void OnlineSignInMenuUI::ForgetTypedPasswords() {
    // The email and name fields keep their text; only the three password fields are emptied, and
    // missing ones are skipped.
    for (auto* field : {_parts.registerPasswordInput, _parts.registerConfirmPasswordInput, _parts.signInPasswordInput})
        if (field) field->SetText({});
}

// Links the current save to the account and sends the player's progress up. Registration and
// sign-in share it, and it must run only after the service has accepted the account, because the
// profile ID is read from there.
void OnlineSignInMenuUI::UpdateGameAndOnlineStateAfterAccountCreationOrSignIn(const std::string& username,
                                                                            const std::string& email) {
    // Once the account is in, no typed password stays behind in the menu.
    ForgetTypedPasswords();
    const auto& state = Model::GameState::Current();
    OnlineManager* online = Online();
    // The typed passwords are already cleared by now, so that happens even when there is no game
    // or service to update.
    if (!state || !online) return;
    auto& player = state->Player;
    // The avatar is optional. The uploads here get empty callbacks, so their outcome neither holds
    // up the menu nor changes what is saved.
    if (player.Avatar) online->UploadAvatar(player.Avatar, {});
    state->Online.ID = online->ProfileId();
    state->Online.Username = username;
    state->Online.Email = email;
    // Done before the details are sent, so the pin value passed below includes whatever this call
    // unlocks.
    state->Progression.UnlockBelvyPins(player);
    online->UpdatePlayerDetails(player.Level, player.GameCompletedCount, player.ReputationPoints(),
                                player.NormalizedProgressToNextLevel, player.BelvyPinsProgress.MainPin(), {});
    online->UploadAgency(state->Progression.AgencyProgression, state->TownName, {});
    // Saved last, so the file holds the new ID, name and email together with the pin progress.
    if (Top* top = Top::Instance()) top->SaveGame();
}

} // namespace QOVA
