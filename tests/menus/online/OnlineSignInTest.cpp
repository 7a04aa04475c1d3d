/*
 * Plays through the sign-in menu as a person would: registering, signing in, recovering a password
 * and typing with a pad. Each test picks a service, opens the screens, fills the fields and queues
 * the service's answer before the press that asks for it. It then follows the windows that open
 * and looks at the save, the requests and the panel that is left. The fixture records the web
 * pages the menu would open, and it can search the written files and the log, which is how the
 * tests show that a password stays out of both.
 */
#include "OnlineScreenFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/OnScreenKeyboard.h"
#include "menus/online/OnlineMainMenuUI.h"
#include "menus/online/OnlineSignInMenuUI.h"
#include "ui/UIInputPromptText.h"
#include "ui/UIMultiInputTypeInputField.h"

using namespace OnlineScreenTest;
using QOVA::OnlineMainMenuUI;
using QOVA::OnlineSignInMenuUI;
using QOVA::UIMultiInputTypeInputField;

namespace {

// Meets the registration rules with 9 characters, among them a digit and an exclamation mark. It
// is unusual enough that finding it in a file or in the log can mean just one thing.
const char* Password = "Sekr3t!pw";

class OnlineSignInTest : public OnlineScreenFixture {
protected:
    // The page opener is a function shared by the whole process. It is kept here and put back in
    // TearDown, because the replacement captures this fixture and must not outlive it.
    void SetUp() override {
        OnlineScreenFixture::SetUp();
        opened.clear();
        _openPage = OnlineSignInMenuUI::OpenPage();
        // Records the address in place of opening it, so a test can check it without starting a
        // browser.
        OnlineSignInMenuUI::OpenPage() = [this](const std::string& url) { opened.push_back(url); };
    }
    void TearDown() override {
        OnlineSignInMenuUI::OpenPage() = _openPage;
        OnlineScreenFixture::TearDown();
    }
    // Hides the base template of the same name, which is why the tests name the base class when
    // they want another menu.
    OnlineSignInMenuUI* Menu() const { return OnlineScreenFixture::Menu<OnlineSignInMenuUI>(); }
    const OnlineSignInMenuUI::Parts& P() const { return Menu()->GetParts(); }
    // Clicks into the field, types and ends the edit with Enter, as a keyboard player does.
    void Fill(UIMultiInputTypeInputField* field, const std::string& text) {
        // The click gives the field the focus that the typed text needs. Nothing is cleared first,
        // so a test that fills a field a second time has to empty it before.
        ClickAt(field->Field()->GetGameObject());
        Type(text);
        Key(SDLK_RETURN);
    }
    bool Usable(QOVA::UIButton* button) const { return QOVA::OnlineMenuUI::IsButtonUsable(button); }
    // Every file the game wrote, as one text.
    std::string WrittenFiles() const {
        // Walks the whole temporary folder, where SetUp sent the game's data, and reads in binary
        // so that nothing is converted on the way to the search.
        std::string all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_folder.Path()))
            if (entry.is_regular_file()) {
                std::ifstream in(entry.path(), std::ios::binary);
                std::ostringstream text;
                text << in.rdbuf();
                all += text.str();
            }
        return all;
    }
    bool LogHolds(const std::string& fragment) const {
        // Looks through messages, warnings and errors, since a leak could turn up at any of these
        // levels.
        for (auto level : {Platform::LogLevel::Message, Platform::LogLevel::Warning, Platform::LogLevel::Error})
            for (const auto& line : log.Texts(level))
                if (line.find(fragment) != std::string::npos) return true;
        return false;
    }
    // Counts the requests for one script by name, so a test can tell a single upload from a
    // repeated one. It needs the scripted client and cannot be used with the offline test service.
    int Script(const std::string& name) const {
        int count = 0;
        for (const auto& r : client->Requests())
            if (r.Kind == Operation::Script && r.Name == name) ++count;
        return count;
    }

    std::vector<std::string> opened;
    QOVATest::LogCapture log;
    std::function<void(const std::string&)> _openPage;
};

} // namespace

