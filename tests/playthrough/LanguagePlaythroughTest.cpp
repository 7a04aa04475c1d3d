/*
 * Plays the game headless by keyboard once per language: title, player creation, town map, a first
 * day up to a date and back to the menu, then the pause menu. `PlayUntil` looks at what is on
 * screen, makes one move and looks again, while creation and the pause menu follow a fixed script.
 * Along the way `Shoot` takes a picture of each named screen and, except in English, compares the
 * labels drawn with the English texts loaded in `SetUp`. Locale, data folder, settings and texts
 * are global, so `TearDown` puts them back before the next language.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "agency/flow/DatingAgencySceneRoot.h"
#include "agency/flow/HotseatSubSceneRoot.h"
#include "agency/flow/HotseatDateConfirmSubSceneRoot.h"
#include "agency/flow/LobbySubSceneRoot.h"
#include "agency/bio/UIBlackBook.h"
#include "agency/venue_draw/DateEnvelopeMiniGame.h"
#include "agency/venue_draw/DateEnvelopeMiniGameSubScene.h"
#include "agency/venue_draw/Envelope.h"
#include "core/toolbox/DeviceLanguage.h"
#include "core/toolbox/RandomToolbox.h"
#include "date/analysis/PostDateAnalysisSubSceneRoot.h"
#include "date/flow/DateSceneRoot.h"
#include "date/flow/RestaurantSubSceneRoot.h"
#include "date/flow/TaxiHomeSubSceneRoot.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "menus/main_menu/MainMenuSceneRoot.h"
#include "menus/town_map/LocationController.h"
#include "menus/town_map/LocationsSubSceneRoot.h"
#include "model/state/GameSettings.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "model/text/StringsLanguageLoader.h"
#include "platform/ContentIndex.h"
#include "platform/DataFolder.h"
#include "platform/MainQueue.h"
#include "platform/PreferenceStore.h"
#include "player_creation/PlayerCreationSceneRoot.h"
#include "player_creation/PlayerCreationScreenStereotype.h"
#include "shell/ShellScenes.h"
#include "shell/Top.h"
#include "shell/title/TitleSceneRoot.h"
#include "shell/title/TitleScreenAnimationController.h"
#include "support/LogCapture.h"
#include "support/ShippedTexts.h"
#include "support/screen/ScreenCheck.h"
#include "tools/GameScenes.h"
#include "ui/UIButton.h"
#include "ui/UIChoiceBubble.h"
#include "PlaythroughPlayer.h"

using namespace QOVA;
using Model::GameLanguage;
using QOVATest::Hands;
using QOVATest::PlaythroughPlayer;

namespace LanguagePlaythroughTests {

// A fixed seed keeps the random draws the same from run to run, so a failure can be repeated.
constexpr std::int32_t kSeed = 20261229;

// `locale` is what the device reports, `language` what the game must make of it.
struct Language {
    GameLanguage language;
    const char* locale;
};

// What a player reads on the screens as they were last drawn: every label drawn visibly on screen.
std::vector<const Engine::UI::Label*> ShownLabels() {
    std::vector<const Engine::UI::Label*> labels;
    // The returned pointers belong to the scene, so use them before the next frame can destroy a
    // label.
    const Platform::Rect screen{0, 0, static_cast<float>(Engine::Screen::Width()),
                                static_cast<float>(Engine::Screen::Height())};
    for (Engine::UI::Canvas* canvas : Engine::UI::Canvas::ActiveRootCanvases())
        for (const auto& item : canvas->DrawList()) {
            // Draw lists hold all kinds of graphics; the cast gives null for those that are not
            // labels. A label with `maxVisibleCharacters` 0 has a text but shows none of it yet.
            auto* label = dynamic_cast<Engine::UI::Label*>(item.graphic);
            if (!label || label->Text().empty() || label->maxVisibleCharacters == 0) continue;
            // Fading can come from the drawn item or from the label's own colour, so the two are
            // multiplied: 0.1 times 0.1 gives 0.01 and already counts as invisible.
            if (item.alpha * label->GetColor().a <= 0.01f || !label->Rectangle()) continue;
            const Platform::Rect r = label->Rectangle()->ScreenRect();
            // A rectangle that only touches an edge is off screen: on a screen 1920 wide, a label
            // starting at x 1920 is skipped, one starting at 1919 is kept.
            if (r.xMax() <= screen.xMin() || r.xMin() >= screen.xMax() || r.yMax() <= screen.yMin() ||
                r.yMin() >= screen.yMax())
                continue;
            labels.push_back(label);
        }
    return labels;
}

std::string Plain(const std::string& text) {
    // Takes out markup, so "<b>Play</b>" becomes "Play". Static, because building a regex is slow
    // and this runs for each label.
    static const std::regex tag("<[^<>]*>");
    return std::regex_replace(text, tag, "");
}

// Texts that read the same in every language: numbers, signs and marks.
bool HasWords(const std::string& text) {
    int letters = 0;
    // The loop variable is unsigned because `isalpha` is undefined for negative values, which
    // bytes of accented letters can be. Two letters are needed: "x3" has one and does not count as
    // words, "OK" does.
    for (unsigned char c : text) letters += std::isalpha(c) ? 1 : 0;
    return letters >= 2;
}

// The whole game played with the keyboard in one language, from a first start on a device set to it.
class LanguagePlaythroughTest : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        Engine::Application::Options options;
        options.headless = true;
        // The rest of the setup needs a running application, so a failure here ends it.
        ASSERT_TRUE(app.Init(options));
        Engine::InputSystem::Reset();
        Engine::InputSystem::Attach(app, true);
        pad = Engine::InputSystem::AddDevice<Engine::Gamepad>(Engine::GamepadFamily::Xbox);
        // The old path is read before it is replaced, since `TearDown` needs it. Preferences are
        // reloaded after the switch so that they come from the test's own folder.
        previousFolder = Platform::DataFolder::PersistentPath();
        Platform::DataFolder::SetPersistentPath(folder.Path());
        Platform::PreferenceStore::Reload();
        Model::GameSettings::SetCurrent(std::make_shared<Model::GameSettings>());
        const std::string locale = GetParam().locale;
        // Captures the string by value, because the provider is called long after `SetUp` has
        // returned.
        DeviceLanguage::SetLocaleProvider([locale] { return locale; });
        // Has to come before the player is made, as the code is part of its picture folder's name.
        code = Model::StringsLanguageLoader::GetCodeForLanguage(GetParam().language);
        player = std::make_unique<PlaythroughPlayer>(app, Hands::Keyboard, pad,
                                                     std::string(QOVA_PLAYTHROUGH_DIR) + "/language_" + code);
        Platform::ContentIndex::Rescan();
        english = QOVATest::ShippedStrings(GameLanguage::English);
        // Left null for English, which is what switches the text comparison in `Shoot` off.
        if (GetParam().language != GameLanguage::English) translated = QOVATest::ShippedStrings(GetParam().language);
        // Each English text that is all of a label, with its key.
        english->ForEach([&](std::string_view key, std::string_view text) {
            // Texts with "@" are left out: they have word forms to fill in, so a label would not
            // show them as stored. Several keys can share one English text, hence a list of keys
            // for each.
            if (text.find('@') == std::string_view::npos && HasWords(std::string(text)))
                englishKeys[std::string(text)].emplace_back(key);
        });
        if (translated)
            translated->ForEach([&](std::string_view, std::string_view text) {
                translatedTexts.emplace(text);
                // Spanish shows an interest without its article where no article is asked for ("cosplay").
                if (GetParam().language != GameLanguage::Spanish) return;
                // "las playas" is also stored as "playas". The blank in each article keeps "la "
                // from matching "las ", so at most one of them applies to a text.
                for (std::string_view article : {"los ", "las ", "la ", "el "})
                    if (text.substr(0, article.size()) == article) translatedTexts.emplace(text.substr(article.size()));
            });
    }
    void TearDown() override {
        // The player works on the application and the input devices, so it goes first, and the
        // application is shut down after the input system is reset.
        player.reset();
        Engine::InputSystem::Reset();
        app.Shutdown();
        DeviceLanguage::SetLocaleProvider({});
        Platform::DataFolder::SetPersistentPath(previousFolder);
        // Must follow the change of folder, or the preferences would be read from the test's
        // folder again.
        Platform::PreferenceStore::Reload();
        Model::GameSettings::SetCurrent(std::make_shared<Model::GameSettings>());
        Model::GameText::Reset();
    }

    // Photographs the screen (the screen check runs on the picture) and fails on English text a player
    // of another language would read on it.
    void Shoot(const std::string& screen) {
        const std::string name = code + "_" + screen;
        // A name is photographed and checked once. Later calls with it return here, so callers can
        // call freely, but a second state of the same screen needs a name of its own.
        if (player->Photographed().count(name)) return;
        player->Photograph(name);
        if (!translated) return;
        for (const Engine::UI::Label* label : ShownLabels()) {
            const std::string shown = Plain(label->Text());
            if (std::getenv("QOVA_LANGUAGE_LABELS")) std::printf("LABEL %s | %s | %s\n", name.c_str(), label->GetGameObject()->Name().c_str(), shown.c_str());
            auto found = englishKeys.find(shown);
            // A label passes if it equals no English text, or if the language has that same text
            // somewhere, as with words both languages spell alike.
            if (found == englishKeys.end() || translatedTexts.count(shown)) continue;
            // The keys of that English text the language has no text for; none missing: shown in English anyway.
            std::string missing, translations;
            bool formsToFill = false;
            // Any of the keys may have supplied the label, so all of them are looked up. If one
            // has no text in this language, that key is named as the cause; otherwise the failure
            // lists the translations that should have been shown.
            for (const std::string& key : found->second) {
                const std::string_view* text = translated->GetString(key);
                if (!text)
                    missing += (missing.empty() ? "" : ", ") + key;
                else
                    translations += (translations.empty() ? "\"" : ", \"") + std::string(*text) + "\"";
                // A translation with word forms to fill may read as the English once filled ("Active").
                formsToFill = formsToFill || (text && text->find('@') != std::string_view::npos);
            }
            const std::string object = label->GetGameObject()->Name();
            // A missing text is reported even if another key has forms to fill. Only when nothing
            // is missing can such a form excuse the English.
            if (!missing.empty())
                ADD_FAILURE() << name << ": " << object << " shows \"" << shown << "\": " << missing << " has no "
                              << code << " text";
            else if (!formsToFill)
                ADD_FAILURE() << name << ": " << object << " shows the English \"" << shown << "\", not "
                              << translations;
        }
    }
    // Photographs the screen by its name once it has stayed the same for a few calls.
    void ShootOnceSettled() {
        const std::string screen = PlaythroughPlayer::ScreenName();
        // The first call on a new screen gives 0 and the third gives 2, which takes the picture.
        // Higher counts do nothing, so a screen that stays is not shot again.
        settled = screen == settling ? settled + 1 : 0;
        settling = screen;
        // The analysis plays its show for a while: photograph it once its characters have spoken.
        if (auto* analysis = Sub<PostDateAnalysisSubSceneRoot>();
            analysis && analysis->CurrentStage() < PostDateAnalysisSubSceneRoot::Stage::Coins) {
            // Holding the count at 0 starts the wait only when the coins stage is reached; the
            // picture then follows on the second call from there.
            settled = 0;
            return;
        }
        if (settled == 2) Shoot(screen);
    }

    template <class T>
    T* Scene() const {
        // Null while a scene change is running, so callers do not act on a scene that is on its
        // way in or out.
        T* root = nullptr;
        Top* top = Top::Instance();
        return top && !top->IsChangingScene() && top->TryGetSceneRoot(root, false) ? root : nullptr;
    }
    template <class T>
    T* Sub() const {
        Top* top = Top::Instance();
        if (!top) return nullptr;
        // Compares exact types: a class derived from T does not match, and the `static_cast` is
        // valid because the types are equal. Inactive sub-scenes are passed over, so a non-null
        // result means it is showing.
        for (SubSceneRoot* sub : top->SubSceneRoots())
            if (typeid(*sub) == typeid(T) && sub->GetGameObject()->ActiveInHierarchy()) return static_cast<T*>(sub);
        return nullptr;
    }
    // Controls that only move the game on: the hostess's lines, taps anywhere, level-up screens.
    static Engine::GameObject* GoOnControl() {
        // The order is the priority: if several can be pressed, the first name in the list wins.
        for (const char* name :
             {"FullscreenButton", "TapAnywhere", "TapToContinue", "LevelUpNext", "LevelUpContinue", "DismissBelvy"})
            if (Engine::GameObject* control = PlaythroughPlayer::Pressable(name)) return control;
        return nullptr;
    }
    // Taps through what only waits for a tap until the goal holds.
    bool Until(const std::function<bool()>& goal, int steps = 40) {
        for (int i = 0; i < steps; ++i) {
            // The goal is tested before any tap, so a screen that was waited for is not tapped
            // away.
            if (player->Wait(goal, 30)) return true;
            if (Engine::GameObject* tap = GoOnControl()) {
                // Photographed before the press, because the press takes the screen away.
                Shoot(tap->Name() == "FullscreenButton" ? "hostess" : PlaythroughPlayer::ScreenName());
                if (!player->Press(tap)) return false;
            }
        }
        ADD_FAILURE() << "stuck; on screen: " << PlaythroughPlayer::Describe();
        return false;
    }
    bool MapWaitsForAPick() const {
        auto* map = Sub<LocationsSubSceneRoot>();
        // An unlocking map or a pending tap would swallow the press, so both must be over before a
        // place is picked.
        return map && !map->IsUnlocking() && !GoOnControl() && PlaythroughPlayer::Find("Location0");
    }
    bool PickAPlace() {
        player->Frames(30);
        Shoot("town_map");
        // Uses the map without a null check, so call this only after `MapWaitsForAPick` has
        // returned true. The first place that can be unlocked is taken.
        for (auto& ref : Sub<LocationsSubSceneRoot>()->_locations)
            if (auto* location = ref.Get(); location && location->IsUnlockable()) {
                if (!player->Press(location->GetGameObject()) || !player->Press("ContinueButton")) return false;
                // Gives the map time to react before the caller looks at the screen again.
                player->Frames(120);
                return true;
            }
        ADD_FAILURE() << "the map asks for a place but none can open";
        return false;
    }
    void CreatePlayer(PlayerCreationSceneRoot& creation);
    // Plays the agency and the date as a player aiming for a match, until `done` holds.
    bool PlayUntil(const std::function<bool()>& done);
    void LookThroughThePauseMenu();

    // Declared first and so destroyed last, after the members that refer to it.
    Engine::Application app;
    Engine::Gamepad* pad = nullptr;
    QOVATest::TempDir folder;
    std::string previousFolder;
    std::string code;
    std::unique_ptr<PlaythroughPlayer> player;
    // `translated` is null in the English run.
    std::shared_ptr<Model::GameTextStrings> english, translated;
    std::map<std::string, std::vector<std::string>> englishKeys; // an English text and its keys
    std::set<std::string> translatedTexts;
    // The screen name of the last `ShootOnceSettled` call; `settled` counts how often in a row it
    // has been seen again.
    std::string settling;
    int settled = 0;
};

// An ASSERT returns from the function it stands in, so this fits only functions returning void,
// and the caller must check `HasFatalFailure` to stop as well.
#define PRESS(target) ASSERT_TRUE(player->Press(target)) << PlaythroughPlayer::Describe()
// Expects a reference named `creation` in scope.
#define NEXT() PRESS(creation.SharedContinueButton()->GetGameObject())

void LanguagePlaythroughTest::CreatePlayer(PlayerCreationSceneRoot& creation) {
    const auto& s = creation.Parts();
    Shoot("creation_basic_info");
    PRESS("FirstNameField");
    player->Type("Ada");
    PRESS("LastNameField");
    player->Type("Quill");
    NEXT();
    Shoot("creation_preferences");
    NEXT();
    PRESS("Candidate2");
    Shoot("creation_candidate_looks");
    NEXT();
    Shoot("creation_questions_intro");
    NEXT();
    Shoot("creation_question");
    // The first answer is taken for each of the 15 questions. The check after the loop ties this
    // number to the game: with more or fewer questions the interests screen would not be the
    // current one.
    for (int i = 0; i < 15; ++i) {
        PRESS("Answer1");
        NEXT();
    }
    ASSERT_EQ(creation.CurrentScreen(), s.interests) << PlaythroughPlayer::Describe();
    // The results are not checked here; a slot that could not be filled would show up when the
    // next step fails.
    for (int slot = 1; slot <= 3; ++slot) player->Press("Randomize" + std::to_string(slot));
    Shoot("creation_interests");
    NEXT();
    PRESS("RandomizeOccupation");
    Shoot("creation_occupation");
    NEXT();
    Shoot("creation_summary");
    NEXT();
    // The stereotypes are revealed over time, and one can be chosen only after that.
    ASSERT_TRUE(player->Wait([&] { return s.stereotype->IsRevealed(); }, 600));
    PRESS("Stereotype1");
    Shoot("creation_stereotype");
    NEXT();
    Shoot("creation_id_card");
    NEXT();
    Shoot("creation_welcome");
    // The closing screens differ in what they want, so each round presses the continue button if
    // there is one and taps otherwise. Creation is over when its object goes inactive; six rounds
    // are the limit.
    for (int i = 0; i < 6 && creation.GetGameObject()->ActiveInHierarchy(); ++i) {
        if (auto* next = creation.SharedContinueButton(); next && PlaythroughPlayer::Find(next->GetGameObject()->Name()))
            NEXT();
        else
            player->Tap();
        player->Frames(30);
    }
    ASSERT_FALSE(creation.GetGameObject()->ActiveInHierarchy()) << PlaythroughPlayer::Describe();
}

bool LanguagePlaythroughTest::PlayUntil(const std::function<bool()>& done) {
    std::size_t tried = 0;
    // Each step makes at most one move and starts over, because a press can change the whole
    // screen. The order of the branches matters: taps that block everything come first, known
    // screens next, and the general "Continue" and mini-game branches last. Steps spent waiting
    // count towards the 1500 too.
    for (int step = 0; step < 1500; ++step) {
        if (done()) return true;
        // A failed ASSERT further down only returns from its own function, so it is looked for
        // here.
        if (HasFatalFailure()) return false;
        if (Top::Instance()->IsChangingScene()) {
            player->Frames(10);
            continue;
        }
        // Lets the screen settle after the last move; the call after it then counts how long the
        // screen has stayed the same.
        player->Frames(30);
        ShootOnceSettled();
        if (auto* tap = GoOnControl()) {
            if (!player->Press(tap)) return false;
            continue;
        }
        if (MapWaitsForAPick()) {
            if (!PickAPlace()) return false;
            continue;
        }
        if (auto* lobby = Sub<LobbySubSceneRoot>()) {
            // A negative slot means no client is chosen yet, so a client is pressed first and the
            // continue button in a later step. If neither can be pressed, the step just waits.
            Engine::GameObject* pick = lobby->SelectedSlot() < 0 ? PlaythroughPlayer::PressableStartingWith("ClientButton")
                                                                 : PlaythroughPlayer::Pressable(
                                                                       lobby->GetParts().continueButton->GetGameObject()->Name());
            if (pick && !player->Press(pick)) return false;
            continue;
        }
        if (auto* seat = Sub<HotseatSubSceneRoot>()) {
            // Moving on comes before choosing. Among the candidates any pressable one is kept as a
            // stopgap until the perfect one is met; a later candidate does not replace that one,
            // so a match is aimed for but the play does not stall without it.
            Engine::GameObject* next = PlaythroughPlayer::Pressable("ContinueButton");
            if (!next) next = PlaythroughPlayer::Pressable("Forward");
            // In the black book: the candidate the hostess points at.
            if (!next && !seat->IsComparing())
                for (auto* button : seat->GetParts().blackBook->GetParts().candidateButtons)
                    if (button && button->GetParts().button &&
                        PlaythroughPlayer::CanPress(button->GetParts().button->GetGameObject()) &&
                        (!next || button->Character() == seat->PerfectCandidateForFirstClient()))
                        next = button->GetParts().button->GetGameObject();
            if (next && !player->Press(next)) return false;
            continue;
        }
        if (Sub<HotseatDateConfirmSubSceneRoot>()) {
            if (auto* confirm = PlaythroughPlayer::Pressable("Confirm"); confirm && !player->Press(confirm)) return false;
            continue;
        }
        if (auto* draw = Sub<DateEnvelopeMiniGameSubScene>()) {
            DateEnvelopeMiniGame* game = draw->MiniGame();
            // Tested before the phases, since a drawn venue only needs confirming.
            if (PlaythroughPlayer::CanPress(game->GetParts().continueButton->GetGameObject())) {
                Shoot("venue");
                if (!player->Press(game->GetParts().continueButton->GetGameObject())) return false;
            } else if (game->CurrentPhase() == DateEnvelopeMiniGame::Phase::WaitingForStart) {
                Shoot("envelopes");
                player->Tap();
            } else if (game->CurrentPhase() == DateEnvelopeMiniGame::Phase::Picking) {
                Envelope* pick = nullptr;
                // The first envelope that can be pressed is taken unless a British venue turns up,
                // which replaces it. If none can be pressed yet, the next step tries again.
                for (auto& ref : game->Envelopes())
                    if (auto* envelope = ref.Get();
                        envelope && envelope->Button() && PlaythroughPlayer::CanPress(envelope->Button()->GetGameObject()))
                        if (!pick || envelope->DateVenue() == Model::DateVenue::British) pick = envelope;
                if (pick && !player->Press(pick->Button()->GetGameObject())) return false;
            }
            continue;
        }
        // Choices on the date and on the ride home: the kind answer, the proposal.
        UIChoiceBubble* bubble = nullptr;
        // Index 0 is the first choice in the bubble. If no option can be pressed, control falls
        // through to the branches below.
        if (auto* restaurant = Sub<RestaurantSubSceneRoot>()) bubble = restaurant->ChoiceBubble();
        if (bubble && bubble->GetGameObject()->ActiveInHierarchy())
            if (UIButton* option = bubble->GetButtonForIndex(0); option && PlaythroughPlayer::CanPress(option->GetGameObject())) {
                Shoot("restaurant_choice");
                if (!player->Press(option->GetGameObject())) return false;
                continue;
            }
        if (auto* taxi = Sub<TaxiHomeSubSceneRoot>(); taxi && taxi->ChoiceBubble() &&
                                                       taxi->ChoiceBubble()->GetGameObject()->ActiveInHierarchy())
            if (UIButton* option = taxi->Option(0); option && PlaythroughPlayer::CanPress(option->GetGameObject())) {
                Shoot("taxi_home_options");
                if (!player->Press(option->GetGameObject())) return false;
                continue;
            }
        if (auto* next = PlaythroughPlayer::Pressable("Continue")) {
            if (!player->Press(next)) return false;
            continue;
        }
        // Only reached when no known screen has claimed the step; the hot seat, for one, handles
        // its own button of this name above.
        if (auto* next = PlaythroughPlayer::Pressable("ContinueButton")) {
            if (!player->Press(next)) return false;
            continue;
        }
        // A mini-game: what the screen offers, in turn (not the ways out or the paid hints), else a tap.
        std::vector<Engine::GameObject*> offered;
        for (Engine::GameObject* control : PlaythroughPlayer::Controls()) {
            bool aside = false;
            // Climbs from the control itself to the root, so anything inside an object named
            // "Overlays" is left alone.
            for (Engine::Transform* t = &control->GetTransform(); t; t = t->Parent())
                aside = aside || t->GetGameObject()->Name() == "Overlays";
            // Matches parts of names: "Back" also rules out a "BackButton".
            for (const char* skip : {"PhoneButton", "HelpButton", "ListButton", "Back", "Cancel", "Close", "Hint", "Cheat",
                                     "Skip", "Eject", "Pause"})
                aside = aside || control->Name().find(skip) != std::string::npos;
            if (!aside) offered.push_back(control);
        }
        if (!offered.empty()) {
            // `tried` lives across steps, so with three controls the presses go 0, 1, 2, 0 and a
            // control that leads nowhere cannot block the play.
            if (!player->Press(offered[tried++ % offered.size()])) return false;
        } else {
            player->Tap();
        }
    }
    ADD_FAILURE() << "play never got there; on screen: " << PlaythroughPlayer::Describe();
    return false;
}

// The pause menu over the main menu: its tips, its options with the language's flag, the five languages.
void LanguagePlaythroughTest::LookThroughThePauseMenu() {
    // Going back from the main menu is what opens the pause menu.
    player->Back();
    ASSERT_TRUE(player->Wait([] { return Top::Instance()->IsPauseMenuOpen(); }, 120)) << PlaythroughPlayer::Describe();
    player->Frames(30);
    Shoot("pause_menu");
    PRESS("Options");
    player->Frames(30);
    Shoot("pause_options");
    PRESS("Language");
    player->Frames(30);
    Shoot("pause_languages");
    // The first Back leaves the languages, the second the options, and only then is Resume within
    // reach.
    PRESS("Back");
    PRESS("Back");
    PRESS("Resume");
    ASSERT_TRUE(player->Wait([] { return !Top::Instance()->IsPauseMenuOpen(); }, 120));
}

TEST_P(LanguagePlaythroughTest, FromTheTitleToAMatchAndThePauseMenu) {
    // Drops work queued by earlier tests, which could otherwise run in the middle of this one.
    Platform::MainQueue::Clear();
    // The scenes have to be registered before the boot scene can be loaded.
    GameScenes::RegisterAll();
    Engine::SceneManager::LoadSceneAsync(ShellScenes::BootScene);
    TitleSceneRoot* title = nullptr;
    ASSERT_TRUE(player->Wait(
        [&] {
            // A successful lookup also fills `title`, which the steps below use.
            auto* top = Top::Instance();
            return top && !top->IsChangingScene() && top->TryGetSceneRoot(title, false);
        },
        600));
    // Reset only once the title is up, so draws made while booting, however many there are, do not
    // shift the ones that follow.
    VXToolbox::RandomToolbox::ResetSeed(kSeed, 0);
    ASSERT_TRUE(player->Wait([&] { return title->IsAnimationDone() && title->IsLoaded(); }, 600));
    // The device's language is the game's from the first start.
    EXPECT_EQ(Model::GameText::Language(), GetParam().language);
    EXPECT_EQ(Model::GameSettings::Current().Language, GetParam().language);
    Shoot("title");
    PRESS(title->GetComponent<TitleScreenAnimationController>()->Buttons()[0]->GetGameObject());
    ASSERT_TRUE(player->Wait([&] { return Scene<MainMenuSceneRoot>() != nullptr; }, 900)) << PlaythroughPlayer::Describe();
    player->Frames(60);
    Shoot("intro");
    PlayerCreationSceneRoot* creation = nullptr;
    // The goal stores the sub-scene as it looks for it, so `creation` is set when this returns
    // true. It also waits for a current screen, because the scene can be there before its first
    // page is.
    ASSERT_TRUE(Until([&] { return (creation = Sub<PlayerCreationSceneRoot>()) && creation->CurrentScreen(); }));
    CreatePlayer(*creation);
    // ASSERTs inside `CreatePlayer` end only that function, so the test has to stop here by
    // itself.
    if (HasFatalFailure()) return;
    // The play button alone is not enough: a hostess line or an open map may still be waiting for
    // the player.
    const auto atTheMenu = [&] {
        return Scene<MainMenuSceneRoot>() && PlaythroughPlayer::Pressable("PlayButton") && !GoOnControl() &&
               !MapWaitsForAPick();
    };
    // The map can ask for a place more than once before the menu is free, so picking is repeated,
    // up to six rounds.
    for (int round = 0; round < 6 && !atTheMenu(); ++round) {
        ASSERT_TRUE(Until([&] { return atTheMenu() || MapWaitsForAPick(); })) << PlaythroughPlayer::Describe();
        if (MapWaitsForAPick()) {
            ASSERT_TRUE(PickAPlace());
        }
    }
    ASSERT_TRUE(atTheMenu()) << PlaythroughPlayer::Describe();
    player->Frames(30);
    Shoot("main_menu");
    // The first day: the client from the lobby, through the hot seat and the venue draw to a date, and home.
    PRESS("PlayButton");
    bool dated = false;
    ASSERT_TRUE(PlayUntil([&] {
        // The menu is already showing when this starts, so `atTheMenu` alone would end the play at
        // once. The flag remembers that the date scene was seen, since that scene is gone again by
        // the time the menu returns.
        dated = dated || Scene<DateSceneRoot>() != nullptr;
        return dated && atTheMenu();
    }));
    Shoot("main_menu_after_the_date");
    LookThroughThePauseMenu();
    // The language stayed the player's all through.
    EXPECT_EQ(Model::GameText::Language(), GetParam().language);
}

// One run per language. The locales are written as a device reports them, with region and
// encoding, so working out the language from them is tested too.
INSTANTIATE_TEST_SUITE_P(Languages, LanguagePlaythroughTest,
                         ::testing::Values(Language{GameLanguage::English, "en_GB.UTF-8"},
                                           Language{GameLanguage::French, "fr_FR.UTF-8"},
                                           Language{GameLanguage::German, "de_DE.UTF-8"},
                                           Language{GameLanguage::Italian, "it_IT.UTF-8"},
                                           Language{GameLanguage::Spanish, "es_ES.UTF-8"}),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             // gtest accepts only letters, digits and underscores in these names,
                             // which rules out locales such as "en_GB.UTF-8". The names must also
                             // be unique, so list each language once.
                             return std::string(Platform::EnumInfo<GameLanguage>::ToString(info.param.language));
                         });

#undef NEXT
#undef PRESS

} // namespace LanguagePlaythroughTests