TEST_F(OnlineSignInTest, RegistrationChecksAsksBothAgreementsOnceAndLinksTheSave) {
    UseScriptedService(false);
    Open();
    ASSERT_EQ(Menu()->CurrentPanel(), P().registerPanel);
    // The focus starts in the user-name field.
    EXPECT_EQ(Selected(), P().registerUsernameInput->Field()->GetGameObject());
    EXPECT_FALSE(Usable(P().registerCreateAccountButton));
    Fill(P().registerUsernameInput, "Ada98");
    Fill(P().registerEmailInput, "ada@example.org");
    Fill(P().registerPasswordInput, Password);
    // Three of the four fields are filled, and the button still waits for the confirmation.
    EXPECT_FALSE(Usable(P().registerCreateAccountButton));
    // Differs from the password in its last character. The button becomes usable all the same: it
    // asks for entries in the fields, and the rules are checked when it is pressed.
    Fill(P().registerConfirmPasswordInput, "Sekr3t!pX");
    EXPECT_TRUE(Usable(P().registerCreateAccountButton));
    // Typed passwords are never shown.
    EXPECT_EQ(P().registerPasswordInput->Field()->DisplayText().find("Sekr"), std::string::npos);
    // The focus moves on to the button in the next frame, which lets the Enter below press it.
    app.RunFrame();
    EXPECT_EQ(Selected(), P().registerCreateAccountButton->GetGameObject());
    Shot("online_register");

    // A mismatched confirmation is reported and nothing is sent.
    const auto sentBefore = client->Requests().size();
    // Enter presses the focused button. The count was taken just before, so that requests from the
    // service's start do not disturb the comparison.
    Key(SDLK_RETURN);
    ASSERT_TRUE(Error()->IsOpen());
    EXPECT_EQ(ErrorHeader(), "Passwords differ");
    EXPECT_FALSE(Menu()->IsInteractable());
    Shot("online_register_mismatch");
    Key(SDLK_RETURN);
    EXPECT_FALSE(Error()->IsOpen());
    EXPECT_TRUE(Menu()->IsInteractable());
    EXPECT_EQ(client->Requests().size(), sentBefore);

    // Both agreements: the privacy policy's page opens and its prompt stays; the terms are refused.
    P().registerConfirmPasswordInput->SetText({});
    // The field had to be emptied before this, or the new text would join the mistyped one.
    Fill(P().registerConfirmPasswordInput, Password);
    Click(P().registerCreateAccountButton);
    ASSERT_TRUE(Confirmation()->IsOpen());
    EXPECT_EQ(ConfirmationHeader(), "Privacy policy");
    Shot("online_privacy_prompt");
    Tap(pad->ButtonNorth());
    EXPECT_TRUE(Confirmation()->IsOpen());
    EXPECT_EQ(opened, (std::vector<std::string>{"https://www.qova-game.example/privacy-policy"}));
    // Agreeing to the policy leads straight to the second prompt in the same window, which is why
    // the window is still open and its header has to be checked.
    Tap(pad->ButtonSouth());
    ASSERT_TRUE(Confirmation()->IsOpen());
    EXPECT_EQ(ConfirmationHeader(), "Terms of use");
    // Clicking the extra button does here what the pad's upper button did for the policy: it opens
    // the page and does not answer the prompt.
    Click(Confirmation()->GetParts().extraButton);
    EXPECT_EQ(opened.back(), "https://www.qova-game.example/game-terms-of-use");
    Tap(pad->ButtonEast());
    EXPECT_FALSE(Confirmation()->IsOpen());
    EXPECT_TRUE(Menu()->IsInteractable());
    // The two agreements are kept apart, so refusing the terms does not take back the one already
    // given.
    EXPECT_TRUE(Menu()->AgreedToPrivacyPolicy());
    EXPECT_FALSE(Menu()->AgreedToTOS());
    EXPECT_EQ(client->Requests().size(), sentBefore);

    // The next attempt goes straight to the terms; agreeing sends the account.
    client->Queue(Operation::Authenticate, Answer::Success(QOVA::ScriptedBackendClient::AuthenticationReply("p-42")));
    // Registration takes two answers, one for the account and one for this script that finishes
    // it. Both are queued before the terms are accepted.
    client->QueueScript("finish_email_reg", Answer::Script(200));
    Click(P().registerCreateAccountButton);
    ASSERT_TRUE(Confirmation()->IsOpen());
    EXPECT_EQ(ConfirmationHeader(), "Terms of use");
    // While the request runs the menu is off and the loading window says why.
    std::string loadingText;
    // The loading window opens and closes inside the wait below, so a check after it would come
    // too late. The close event records what the screen showed at that moment.
    bool menuOffWhileLoading = false;
    // The returned subscription is kept in a variable so that it lasts until the window has
    // closed.
    auto loadingClosed = Loading()->OnModalClosed.Subscribe([&] {
        loadingText = Text(Loading()->header);
        menuOffWhileLoading = !Menu()->GetGameObject()->ActiveSelf();
    });
    Key(SDLK_RETURN);
    ASSERT_TRUE(RunUntil([&] { return root->TopMenu() == OnlineScreenFixture::Menu<OnlineMainMenuUI>(); }));
    EXPECT_FALSE(Loading()->IsOpen());
    EXPECT_EQ(loadingText, "Creating your account...");
    EXPECT_TRUE(menuOffWhileLoading);

    // The save is linked, the three uploads went out, the pins are on, and the game was saved.
    EXPECT_EQ(state->Online.ID, "p-42");
    // The reply for this account carries an id but no name, so the name in the save is the one
    // typed at registration.
    EXPECT_EQ(state->Online.Username, "Ada98");
    EXPECT_EQ(state->Online.Email, "ada@example.org");
    EXPECT_EQ(Script("upload_avatar"), 1);
    EXPECT_EQ(Script("update_player_details"), 1);
    EXPECT_EQ(Script("upload_agency"), 1);
    EXPECT_TRUE(state->Progression.BelvyPinsUnlocked);
    EXPECT_EQ(state->Player.BelvyPinsProgress.MainPin(), "#pin01");
    // Finding the id first proves that the save was written. Without this the search for the
    // password below would also pass on an empty folder.
    const std::string files = WrittenFiles();
    EXPECT_NE(files.find("p-42"), std::string::npos);
    // The password went only into the one request: not into a file, nor the log.
    EXPECT_EQ(files.find(Password), std::string::npos);
    EXPECT_FALSE(LogHolds(Password));
    // The shorter piece also catches the mistyped confirmation, which shares its beginning with
    // the password but not its end.
    EXPECT_FALSE(LogHolds("Sekr3t"));
    // Nor does it stay in the menu for the next visit.
    EXPECT_EQ(P().registerPasswordInput->Text(), "");
    EXPECT_EQ(P().registerConfirmPasswordInput->Text(), "");
    // Both passwords are gone while the user name stays, so it is not the whole form that is
    // reset.
    EXPECT_EQ(P().registerUsernameInput->Text(), "Ada98");
}

TEST_F(OnlineSignInTest, AFailedRegistrationKeepsTheEntriesAndLetsThePlayerTryAgain) {
    UseScriptedService(false);
    Open();
    Fill(P().registerUsernameInput, "Ada98");
    Fill(P().registerEmailInput, "ada@example.org");
    Fill(P().registerPasswordInput, Password);
    Fill(P().registerConfirmPasswordInput, Password);
    // The answer refuses the account itself, so nothing has to be queued for the script that would
    // finish the registration.
    client->Queue(Operation::Authenticate, Answer::Failure(400, 40306, "taken"));
    Click(P().registerCreateAccountButton);
    Key(SDLK_RETURN); // privacy
    Key(SDLK_RETURN); // terms
    ASSERT_TRUE(RunUntil([&] { return Error()->IsOpen(); }));
    EXPECT_EQ(ErrorHeader(), "Account not created");
    // After a refusal the menu counts as not signed in, and dismissing the error brings it back
    // with the entry still there.
    EXPECT_FALSE(Menu()->DidSignIn);
    Key(SDLK_RETURN);
    EXPECT_TRUE(Menu()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Menu()->IsInteractable());
    EXPECT_EQ(P().registerUsernameInput->Text(), "Ada98");
    // The save gets its id from a successful answer, so after the refusal it has none and a later
    // attempt registers again.
    EXPECT_FALSE(state->Online.HasID());
    EXPECT_FALSE(LogHolds(Password));
}

TEST_F(OnlineSignInTest, SigningInToAnUnlinkedSaveAsksFirstAndCancellingSignsOut) {
    UseScriptedService(false);
    Open();
    // The prompt text carries a button of its own, and pressing it swaps the panels.
    Click(P().registerSignInPromptText->GetComponent<QOVA::UIButton>());
    ASSERT_EQ(Menu()->CurrentPanel(), P().signInPanel);
    EXPECT_FALSE(P().registerPanel->ActiveSelf());
    Fill(P().signInEmailInput, "me@example.org");
    // An e-mail alone is not enough; the password has to be entered too.
    EXPECT_FALSE(Usable(P().signInButton));
    Fill(P().signInPasswordInput, Password);
    EXPECT_TRUE(Usable(P().signInButton));
    app.RunFrame();
    EXPECT_EQ(Selected(), P().signInButton->GetGameObject());
    Shot("online_sign_in");

    client->Queue(Operation::Authenticate, Answer::Success(QOVA::ScriptedBackendClient::AuthenticationReply("me-1", "Me")));
    // Answers the logout that cancelling will send, and is queued now so that it is ready by then.
    client->Queue(Operation::Logout, Answer::Success("{}"));
    Key(SDLK_RETURN);
    ASSERT_TRUE(RunUntil([&] { return Confirmation()->IsOpen(); }));
    EXPECT_EQ(ConfirmationHeader(), "Link this game?");
    EXPECT_FALSE(Confirmation()->GetParts().extraButton->GetGameObject()->ActiveSelf());
    // The service has accepted the player at this point, but the save is not linked until the
    // question is answered. Cancelling therefore has to sign out again.
    EXPECT_TRUE(Menu()->DidSignIn);
    // The count is taken before cancelling, so the check below shows that this press sent exactly
    // one logout, whatever came earlier.
    const int logoutsBefore = client->CountOf(Operation::Logout);
    Tap(pad->ButtonEast());
    ASSERT_TRUE(RunUntil([&] { return Menu()->GetGameObject()->ActiveSelf(); }));
    EXPECT_EQ(client->CountOf(Operation::Logout), logoutsBefore + 1);
    EXPECT_FALSE(Menu()->DidSignIn);
    EXPECT_EQ(Menu()->CurrentPanel(), P().signInPanel);
    EXPECT_FALSE(state->Online.HasID());

    // Confirming links the save to the account with the name the service reported.
    client->Queue(Operation::Authenticate, Answer::Success(QOVA::ScriptedBackendClient::AuthenticationReply("me-1", "Me")));
    // The fields are not filled again: the entries are still there after the cancelled attempt,
    // and the button works with them.
    Click(P().signInButton);
    ASSERT_TRUE(RunUntil([&] { return Confirmation()->IsOpen(); }));
    Tap(pad->ButtonSouth());
    ASSERT_TRUE(RunUntil([&] { return root->TopMenu() == OnlineScreenFixture::Menu<OnlineMainMenuUI>(); }));
    EXPECT_EQ(state->Online.ID, "me-1");
    EXPECT_EQ(state->Online.Username, "Me");
    // The reply supplies the id and the name, and the address is the one typed into the panel.
    EXPECT_EQ(state->Online.Email, "me@example.org");
    EXPECT_EQ(WrittenFiles().find(Password), std::string::npos);
    EXPECT_FALSE(LogHolds(Password));
}

TEST_F(OnlineSignInTest, AFailedSignInReportsAndALinkedSaveSignsInWithoutAsking) {
    // A save with an id opens on the sign-in panel instead of registration. It is the same id the
    // reply will carry, so there is no question about linking. The old name is there to show that
    // signing in replaces it.
    state->Online.ID = "me-1";
    state->Online.Username = "Old";
    UseScriptedService(false);
    Open();
    ASSERT_EQ(Menu()->CurrentPanel(), P().signInPanel);
    Fill(P().signInEmailInput, "me@example.org");
    // At 5 characters this would be refused at registration, but signing in does not apply those
    // rules: the entry is sent and the service decides.
    Fill(P().signInPasswordInput, "wrong");
    client->Queue(Operation::Authenticate, Answer::Failure(403, 40307, "wrong password"));
    Key(SDLK_RETURN);
    ASSERT_TRUE(RunUntil([&] { return Error()->IsOpen(); }));
    EXPECT_EQ(ErrorHeader(), "Not signed in");
    Key(SDLK_RETURN);
    EXPECT_TRUE(Menu()->IsInteractable());
    EXPECT_TRUE(Menu()->GetGameObject()->ActiveSelf());

    client->Queue(Operation::Authenticate, Answer::Success(QOVA::ScriptedBackendClient::AuthenticationReply("me-1", "Me")));
    // Tries again with the same entries; the queued answer, not the password, makes this attempt
    // succeed.
    Click(P().signInButton);
    ASSERT_TRUE(RunUntil([&] { return root->TopMenu() == OnlineScreenFixture::Menu<OnlineMainMenuUI>(); }));
    EXPECT_FALSE(Confirmation()->IsOpen());
    EXPECT_EQ(state->Online.Username, "Me");
}

TEST_F(OnlineSignInTest, PasswordRecoveryReturnsToSignInAfterTheNotice) {
    // The id makes the menu start on the sign-in panel, which is where the recovery prompt is.
    state->Online.ID = "me-1";
    UseScriptedService(false);
    Open();
    Click(P().signInForgotPasswordPromptText->GetComponent<QOVA::UIButton>());
    ASSERT_EQ(Menu()->CurrentPanel(), P().forgotPasswordPanel);
    EXPECT_FALSE(Usable(P().sendRecoveryEmailButton));
    Fill(P().forgotPasswordEmailInput, "me@example.org");
    EXPECT_TRUE(Usable(P().sendRecoveryEmailButton));
    Shot("online_forgot_password");
    // The first attempt fails so that the test can tell the two endings apart: after a failure the
    // recovery panel stays for another try, and after a success the menu returns to signing in.
    client->Queue(Operation::PasswordReset, Answer::Failure(900, 3, "no network"));
    Click(P().sendRecoveryEmailButton);
    ASSERT_TRUE(RunUntil([&] { return Error()->IsOpen(); }));
    EXPECT_EQ(ErrorHeader(), "E-mail not sent");
    Key(SDLK_RETURN);
    EXPECT_EQ(Menu()->CurrentPanel(), P().forgotPasswordPanel);

    client->Queue(Operation::PasswordReset, Answer::Success("{}"));
    Click(P().sendRecoveryEmailButton);
    // Success is announced in the same window as a failure, so the header is what tells them
    // apart.
    ASSERT_TRUE(RunUntil([&] { return Error()->IsOpen(); }));
    EXPECT_EQ(ErrorHeader(), "E-mail sent");
    Key(SDLK_RETURN);
    EXPECT_EQ(Menu()->CurrentPanel(), P().signInPanel);
    EXPECT_TRUE(Menu()->IsInteractable());
    // Back steps out one panel at a time.
    Click(P().backButton);
    // Back leads to registration even though this save opened on the sign-in panel: the steps
    // follow the order of the panels, not the path taken.
    EXPECT_EQ(Menu()->CurrentPanel(), P().registerPanel);
    // Registration is the outermost panel, so one more step closes the screens.
    Click(P().backButton);
    EXPECT_EQ(closedCount, 1);
}

TEST_F(OnlineSignInTest, ThePadsInputOpensTheSignInPanelFromRegistration) {
    UseScriptedService(false);
    Open();
    ASSERT_EQ(Menu()->CurrentPanel(), P().registerPanel);
    // The same pad button means a different prompt on each panel: signing in from registration,
    // and recovery from signing in.
    Tap(pad->ButtonNorth());
    EXPECT_EQ(Menu()->CurrentPanel(), P().signInPanel);
    // The same press does not run on into the recovery panel; a second one does.
    app.RunFrame();
    EXPECT_EQ(Menu()->CurrentPanel(), P().signInPanel);
    Tap(pad->ButtonNorth());
    EXPECT_EQ(Menu()->CurrentPanel(), P().forgotPasswordPanel);
}

TEST_F(OnlineSignInTest, OnlyASecureSiteAddressIsEverOpened) {
    UseScriptedService(false);
    Open();
    // The address is a member of the menu, so it can be replaced once the scene is open. The
    // entries below are all valid, because the checks have to pass before the first prompt, with
    // its link, appears.
    Menu()->siteAddress = "file:///etc/passwd";
    Fill(P().registerUsernameInput, "Ada98");
    Fill(P().registerEmailInput, "ada@example.org");
    Fill(P().registerPasswordInput, Password);
    Fill(P().registerConfirmPasswordInput, Password);
    Click(P().registerCreateAccountButton);
    ASSERT_TRUE(Confirmation()->IsOpen());
    Tap(pad->ButtonNorth());
    // The recorded list stays empty, so the address was turned down before it reached the opener.
    // The prompt remains open and can still be answered.
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(log.Contains("No secure site address is set"));
    EXPECT_TRUE(Confirmation()->IsOpen());
}

TEST_F(OnlineSignInTest, TheOfflineTestServiceRegistersAndOpensTheHighscores) {
    // This service answers by itself, so no replies are queued and there is no scripted client to
    // count requests on.
    UseTestService();
    Open();
    ASSERT_EQ(Menu()->CurrentPanel(), P().registerPanel);
    Fill(P().registerUsernameInput, "Ada98");
    Fill(P().registerEmailInput, "ada@example.org");
    Fill(P().registerPasswordInput, Password);
    Fill(P().registerConfirmPasswordInput, Password);
    Key(SDLK_RETURN); // the focus moved to create account
    ASSERT_TRUE(Confirmation()->IsOpen());
    Key(SDLK_RETURN); // privacy
    Key(SDLK_RETURN); // terms
    // The loading window can be checked directly here, as the answer has not arrived when the last
    // key has been handled.
    ASSERT_TRUE(Loading()->IsOpen());
    Shot("online_creating_account");
    ASSERT_TRUE(RunUntil([&] { return root->TopMenu() == OnlineScreenFixture::Menu<OnlineMainMenuUI>(); }));
    EXPECT_EQ(state->Online.ID, QOVA::TestOnlineManager::FakeProfileId);
    EXPECT_EQ(state->Online.Username, "Ada98");
}

// A pad player presses the focused entry and types on the on-screen keyboard, whose keys speak
// the player's language; the focus stays on the entry as the pad takes over from the keys.
TEST_F(OnlineSignInTest, APadPlayerTypesOnAKeyboardInTheirLanguage) {
    // Replaces the texts chosen in SetUp. This comes before Open, so the screens are built with
    // the German strings.
    QOVATest::UseShippedTexts(QOVA::Model::GameLanguage::German);
    UseScriptedService(false);
    Open();
    ASSERT_EQ(Menu()->CurrentPanel(), P().registerPanel);
    ASSERT_EQ(Selected(), P().registerUsernameInput->Field()->GetGameObject());
    // The pad's press on the focused entry opens the on-screen keyboard, where a keyboard player
    // would simply type.
    Tap(pad->ButtonSouth());
    auto* keys = root->GetGameObject()->GetComponentsInChildren<Engine::UI::OnScreenKeyboard>(true).front();
    ASSERT_TRUE(keys->IsOpen());
    // The entry has a field of its own for the pad, and that one receives the keys.
    EXPECT_EQ(keys->Receiver(), P().registerUsernameInput->GamepadField());
    // Reads what a key shows from the label beneath it; a key without a label gives an empty text
    // and fails the comparison.
    auto caption = [&](const char* name) {
        auto* label = keys->Key(name)->GetGameObject()->GetComponentInChildren<Engine::UI::Label>();
        return label ? label->Text() : std::string();
    };
    EXPECT_EQ(caption("Space"), "Leertaste");
    EXPECT_EQ(caption("Submit"), "Fertig");
    EXPECT_EQ(caption("Back"), "\u232B");
    EXPECT_EQ(caption("Shift"), "\u21E7");
    ASSERT_EQ(Selected(), keys->Key("Q")->GetGameObject());
    Tap(pad->ButtonSouth());
    // The step to the right goes from Q to W. The first letter comes out as a capital and the
    // second one small, so the entry now holds Qw.
    Tap(*pad->Control("dpad/right"));
    Tap(pad->ButtonSouth());
    Shot("online_keyboard_german");
    // Cancel closes only the keyboard; the entry, still focused, opens it again.
    Tap(pad->ButtonEast());
    EXPECT_FALSE(keys->IsOpen());
    EXPECT_EQ(Menu()->CurrentPanel(), P().registerPanel);
    EXPECT_EQ(closedCount, 0);
    // With the pad the focus rests on the entry itself and not on the field inside it, which had
    // the focus when the screen opened.
    EXPECT_EQ(Selected(), P().registerUsernameInput->GetGameObject());
    Tap(pad->ButtonSouth());
    ASSERT_TRUE(keys->IsOpen());
    // The keyboard starts at Q each time it opens, wherever the focus was when it closed, so the
    // steps below can be counted from there.
    ASSERT_EQ(Selected(), keys->Key("Q")->GetGameObject());
    Tap(*pad->Control("dpad/right"));
    // Down to the wide keys and across to the one that ends the entry.
    for (int i = 0; i < 3; ++i) Tap(*pad->Control("dpad/down"));
    Tap(*pad->Control("dpad/right"));
    // One step right, three down and one right again lead from Q to this key.
    ASSERT_EQ(Selected(), keys->Key("Submit")->GetGameObject());
    Tap(pad->ButtonSouth());
    EXPECT_FALSE(keys->IsOpen());
    // The two letters were typed before the keyboard was cancelled, and this visit added none, so
    // cancelling keeps the text.
    EXPECT_EQ(P().registerUsernameInput->Text(), "Qw");
    // Gives the focus two frames to return from the closed keyboard to the entry.
    Frames(2);
    EXPECT_EQ(Selected(), P().registerUsernameInput->GetGameObject());
}
