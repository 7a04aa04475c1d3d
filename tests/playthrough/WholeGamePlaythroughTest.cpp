#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>

#include "core/toolbox/DeviceLanguage.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Label.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/Selectable.h"
#include "agency/flow/HotseatSubSceneRoot.h"
#include "agency/bio/UIBlackBook.h"
#include "agency/flow/DatingAgencySceneRoot.h"
#include "agency/flow/HotseatDateConfirmSubSceneRoot.h"
#include "agency/venue_draw/DateEnvelopeMiniGame.h"
#include "agency/venue_draw/DateEnvelopeMiniGameSubScene.h"
#include "agency/venue_draw/Envelope.h"
#include "agency/flow/LobbySubSceneRoot.h"
#include "date/flow/DateSceneRoot.h"
#include "engine/render/Camera.h"
#include "minigames/slicing/DivideTheDessertCircleSelector.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "minigames/physics/FlingFoodMiniGame.h"
#include "minigames/physics/FlingFoodMiniGameProjectile.h"
#include "minigames/physics/FlingFoodMiniGameFollowCamera.h"
#include "minigames/physics/Projectile.h"
#include "minigames/choice/ChooseAMovieMiniGame.h"
#include "minigames/choice/DessertTrolleyMiniGame.h"
#include "minigames/choice/MenuMiniGame.h"
#include "minigames/puzzle/TipTheWaiterMiniGame.h"
#include "minigames/slicing/DivideTheDessertMiniGame.h"
#include "minigames/slicing/LineCutController.h"
#include <cmath>
#include "date/flow/RestaurantSubSceneRoot.h"
#include "date/flow/TaxiHomeSubSceneRoot.h"
#include "menus/letters/LettersSceneRoot.h"
#include "menus/level_up/LevelUpSubSceneRoot.h"
#include "menus/main_menu/MainMenuSceneRoot.h"
#include "model/dates/ClientDatingHistory.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "model/letters/LetterInformationBase.h"
#include "model/letters/LetterMatchedCouple.h"
#include "model/matchmaking/MatchedCouple.h"
#include "model/progression/ProgressionClock.h"
#include "ui/UIChoiceBubble.h"
#include "menus/town_map/LocationController.h"
#include "menus/town_map/LocationsSubSceneRoot.h"
#include "model/state/GameSettings.h"
#include "model/state/GameState.h"
#include "model/state/SaveData.h"
#include "model/state/SaveHelper.h"
#include "model/text/GameText.h"
#include "platform/ContentIndex.h"
#include "platform/DataFolder.h"
#include "platform/MainQueue.h"
#include "platform/PreferenceStore.h"
#include "player_creation/PlayerCreationSceneRoot.h"
#include "player_creation/PlayerCreationScreenBasicInfo.h"
#include "player_creation/PlayerCreationScreenIDCard.h"
#include "player_creation/PlayerCreationScreenInterests.h"
#include "player_creation/PlayerCreationScreenOccupation.h"
#include "player_creation/PlayerCreationScreenPreferences.h"
#include "player_creation/PlayerCreationScreenWelcome.h"
#include "player_creation/PlayerCreationScreenStereotype.h"
#include "shell/ShellScenes.h"
#include "shell/Top.h"
#include "input/InputReader.h"
#include "shell/title/TitleSceneRoot.h"
#include "shell/title/TitleScreenAnimationController.h"
#include "support/LogCapture.h"
#include "support/Sanitizers.h"
#include "support/screen/ScreenCheck.h"
#include "tools/GameScenes.h"
#include "ui/UIButton.h"
#include "PlaythroughPlayer.h"
#include "ui/BelvyFace.h"

using namespace QOVA;
using QOVATest::Hands;
using QOVATest::PlaythroughPlayer;

namespace WholeGamePlaythroughTests {

#define PRESS(target) ASSERT_TRUE(player->Press(target))
#define PRESS_OR_STOP(target)                  \
    do {                                       \
        if (!player->Press(target)) return dates; \
    } while (false)
#define NEXT(creation) ASSERT_TRUE(player->Press((creation).SharedContinueButton()->GetGameObject()))

constexpr std::int32_t kSeed = 20261233;

// Controls that only move the game on: the hostess's lines, taps anywhere, level-up screens.
const char* const kGoOnControls[] = {"FullscreenButton", "TapAnywhere", "TapToContinue", "LevelUpNext",
                                     "LevelUpContinue", "DismissBelvy"};

Engine::GameObject* GoOnControl() {
    if (Engine::GameObject* wait = PlaythroughPlayer::WaitInFront()) return wait;
    for (const char* name : kGoOnControls)
        if (Engine::GameObject* control = PlaythroughPlayer::Pressable(name)) return control;
    return nullptr;
}

// The game as the executable runs it, over a fresh data folder, played only through its input.
class WholeGamePlaythroughTest : public ::testing::TestWithParam<Hands> {
protected:
    // The pad player's screen is a 4:3 tablet's, the others' a 16:9 window: every screen is seen at both.
    static Engine::Application::Options WindowFor(Hands hands) {
        Engine::Application::Options options;
        options.headless = true;
        if (hands == Hands::Gamepad) {
            options.width = 1024;
            options.height = 768;
        }
        return options;
    }
    void SetUp() override {
        ASSERT_TRUE(app.Init(WindowFor(GetParam())));
        Engine::InputSystem::Reset();
        Engine::InputSystem::Attach(app, true);
        pad = Engine::InputSystem::AddDevice<Engine::Gamepad>(Engine::GamepadFamily::Xbox);
        previousFolder = Platform::DataFolder::PersistentPath();
        Platform::DataFolder::SetPersistentPath(folder.Path());
        Platform::PreferenceStore::Reload();
        Model::GameSettings::SetCurrent(std::make_shared<Model::GameSettings>());
        DeviceLanguage::SetLocaleProvider([] { return std::string("en_GB.UTF-8"); });
        // Pictures go to the hands' folder; run by the repeat test, each run's to a numbered folder of
        // its own, so the playthrough running beside it keeps its folder.
        std::string shotFolder = std::string(QOVA_PLAYTHROUGH_DIR) + "/" + QOVATest::HandsName(GetParam());
        std::string shotTag;
        if (const char* shots = std::getenv("QOVA_PLAYTHROUGH_SHOTS")) {
            static int run = 0;
            const std::string numbered = std::to_string(++run);
            shotFolder = std::string(shots) + "/" + numbered;
            shotTag = "repeat_" + std::filesystem::path(shots).filename().string() + "_" + numbered + "_";
        }
        player = std::make_unique<PlaythroughPlayer>(app, GetParam(), pad, shotFolder, shotTag);
        // A keys or pad player finds the focus on the screen's own controls; the keyboard player tries
        // Escape once on every screen it reaches.
        if (GetParam() != Hands::Mouse)
            player->onNewScreen = [this](const std::string& screen) {
                CheckFocusOnOpen(screen);
                if (GetParam() == Hands::Keyboard) ProbeEscape(screen);
            };
    }
    void TearDown() override {
        player.reset();
        Engine::InputSystem::Reset();
        app.Shutdown();
        Platform::MainQueue::Clear();
        // The hostess's faces take turns across the whole program: a game played again starts them afresh.
        BelvyFace::ResetFaceNumbers();
        DeviceLanguage::SetLocaleProvider({});
        Platform::DataFolder::SetPersistentPath(previousFolder);
        Platform::PreferenceStore::Reload();
        Model::GameSettings::SetCurrent(std::make_shared<Model::GameSettings>());
        Model::GameText::Reset();
    }

    // Where two saves part, shown readably.
    static std::string FirstDifference(const std::string& a, const std::string& b) {
        std::size_t at = 0;
        while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
        auto show = [&](const std::string& text) {
            std::string out;
            for (std::size_t i = at > 60 ? at - 60 : 0; i < std::min(text.size(), at + 200); ++i)
                out += (text[i] >= 32 && text[i] < 127) ? text[i] : '.';
            return out;
        };
        return "saves differ at byte " + std::to_string(at) + ":\n saved:    " + show(a) + "\n reloaded: " + show(b);
    }
    static std::string WithoutSaveTime(std::string save) {
        const std::string field = "lastSaved";
        if (auto at = save.find(field); at != std::string::npos)
            if (auto end = save.find('Z', at); end != std::string::npos) save.erase(at + field.size(), end - at - field.size());
        return save;
    }
    // Starts the high-water mark again from what the process holds now, so that a playthrough run after
    // another in the same process is measured on its own (where the kernel allows it).
    static void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }
    // The process's high-water mark of resident memory, in KiB (-1 when unknown).
    static long PeakMemoryKiB() {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
        return -1;
    }
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The game closed and started again, as a player quits and comes back: a fresh engine and devices.
    void Restart() {
        Engine::InputSystem::Reset();
        app.Shutdown();
        Platform::MainQueue::Clear();
        ASSERT_TRUE(app.Init(WindowFor(GetParam())));
        Engine::InputSystem::Attach(app, true);
        pad = Engine::InputSystem::AddDevice<Engine::Gamepad>(Engine::GamepadFamily::Xbox);
        player->SetPad(pad);
    }
    // Starts the game from its boot scene and waits for the title.
    TitleSceneRoot* Boot() {
        Platform::ContentIndex::Rescan();
        Platform::MainQueue::Clear();
        GameScenes::RegisterAll();
        Engine::SceneManager::LoadSceneAsync(ShellScenes::BootScene);
        TitleSceneRoot* title = nullptr;
        const bool reached = player->Wait(
            [&] {
                auto* top = Top::Instance();
                return top && !top->IsChangingScene() && top->TryGetSceneRoot(title, false);
            },
            600);
        if (reached) VXToolbox::RandomToolbox::ResetSeed(kSeed, 0);
        return reached ? title : nullptr;
    }
    template <class T>
    T* Scene() const {
        T* root = nullptr;
        Top* top = Top::Instance();
        return top && !top->IsChangingScene() && top->TryGetSceneRoot(root, false) ? root : nullptr;
    }
    // The sub-scene of that type on screen now.
    template <class T>
    T* Sub() const {
        Top* top = Top::Instance();
        if (!top) return nullptr;
        for (SubSceneRoot* sub : top->SubSceneRoots())
            if (typeid(*sub) == typeid(T) && sub->GetGameObject()->ActiveInHierarchy()) return static_cast<T*>(sub);
        return nullptr;
    }

    // Taps through what only waits for a tap (the hostess's lines) until the goal holds.
    bool Until(const std::function<bool()>& goal, int steps = 40) {
        for (int i = 0; i < steps; ++i) {
            if (player->Wait(goal, 30)) return true;
            ProbePending();
            if (Engine::GameObject* tap = GoOnControl()) {
                player->Photograph(tap->Name() == "FullscreenButton" ? "hostess" : PlaythroughPlayer::ScreenName());
                if (!player->Press(tap)) return false;
            }
        }
        ADD_FAILURE() << "stuck; on screen: " << PlaythroughPlayer::Describe();
        return false;
    }
    // What one Escape may close, innermost first: the pause menu, open panels (top last), and where
    // the player is (the screen, the page of player creation, the hot seat's comparison).
    struct Levels {
        bool paused = false;
        std::vector<const Engine::UI::ModalPanel*> panels;
        std::string place;
    };
    Levels LevelsNow() const {
        Levels levels;
        levels.paused = Top::Instance() && Top::Instance()->IsPauseMenuOpen();
        for (const Engine::UI::ModalPanel* panel : Engine::UI::ModalPanel::OpenPanels())
            if (!levels.paused || !panel->GetGameObject()->GetTransform().IsChildOf(&Top::Instance()->GetTransform()))
                levels.panels.push_back(panel);
        levels.place = PlaythroughPlayer::ScreenName();
        if (auto* creation = Sub<PlayerCreationSceneRoot>(); creation && creation->CurrentScreen()) {
            const auto* screen = creation->CurrentScreen();
            levels.place += "/" + std::string(typeid(*screen).name());
        }
        if (auto* seat = Sub<HotseatSubSceneRoot>(); seat && seat->IsComparing()) levels.place += "/comparing";
        return levels;
    }
    // A way back a player sees on the screen (not the shared overlays'), or null.
    static Engine::GameObject* WayBack() {
        for (Engine::GameObject* control : PlaythroughPlayer::Controls()) {
            bool overlay = false;
            for (Engine::Transform* t = &control->GetTransform(); t; t = t->Parent())
                overlay = overlay || t->GetGameObject()->Name() == "Overlays" || t->GetGameObject()->Name() == "PauseMenu";
            const std::string& name = control->Name();
            if (!overlay && (name.find("Back") != std::string::npos || name.find("Close") != std::string::npos ||
                             name.find("Cancel") != std::string::npos))
                return control;
        }
        return nullptr;
    }
    // One Escape on the screen closes exactly one level, the innermost; where nothing else takes it, it
    // opens the pause menu, which a second Escape closes again. A scripted part gives `forward`, the way
    // on again once Escape took it one step back.
    void ProbeEscape(const std::string& screen);
    // A screen that waits for a choice shows the focus framed on one of its own controls (not on the
    // shared phone button, not on nothing), so the keys and the pad can start at once.
    void CheckFocusOnOpen(const std::string& screen) {
        if (PlaythroughPlayer::WaitInFront() || Top::Instance()->IsChangingScene() ||
            (Top::Instance()->GetInputReader() && Top::Instance()->GetInputReader()->IsClickthroughInputSuppressionActive()))
            return;
        std::vector<Engine::GameObject*> own;
        for (Engine::GameObject* control : PlaythroughPlayer::Controls()) {
            auto* s = control->GetComponent<Engine::UI::Selectable>();
            if (s && !s->reachedLast && s->navigation.mode != Engine::UI::NavigationMode::None) own.push_back(control);
        }
        if (own.empty()) return;
        auto* events = Engine::UI::EventSystem::Current();
        Engine::GameObject* focus = nullptr;
        Engine::UI::Selectable* focused = nullptr;
        // A moment for what is still sliding in.
        const bool shown = player->Wait(
            [&] {
                focus = events ? events->CurrentSelectedGameObject() : nullptr;
                focused = focus ? focus->GetComponent<Engine::UI::Selectable>() : nullptr;
                // A game's own keys (a fork pulled with the arrows) hold the focus on what they steer.
                if (focus && !focused) return focus->ActiveInHierarchy();
                return focus && PlaythroughPlayer::Framed(focus) && focused && !focused->reachedLast;
            },
            60);
        EXPECT_TRUE(shown)
            << screen << " opened with the focus on " << (focus ? focus->Name() : std::string("nothing"))
            << "; on screen: " << PlaythroughPlayer::Describe();
    }
    std::function<void()> forward;
    int escapesTried = 0;
    // The last Escape tried closed a level; cleared as play looks at the screen again.
    bool escapedAway = false;
    // Play is under way at the agency or on a date (set by PlayUntil).
    bool dayUnderWay = false;
    // The page of player creation the last Escape was tried on.
    PlayerCreationScreen* escapedFromPage = nullptr;
    // A screen first seen while a line held the keys is tried once the line is gone.
    // A screen first seen while a line held the keys is tried once the line is gone, if play is still
    // there; every place must be tried some time.
    std::string pendingProbe, pendingPlace;
    std::set<std::string> triedPlaces, missedPlaces;
    void ProbePending() {
        if (pendingProbe.empty()) return;
        if (LevelsNow().place != pendingPlace) {
            missedPlaces.insert(pendingPlace);
            pendingProbe.clear();
            return;
        }
        ProbeEscape(pendingProbe);
    }
    void OpenALetter();
    void VisitTheShopAndTheCard();
    // The hostess's words over a panel just opened: a tap moves her on, until she is done.
    void HearTheHostessOut() {
        for (int i = 0; i < 6; ++i) {
            if (auto* tap = GoOnControl())
                player->Press(tap);
            else if (HostessTalksOverAPanel())
                player->Tap();
            else
                break;
            player->Frames(30);
        }
    }
    // Escape on a panel opened from the main menu goes back to the menu: its button opens it again.
    void ReopenAfterEscapeBy(const std::string& button, const std::function<bool()>& open) {
        forward = [this, button, open] {
            player->Press(button);
            player->Wait(open, 300);
            player->Frames(30);
        };
    }
    void PlayOnToAThirdClientsFailedDate(const std::shared_ptr<Model::Character>& firstClient);
    bool CutTheDessert();
    bool FlingTheFood();
    bool OrderFromTheMenu();
    bool AnswerTheChoiceGame();
    void Next(PlayerCreationSceneRoot& creation) { player->Press(creation.SharedContinueButton()->GetGameObject()); }
    void CreatePlayer(PlayerCreationSceneRoot& creation);
    int PlayUntil(const std::function<bool()>& done);
    // Level-ups open the town map: the player picks a place that can open and goes on, as many times as
    // it asks, until the goal holds.
    void PickPlacesUntil(const std::function<bool()>& goal) {
        for (int round = 0; round < 6; ++round) {
            ASSERT_TRUE(Until([&] { return goal() || MapWaitsForAPick(); })) << PlaythroughPlayer::Describe();
            if (goal() && !MapWaitsForAPick()) return;
            ASSERT_TRUE(PickAPlace());
        }
        ASSERT_TRUE(goal()) << PlaythroughPlayer::Describe();
    }
    // On the town map of a level-up: a place that can open, then Continue.
    bool PickAPlace() {
        auto* map = Sub<LocationsSubSceneRoot>();
        player->Frames(30);
        player->Photograph("town_map");
        LocationController* open = nullptr;
        for (auto& ref : map->_locations)
            if (auto* location = ref.Get(); location && location->IsUnlockable()) {
                open = location;
                break;
            }
        if (!open) {
            ADD_FAILURE() << "the map asks for a place but none can open";
            return false;
        }
        if (!player->Press(open->GetGameObject())) return false;
        // Escape takes the choice back; the place is picked again.
        Engine::ObjectRef<Engine::GameObject> place(open->GetGameObject());
        forward = [this, place] {
            if (place) player->Press(place.Get());
        };
        player->Photograph("town_map_chosen");
        forward = nullptr;
        if (!PlaythroughPlayer::Pressable("ContinueButton") && place) player->Press(place.Get());
        if (!player->Press("ContinueButton")) return false;
        player->Frames(120);
        return true;
    }
    bool MapWaitsForAPick() const {
        auto* map = Sub<LocationsSubSceneRoot>();
        return map && !map->IsUnlocking() && !GoOnControl() &&
               PlaythroughPlayer::Find("Location0");
    }

    // How the player answers on dates.
    bool aimForMatch = true;
    int datesPlayed = 1;
    int days = 1;
    std::size_t lobbyVisits = 0;
    std::size_t triedControls = 0;
    int tapsOverPanel = 0;
    // The hostess's line is up, its button live, though an open panel keeps it from the focus.
    static bool HostessTalksOverAPanel() {
        for (Engine::UI::Selectable* s : Engine::UI::Selectable::AllSelectables())
            if (s->GetGameObject()->Name() == "FullscreenButton" && s->GetGameObject()->ActiveInHierarchy() &&
                !PlaythroughPlayer::CanPress(s->GetGameObject()))
                return true;
        return false;
    }
    std::function<bool()> AtTheMenu() {
        return [this] {
            return Scene<MainMenuSceneRoot>() && PlaythroughPlayer::Pressable("PlayButton") &&
                   !GoOnControl();
        };
    }

    Engine::Application app;
    Engine::Gamepad* pad = nullptr;
    QOVATest::TempDir folder;
    std::string previousFolder;
    std::unique_ptr<PlaythroughPlayer> player;
};

void WholeGamePlaythroughTest::ProbeEscape(const std::string& screen) {
    // A line of the hostess (or a wait in front) holds the keys: Escape is no way past it.
    if (PlaythroughPlayer::WaitInFront() || GoOnControl() || Top::Instance()->IsChangingScene() ||
        (Top::Instance()->GetInputReader() && Top::Instance()->GetInputReader()->IsClickthroughInputSuppressionActive())) {
        if (pendingProbe.empty()) pendingPlace = LevelsNow().place;
        pendingProbe = screen;
        return;
    }
    pendingProbe.clear();
    triedPlaces.insert(LevelsNow().place);
    const Levels before = LevelsNow();
    auto* creation = Sub<PlayerCreationSceneRoot>();
    escapedFromPage = creation ? creation->CurrentScreen() : nullptr;
    if (before.paused) return;
    Engine::GameObject* wayBack = WayBack();
    const std::string wayBackName = wayBack ? wayBack->Name() : std::string();
    ++escapesTried;
    escapedAway = true;
    player->Back();
    player->Frames(20);
    // Back to another screen: once it has loaded.
    player->Wait([] { return !Top::Instance()->IsChangingScene(); }, 900);
    player->Frames(10);
    const Levels after = LevelsNow();
    const bool opened = after.paused;
    auto withoutTop = before.panels;
    if (!withoutTop.empty()) withoutTop.pop_back();
    const bool panelClosed = !before.panels.empty() && after.panels == withoutTop;
    const bool panelsChanged = after.panels != before.panels && !panelClosed;
    const bool moved = after.place != before.place;
    const int closed = (opened ? 1 : 0) + (panelClosed ? 1 : 0) + (moved && !panelClosed ? 1 : 0) + (panelsChanged && !moved ? 1 : 0);
    const std::string where = "Escape on " + screen + " (" + before.place + ")";
    if (std::getenv("QOVA_PLAYTHROUGH_TRACE"))
        std::printf("ESCAPE %s: pause %d, panel closed %d, moved to %s\n", where.c_str(), opened, panelClosed,
                    after.place.c_str());
    EXPECT_LE(closed, 1) << where << " did more than one thing: pause " << opened << ", panel closed " << panelClosed
                         << ", moved to " << after.place << "; on screen: " << PlaythroughPlayer::Describe();
    if (opened) {
        EXPECT_TRUE(wayBackName.empty()) << where << " opened the pause menu though the screen's " << wayBackName
                                         << " goes back";
        player->Back();
        player->Frames(20);
        const Levels closedAgain = LevelsNow();
        EXPECT_FALSE(closedAgain.paused) << "a second Escape leaves the pause menu opened on " << screen;
        // Play goes on where it was (a game it was about to open may open meanwhile).
        EXPECT_EQ(closedAgain.place.rfind(before.place, 0), 0u)
            << "the pause menu, left, gives back " << before.place << ", not " << closedAgain.place;
        return;
    }
    if (closed == 0) {
        EXPECT_TRUE(wayBackName.empty()) << where << " did nothing though the screen's " << wayBackName << " goes back";
        return;
    }
    // One level back: a scripted part goes on again from where it was; a day at the agency left for
    // the menu starts again with Play.
    if (moved && forward)
        forward();
    else if (moved && dayUnderWay && Scene<MainMenuSceneRoot>())
        player->Press("PlayButton");
}

void WholeGamePlaythroughTest::CreatePlayer(PlayerCreationSceneRoot& creation) {
    const auto& s = creation.Parts();
    // Escape on a page goes back to the one before; Continue comes back to the page it left.
    forward = [this, &creation] {
        for (int i = 0; i < 20 && creation.CurrentScreen() != escapedFromPage; ++i) Next(creation);
    };
    player->Photograph("creation_basic_info");
    if (player->GetHands() == Hands::Gamepad) {
        PRESS("RandomNames");
    } else if (player->GetHands() == Hands::Keyboard) {
        // Continue before any name: the hostess asks for one and the focus goes to the first name.
        NEXT(creation);
        ASSERT_EQ(creation.CurrentScreen(), s.basicInfo);
        EXPECT_EQ(s.basicInfo->LastBelvyKey(), PlayerCreationScreenBasicInfo::NamesNeededKey);
        EXPECT_EQ(Engine::UI::EventSystem::Current()->CurrentSelectedGameObject()->Name(), "FirstNameField");
        // The first name typed, Tab to the last.
        PRESS("FirstNameField");
        player->TypeText("Ada");
        player->PressKey(SDLK_TAB);
        EXPECT_EQ(Engine::UI::EventSystem::Current()->CurrentSelectedGameObject()->Name(), "LastNameField");
        player->Type("Quill");
        EXPECT_EQ(s.basicInfo->FullName(), "Ada Quill");
        // Up from Continue reaches the gender row, the one just above it.
        Engine::UI::Selectable* above = creation.SharedContinueButton()->Button()->FindSelectableOnUp();
        ASSERT_NE(above, nullptr);
        EXPECT_EQ(above->GetGameObject()->GetTransform().Parent()->GetGameObject()->Name(), "BasicInfo");
        EXPECT_NE(above->GetGameObject()->Name().find("Gender"), std::string::npos) << above->GetGameObject()->Name();
    } else {
        PRESS("FirstNameField");
        player->Type("Ada");
        PRESS("LastNameField");
        player->Type("Quill");
    }
    NEXT(creation);
    ASSERT_EQ(creation.CurrentScreen(), s.preferences) << PlaythroughPlayer::Describe();
    player->Photograph("creation_preferences");
    NEXT(creation);
    PRESS("Candidate2");
    player->Photograph("creation_candidate_looks");
    NEXT(creation);
    player->Photograph("creation_questions_intro");
    NEXT(creation);
    player->Photograph("creation_question");
    for (int i = 0; i < 15; ++i) {
        PRESS("Answer1");
        NEXT(creation);
    }
    ASSERT_EQ(creation.CurrentScreen(), s.interests) << PlaythroughPlayer::Describe();
    for (int slot = 1; slot <= 3; ++slot) player->Press("Randomize" + std::to_string(slot));
    player->Photograph("creation_interests");
    NEXT(creation);
    ASSERT_EQ(creation.CurrentScreen(), s.occupation) << PlaythroughPlayer::Describe();
    PRESS("RandomizeOccupation");
    player->Photograph("creation_occupation");
    NEXT(creation);
    player->Photograph("creation_summary");
    NEXT(creation);
    ASSERT_EQ(creation.CurrentScreen(), s.stereotype) << PlaythroughPlayer::Describe();
    ASSERT_TRUE(player->Wait([&] { return s.stereotype->IsRevealed(); }, 600));
    PRESS("Stereotype1");
    player->Photograph("creation_stereotype");
    NEXT(creation);
    ASSERT_EQ(creation.CurrentScreen(), s.idCard) << PlaythroughPlayer::Describe();
    player->Photograph("creation_id_card");
    NEXT(creation);
    ASSERT_EQ(creation.CurrentScreen(), s.welcome) << PlaythroughPlayer::Describe();
    player->Photograph("creation_welcome");
    // The welcome's lines, then Continue closes creation.
    for (int i = 0; i < 6 && creation.GetGameObject()->ActiveInHierarchy(); ++i) {
        if (auto* next = creation.SharedContinueButton(); next && PlaythroughPlayer::Find(next->GetGameObject()->Name()))
            NEXT(creation);
        else
            player->Tap();
        player->Frames(30);
    }
    ASSERT_FALSE(creation.GetGameObject()->ActiveInHierarchy()) << PlaythroughPlayer::Describe();
    forward = nullptr;
}

// The dessert on its plate waits for a line through it and its fruit: the mouse draws one across both;
// the pad's stick (or the keyboard's arrows) turns the circle's marker until it points at the fruit, and
// its south button (or Return) picks it and the opposite end.
// False when no dessert waits for a cut.
bool WholeGamePlaythroughTest::CutTheDessert() {
    DivideTheDessertMiniGame* game = nullptr;
    for (auto* dessert : Engine::SceneManager::FindObjectsOfType<DivideTheDessertMiniGame>(false))
        if (dessert->IsActiveAndEnabled()) game = dessert;
    Engine::GameObject* fruit = game ? game->Fruit() : nullptr;
    Engine::GameObject* dessert = game ? game->ClientDessert() : nullptr;
    if (!fruit || !dessert) return false;
    // A cut drawn waits for its confirmation, which the screen's own button gives.
    if (GoOnControl() || PlaythroughPlayer::Pressable("ConfirmSliceButton")) return false;
    const auto& parts = game->GetParts();
    const Platform::Vector3 c = dessert->GetTransform().Position(), f = fruit->GetTransform().Position();
    float dx = f.x - c.x, dy = f.y - c.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length < 1e-3f) dx = 0, dy = 1;
    else dx /= length, dy /= length;
    if (player->GetHands() == Hands::Mouse) {
        if (!parts.slicerController || !parts.slicerController->CanDraw()) return false;
        Engine::Camera* camera = Engine::Camera::Main();
        if (!camera) return false;
        // The cutter reads the pointer through the main camera, offset to where the game stands.
        const Platform::Vector3 own = parts.slicerController->GetTransform().Position();
        const float reach = 6;
        const auto a = camera->WorldToScreenPoint({c.x - own.x - dx * reach, c.y - own.y - dy * reach, 0});
        const auto b = camera->WorldToScreenPoint({c.x - own.x + dx * reach, c.y - own.y + dy * reach, 0});
        player->Drag(a.x, a.y, b.x, b.y);
        player->Frames(30);
        return true;
    }
    DivideTheDessertCircleSelector* selector = parts.circleSelector;
    if (!selector || !selector->GetGameObject()->ActiveInHierarchy()) return false;
    // The dessert has come to rest on its plate, ready for a cut.
    if (!parts.slicerController || !parts.slicerController->CanDraw()) return false;
    const float target = std::atan2(dy, dx) * 57.29578f;
    for (int turn = 0; turn < 240; ++turn) {
        float diff = std::fmod(target - selector->Angle() + 540.0f, 360.0f) - 180.0f; // -180..180
        if (diff > 90) diff -= 180;
        if (diff < -90) diff += 180; // either end of the line will do
        if (std::fabs(diff) < 3) break;
        // The stick turns the marker against its push; the arrows as they point.
        if (player->GetHands() == Hands::Keyboard)
            player->HoldKeys({diff > 0 ? SDLK_LEFT : SDLK_RIGHT}, std::clamp(static_cast<int>(std::fabs(diff) / 3), 1, 30));
        else
            player->HoldStick(diff > 0 ? -0.35f : 0.35f, 0, 1);
    }
    for (int press = 0; press < 3 && !selector->SecondPointSelected(); ++press) {
        player->Confirm();
        player->Frames(10);
    }
    player->Frames(30);
    return true;
}

// The meal to share waits for its fork to be pulled back: the mouse takes the food (placed through the
// game's own camera) and drags it back and down, then lets go; the keyboard holds the left and down arrows,
// then Return lets go; the pad pulls with its stick and fires with south. The fire button that follows is
// pressed like any other control. False when no food waits for a pull.
bool WholeGamePlaythroughTest::FlingTheFood() {
    FlingFoodMiniGame* game = nullptr;
    for (auto* fling : Engine::SceneManager::FindObjectsOfType<FlingFoodMiniGame>(false))
        if (fling->IsActiveAndEnabled()) game = fling;
    if (!game || game->InputState() != FlingFoodInputState::WaitingForInput) return false;
    Projectile* aim = game->GetProjectile();
    if (player->GetHands() == Hands::Gamepad) {
        // Down and left, about as far as the mouse drags; south lets go while the stick still holds the pull.
        if (!aim || !aim->CanShoot()) return false;
        player->PullStickAndPress(-0.22f, -0.22f, 10);
        player->Frames(10);
        return true;
    }
    auto* food = game->GetParts().flingFoodProjectile;
    auto* follow = game->GetParts().followCamera;
    Engine::Camera* camera = follow ? follow->GetCamera() : nullptr;
    if (!aim || !aim->CanShoot() || !food || !camera) return false;
    if (player->GetHands() == Hands::Keyboard) {
        player->HoldKeys({SDLK_LEFT, SDLK_DOWN}, 40);
        player->Confirm();
        player->Frames(10);
        return true;
    }
    const Platform::Vector3 at = food->GetTransform().Position();
    const auto from = camera->WorldToViewportPoint({at.x, at.y, 0});
    const auto to = camera->WorldToViewportPoint({at.x - 1.5f, at.y - 1.5f, 0});
    const float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
    player->Drag(from.x * w, from.y * h, to.x * w, to.y * h);
    player->Frames(10);
    return true;
}

// The open menu card: the key or pad player reads the candidate's wishes and moves to the dish that suits
// them when aiming for a match, else to one that does not (a Submit where the focus rests would order the top
// row unread). False when no card waits for an order.
bool WholeGamePlaythroughTest::OrderFromTheMenu() {
    if (player->GetHands() == Hands::Mouse) return false;
    for (auto* menu : Engine::SceneManager::FindObjectsOfType<MenuMiniGame>(false)) {
        if (!menu->IsActiveAndEnabled() || !menu->IsOpen() || menu->HasEnded()) continue;
        const auto wanted = aimForMatch ? Model::MenuMiniGameResult::Success : Model::MenuMiniGameResult::Fail;
        for (MenuOption* row : menu->Options())
            if (row->FoodButton() && menu->Grade(row->Food()) == wanted &&
                PlaythroughPlayer::CanPress(row->FoodButton()->GetGameObject()))
                return player->Press(row->FoodButton()->GetGameObject());
    }
    return false;
}

// The dilemmas that ask for one answer among a few (the dessert, the film, the tip): the key or pad player,
// who read the clues, moves to the right one when aiming for a match, else to a wrong one, and confirms it
// where the game asks. False when no such game waits for an answer.
bool WholeGamePlaythroughTest::AnswerTheChoiceGame() {
    if (player->GetHands() == Hands::Mouse) return false;
    const auto pick = [&](const std::vector<UIButton*>& buttons, const std::function<bool(UIButton*)>& right) {
        UIButton* chosen = nullptr;
        for (UIButton* button : buttons)
            if (button && PlaythroughPlayer::CanPress(button->GetGameObject()) && right(button) == aimForMatch) {
                chosen = button;
                break;
            }
        return chosen;
    };
    const auto press = [&](UIButton* button) { return player->Press(button->GetGameObject()); };
    // The answer taken waits for the game's confirmation, pressed once it is offered.
    const auto confirm = [&](UIButton* button) {
        if (button && PlaythroughPlayer::CanPress(button->GetGameObject())) return press(button);
        player->Frames(10);
        return true;
    };
    for (auto* trolley : Engine::SceneManager::FindObjectsOfType<DessertTrolleyMiniGame>(false)) {
        if (!trolley->IsActiveAndEnabled()) continue;
        UIButton* answer = pick(trolley->GetParts().buttons, [&](UIButton* b) { return b == trolley->CorrectButton(); });
        if (!answer) return false;
        return trolley->SelectedButton() != answer ? press(answer) : confirm(trolley->GetParts().confirmButton);
    }
    for (auto* movies : Engine::SceneManager::FindObjectsOfType<ChooseAMovieMiniGame>(false)) {
        if (!movies->IsActiveAndEnabled()) continue;
        UIButton* answer = pick(movies->GetParts().movieButtons,
                                [&](UIButton* b) { return b->Label() && b->Label()->Text() == movies->CorrectMovie(); });
        if (!answer) return false;
        const bool chosen = answer->Label() && movies->SelectedMovie() == answer->Label()->Text();
        return chosen ? confirm(movies->GetParts().confirmButton) : press(answer);
    }
    for (auto* tip : Engine::SceneManager::FindObjectsOfType<TipTheWaiterMiniGame>(false)) {
        if (!tip->IsActiveAndEnabled()) continue;
        const auto& buttons = tip->GetParts().choiceButtons;
        UIButton* answer = pick(buttons, [&](UIButton* b) {
            const auto at = static_cast<std::size_t>(std::find(buttons.begin(), buttons.end(), b) - buttons.begin());
            return at < tip->Choices().size() && TipTheWaiterMiniGame::AreEqual(tip->Choices()[at], tip->CorrectTipAmount());
        });
        return answer && press(answer);
    }
    return false;
}

// From the main menu: the shop (its coins shown while the player spends) closed again, then the
// player's card, left by its Back.
void WholeGamePlaythroughTest::VisitTheShopAndTheCard() {
    const auto inTheShop = [] { return PlaythroughPlayer::Pressable("Close") != nullptr && !Top::Instance()->IsChangingScene(); };
    PRESS("ShopButton");
    ASSERT_TRUE(Until(inTheShop)) << PlaythroughPlayer::Describe();
    player->Frames(30);
    player->Photograph("shop_welcome");
    HearTheHostessOut();
    ASSERT_EQ(GoOnControl(), nullptr) << PlaythroughPlayer::Describe();
    ReopenAfterEscapeBy("ShopButton", inTheShop);
    player->Photograph("shop");
    forward = nullptr;
    PRESS("Close");
    ASSERT_TRUE(Until(AtTheMenu())) << PlaythroughPlayer::Describe();

    PlayerCreationSceneRoot* card = nullptr;
    const auto onTheCard = [&] {
        card = Sub<PlayerCreationSceneRoot>();
        return card && card->GetGameObject()->ActiveInHierarchy() && card->SharedBackButton() &&
               PlaythroughPlayer::CanPress(card->SharedBackButton()->GetGameObject());
    };
    PRESS("IDCardButton");
    ASSERT_TRUE(Until(onTheCard)) << PlaythroughPlayer::Describe();
    player->Frames(30);
    HearTheHostessOut();
    ReopenAfterEscapeBy("IDCardButton", onTheCard);
    player->Photograph("player_card");
    forward = nullptr;
    ASSERT_TRUE(onTheCard()) << PlaythroughPlayer::Describe();
    PRESS(card->SharedBackButton()->GetGameObject());
    ASSERT_TRUE(Until(AtTheMenu())) << PlaythroughPlayer::Describe();
}

// From the main menu's mailbox: the first letter opened, read, closed, and back to the menu.
void WholeGamePlaythroughTest::OpenALetter() {
    const auto& state = Model::GameState::Current();
    ASSERT_FALSE(state->Letters.empty()) << "the match wrote no letter";
    const auto letter = state->Letters.front();
    ASSERT_FALSE(letter->Read);
    // An hour has passed when the player looks: the couple's letter is due.
    letter->LetterSendDateTime = Model::ProgressionClock::UtcNow();
    PRESS("LettersButton");
    const auto inTheMailbox = [this] { return Sub<LettersSceneRoot>() && PlaythroughPlayer::Pressable("LetterButton"); };
    ASSERT_TRUE(Until(inTheMailbox)) << PlaythroughPlayer::Describe();
    player->Frames(30);
    ReopenAfterEscapeBy("LettersButton", inTheMailbox);
    player->Photograph("letters");
    // The hostess's first word on the mailbox.
    HearTheHostessOut();
    ASSERT_EQ(GoOnControl(), nullptr) << PlaythroughPlayer::Describe();
    ProbePending();
    // Escape closes the open letter; pressed again it opens.
    forward = [this] {
        player->Press(PlaythroughPlayer::Pressable("LetterButton"));
        player->Frames(60);
    };
    PRESS(PlaythroughPlayer::Pressable("LetterButton"));
    player->Frames(60);
    player->Photograph("letter");
    // The letter unfolds and shows what it brings; a tap hurries each step on.
    const std::int32_t pearlsBefore = state->Player.Pearls();
    for (int i = 0; i < 20 && !PlaythroughPlayer::Pressable("LetterCloseButton"); ++i) {
        if (auto* hurry = PlaythroughPlayer::Pressable("LetterFullscreenButton"))
            PRESS(hurry);
        else if (auto* tap = GoOnControl())
            PRESS(tap);
        else if (HostessTalksOverAPanel())
            player->Tap();
        player->Frames(30);
    }
    ASSERT_NE(PlaythroughPlayer::Pressable("LetterCloseButton"), nullptr) << PlaythroughPlayer::Describe();
    // Escape on the read letter closes it, as its close button would.
    forward = nullptr;
    player->Photograph("letter_read");
    EXPECT_GE(state->Player.Pearls(), pearlsBefore);
    EXPECT_TRUE(letter->Read) << "the opened letter is marked read";
    if (PlaythroughPlayer::Pressable("LetterCloseButton")) {
        PRESS("LetterCloseButton");
    }
    PRESS("CloseButton");
    ASSERT_TRUE(Until(AtTheMenu())) << PlaythroughPlayer::Describe();
}

// Plays on at the agency and on dates, answering as `aimForMatch` says, until `done` holds. Returns the
// number of dates played.
int WholeGamePlaythroughTest::PlayUntil(const std::function<bool()>& done) {
    dayUnderWay = true;
    struct Ended {
        bool& flag;
        ~Ended() { flag = false; }
    } ended{dayUnderWay};
    int dates = 0;
    int hotseatTries = 0;
    bool inDate = false;
    for (int step = 0; step < 1500; ++step) {
        escapedAway = false;
        if (done()) return dates;
        if (HasFatalFailure()) return dates;
        if (std::getenv("QOVA_PLAYTHROUGH_TRACE")) std::printf("STEP %d: %s\n", step, PlaythroughPlayer::Describe().c_str());
        // A player waits for the screen to finish loading before pressing anything.
        if (Top::Instance()->IsChangingScene()) {
            player->Frames(10);
            continue;
        }
        const bool dating = Scene<DateSceneRoot>() != nullptr;
        if (dating && !inDate) ++dates;
        inDate = dating;
        player->Frames(30);
        player->PhotographOnceSettled();
        ProbePending();
        // An Escape tried on a new screen took play one level back: look again.
        if (escapedAway) continue;
        if (auto* tap = GoOnControl()) {
            PRESS_OR_STOP(tap);
            continue;
        }
        // The hostess talks over an open panel: a tap anywhere moves her on.
        if (HostessTalksOverAPanel() && ++tapsOverPanel <= 3) {
            player->Tap();
            continue;
        }
        tapsOverPanel = 0;
        if (MapWaitsForAPick()) {
            if (!PickAPlace()) return dates;
            continue;
        }
        if (Scene<MainMenuSceneRoot>()) {
            // Back at the menu: another day at the agency.
            if (auto* play = PlaythroughPlayer::Pressable("PlayButton")) {
                // The hostess may have finished while the player looked: home is where play was going.
                if (done()) return dates;
                ++days;
                PRESS_OR_STOP(play);
                continue;
            }
            // A level-up's screens over the menu (its upgrade chooser) are played like any screen.
            if (!Sub<LevelUpSubSceneRoot>()) continue;
        }
        if (auto* lobby = Sub<LobbySubSceneRoot>()) {
            if (lobby->SelectedSlot() < 0) {
                // Each visit to the lobby takes the next client waiting there.
                std::vector<Engine::GameObject*> clients;
                for (Engine::GameObject* control : PlaythroughPlayer::Controls())
                    if (control->Name().rfind("ClientButton", 0) == 0) clients.push_back(control);
                if (!clients.empty()) PRESS_OR_STOP(clients[lobbyVisits++ % clients.size()]);
            } else if (auto* next = PlaythroughPlayer::Pressable(lobby->GetParts().continueButton->GetGameObject()->Name())) {
                PRESS_OR_STOP(next);
            }
            continue;
        }
        if (auto* seat = Sub<HotseatSubSceneRoot>()) {
            // The client's lines go by with a tap.
            if (auto* line = PlaythroughPlayer::Pressable("ContinueButton")) {
                PRESS_OR_STOP(line);
                continue;
            }
            if (auto* date = PlaythroughPlayer::Pressable("Forward")) {
                hotseatTries = 0;
                PRESS_OR_STOP(date);
                continue;
            }
            // No date is offered after a bad one with this candidate: the next on the list, once round.
            if (seat->IsComparing()) {
                auto* next = PlaythroughPlayer::Pressable("Next");
                if (next && hotseatTries++ < static_cast<int>(seat->ComparisonList().size())) {
                    PRESS_OR_STOP(next);
                } else if (auto* book = PlaythroughPlayer::Pressable("BlackBookBack")) {
                    PRESS_OR_STOP(book);
                }
                continue;
            }
            // In the black book: the candidate the hostess points at, else the first; after a full
            // round without a date, back for another client.
            Engine::GameObject* pick = nullptr;
            if (hotseatTries == 0)
                for (auto* button : seat->GetParts().blackBook->GetParts().candidateButtons)
                    if (button && button->GetParts().button && PlaythroughPlayer::CanPress(button->GetParts().button->GetGameObject()) &&
                        (!pick || button->Character() == seat->PerfectCandidateForFirstClient()))
                        pick = button->GetParts().button->GetGameObject();
            if (pick) {
                PRESS_OR_STOP(pick);
            } else if (auto* back = PlaythroughPlayer::Pressable("Back")) {
                hotseatTries = 0;
                PRESS_OR_STOP(back);
            }
            continue;
        }
        if (Sub<HotseatDateConfirmSubSceneRoot>()) {
            if (auto* confirm = PlaythroughPlayer::Pressable("Confirm")) PRESS_OR_STOP(confirm);
            continue;
        }
        if (auto* draw = Sub<DateEnvelopeMiniGameSubScene>()) {
            DateEnvelopeMiniGame* game = draw->MiniGame();
            using Phase = DateEnvelopeMiniGame::Phase;
            if (PlaythroughPlayer::CanPress(game->GetParts().continueButton->GetGameObject())) {
                player->Photograph("venue");
                PRESS_OR_STOP(game->GetParts().continueButton->GetGameObject());
            } else if (game->CurrentPhase() == Phase::WaitingForStart) {
                player->Photograph("envelopes");
                player->Tap();
            } else if (game->CurrentPhase() == Phase::Picking) {
                player->Photograph("envelopes_shuffled");
                // On the first date the hostess's hand points at the British restaurant's envelope.
                Envelope* pick = nullptr;
                for (auto& ref : game->Envelopes())
                    if (auto* envelope = ref.Get();
                        envelope && envelope->Button() && PlaythroughPlayer::CanPress(envelope->Button()->GetGameObject()))
                        if (!pick || envelope->DateVenue() == Model::DateVenue::British) pick = envelope;
                if (pick) PRESS_OR_STOP(pick->Button()->GetGameObject());
            }
            continue;
        }
        if (auto* restaurant = Sub<RestaurantSubSceneRoot>(); restaurant && restaurant->ChoiceBubble() &&
                                                                restaurant->ChoiceBubble()->GetGameObject()->ActiveInHierarchy()) {
            // The player answers for the client: kindly when aiming for a match, badly otherwise.
            std::vector<Engine::GameObject*> options;
            for (int i = 0; i < 4; ++i)
                if (UIButton* option = restaurant->ChoiceBubble()->GetButtonForIndex(i))
                    if (PlaythroughPlayer::CanPress(option->GetGameObject()))
                        options.push_back(option->GetGameObject());
            if (!options.empty()) {
                player->Photograph("restaurant_choice");
                PRESS_OR_STOP(aimForMatch ? options.front() : options.back());
                continue;
            }
        }
        if (auto* taxi = Sub<TaxiHomeSubSceneRoot>(); taxi && taxi->ChoiceBubble() &&
                                                       taxi->ChoiceBubble()->GetGameObject()->ActiveInHierarchy()) {
            // The ride home: propose when aiming for a match, else the last, coldest answer; a
            // confirmation is always confirmed (its last option only goes back).
            std::vector<Engine::GameObject*> options;
            for (int i = 0; i < 3; ++i)
                if (UIButton* option = taxi->Option(i))
                    if (PlaythroughPlayer::CanPress(option->GetGameObject())) options.push_back(option->GetGameObject());
            if (!options.empty()) {
                player->Photograph("taxi_home_options");
                const bool confirming = taxi->CurrentStage() == TaxiHomeSubSceneRoot::Stage::Confirm;
                PRESS_OR_STOP(aimForMatch || confirming ? options.front() : options.back());
                continue;
            }
        }
        // Anything else that only waits for the player to go on.
        if (auto* next = PlaythroughPlayer::Pressable("Continue")) {
            PRESS_OR_STOP(next);
            continue;
        }
        if (auto* next = PlaythroughPlayer::Pressable("ContinueButton")) {
            PRESS_OR_STOP(next);
            continue;
        }
        if (CutTheDessert()) continue;
        if (FlingTheFood()) continue;
        if (OrderFromTheMenu()) continue;
        if (AnswerTheChoiceGame()) continue;
        // A mini-game or a screen this player has no plan for: it tries what the screen offers in turn
        // (leaving the menus, hints and ways out alone), else taps.
        player->PhotographOnceSettled();
        if (escapedAway) continue;
        std::vector<Engine::GameObject*> offered;
        for (Engine::GameObject* control : PlaythroughPlayer::Controls()) {
            const std::string& name = control->Name();
            // The root's overlays (phone, pause menu) are no part of the screen's own play.
            bool aside = false;
            for (Engine::Transform* t = &control->GetTransform(); t; t = t->Parent())
                aside = aside || t->GetGameObject()->Name() == "Overlays";
            for (const char* skip : {"PhoneButton", "HelpButton", "ListButton", "Back", "Cancel", "Close", "Hint", "Cheat",
                                     "Skip", "Eject", "Pause"})
                aside = aside || name.find(skip) != std::string::npos;
            if (!aside) offered.push_back(control);
        }
        // After a run of presses that changed nothing, a stroke across the screen, for the games played
        // by dragging.
        if (++triedControls % 12 == 0 && player->GetHands() == Hands::Mouse)
            player->Sweep();
        else if (!offered.empty())
            PRESS_OR_STOP(offered[triedControls % offered.size()]);
        else
            player->Tap();
    }
    QOVATest::Screen::ShotUnchecked(std::string("playthrough_stuck_") + QOVATest::HandsName(GetParam()));
    ADD_FAILURE() << "play never got there; on screen: " << PlaythroughPlayer::Describe();
    return dates;
}

// The second day's client matched too, then on the third day a third client picked in the lobby, whose
// date is played badly to a failure and back to the hot seat.
void WholeGamePlaythroughTest::PlayOnToAThirdClientsFailedDate(const std::shared_ptr<Model::Character>& firstClient) {
    // The second day: clients are waiting in the lobby; the player takes the next one through the hot seat
    // and the venue draw to a date with a new candidate, matched too.
    std::shared_ptr<Model::Character> secondClient;
    ++days;
    PRESS("PlayButton");
    // A couple that only agrees to see each other again takes the client on to more evenings, until one ends
    // in a match.
    EXPECT_GE(PlayUntil([&] {
                  if (!secondClient && Scene<DateSceneRoot>()) secondClient = Model::GameState::Current()->Client();
                  return AtTheMenu()();
              }),
              1);
    if (HasFatalFailure()) return;
    ASSERT_NE(secondClient, nullptr);
    EXPECT_NE(secondClient, firstClient);
    bool secondMatched = false;
    for (const auto& letter : Model::GameState::Current()->Letters)
        if (auto couple = std::dynamic_pointer_cast<Model::LetterMatchedCouple>(letter);
            couple && couple->MatchedCouple && couple->MatchedCouple->Client)
            secondMatched = secondMatched || couple->MatchedCouple->Client->ID() == secondClient->ID();
    EXPECT_TRUE(secondMatched) << "the second client was not matched";
    player->Photograph("main_menu_after_second_match");

    // The third day: a third client, picked in the lobby from those not seen yet, dates badly all evening.
    const auto inTheLobby = [&] {
        return Sub<LobbySubSceneRoot>() && !Top::Instance()->IsChangingScene() &&
               PlaythroughPlayer::PressableStartingWith("ClientButton");
    };
    ++days;
    PRESS("PlayButton");
    ASSERT_TRUE(Until(inTheLobby)) << PlaythroughPlayer::Describe();
    player->Frames(30);
    Engine::GameObject* newClient = nullptr;
    const auto waiting = Model::GameState::Current()->LobbyList();
    for (std::size_t i = 0; i < waiting.size() && !newClient; ++i)
        if (waiting[i] != firstClient && waiting[i] != secondClient)
            newClient = PlaythroughPlayer::Pressable("ClientButton" + std::to_string(i + 1));
    ASSERT_NE(newClient, nullptr) << "no third client waits; on screen: " << PlaythroughPlayer::Describe();
    PRESS(newClient);
    aimForMatch = false;
    bool dated = false;
    std::shared_ptr<Model::Character> thirdClient;
    const auto backAtTheAgency = [&] {
        if (Scene<DateSceneRoot>()) {
            dated = true;
            if (!thirdClient) thirdClient = Model::GameState::Current()->Client();
        }
        return dated && Scene<DatingAgencySceneRoot>() && !Top::Instance()->IsChangingScene();
    };
    EXPECT_EQ(PlayUntil(backAtTheAgency), 1);
    if (HasFatalFailure()) return;
    ASSERT_NE(thirdClient, nullptr);
    EXPECT_NE(thirdClient, firstClient);
    EXPECT_NE(thirdClient, secondClient);
    EXPECT_GE(days, 3);
    // The date failed: no match, and the client is still the agency's, back at the hot seat.
    const auto& afterFailure = Model::GameState::Current();
    bool failed = false;
    for (const auto& [candidateID, history] : afterFailure->ClientDatingHistory->Candidates)
        for (const auto& date : history->Dates) failed = failed || date.Outcome < Model::DateOutcome::Unknown;
    EXPECT_TRUE(failed) << "the badly played date did not fail";
    EXPECT_NE(afterFailure->GetCharacterByID(thirdClient->ID()), nullptr) << "a failed date keeps the client";
    ASSERT_TRUE(Until([&] { return Sub<HotseatSubSceneRoot>() != nullptr && !Top::Instance()->IsChangingScene(); }));
    player->Frames(60);
    player->Photograph("hotseat_after_failed_date");

}

TEST_P(WholeGamePlaythroughTest, FromTheTitleThroughDaysOfTheAgencyAndBack) {
    ResetPeakMemory();
    TitleSceneRoot* title = Boot();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(player->Wait([&] { return title->IsAnimationDone(); }, 600));
    player->Photograph("title");
    ASSERT_TRUE(player->Press(title->GetComponent<TitleScreenAnimationController>()->Buttons()[0]->GetGameObject()));
    ASSERT_TRUE(player->Wait([&] { return Scene<MainMenuSceneRoot>() != nullptr; }, 900)) << PlaythroughPlayer::Describe();
    player->Frames(60);
    player->Photograph("intro");
    // The hostess's introduction, tapped through, then player creation.
    PlayerCreationSceneRoot* creation = nullptr;
    ASSERT_TRUE(Until([&] { return (creation = Sub<PlayerCreationSceneRoot>()) && creation->CurrentScreen(); }));
    CreatePlayer(*creation);
    if (HasFatalFailure()) return;
    // The first level-up: the hostess's line, then the town map to choose the first place.
    ASSERT_TRUE(Until([&] { return Sub<LocationsSubSceneRoot>() != nullptr; })) ;
    auto* menu = Scene<MainMenuSceneRoot>();
    ASSERT_NE(menu, nullptr);
    const auto placesBeforeLevelUp = Model::GameState::Current()->Progression.StereotypesUnlocked.size();
    PickPlacesUntil([&] { return menu->GetParts().mainUI->ActiveInHierarchy() && PlaythroughPlayer::Find("PlayButton"); });
    if (HasFatalFailure()) return;
    // The level-up's reward: the part of town picked on the map is open.
    EXPECT_GT(Model::GameState::Current()->Progression.StereotypesUnlocked.size(), placesBeforeLevelUp);
    player->Frames(30);
    player->Photograph("main_menu");
    ASSERT_TRUE(Until([&] { return !GoOnControl(); }));
    // The first day: the only client, matched on the first date, and play comes back to the menu.
    std::shared_ptr<Model::Character> firstClient;
    PRESS("PlayButton");
    EXPECT_EQ(PlayUntil([&] {
                  if (!firstClient && Scene<DateSceneRoot>()) firstClient = Model::GameState::Current()->Client();
                  return AtTheMenu()();
              }),
              1);
    if (HasFatalFailure()) return;
    ASSERT_NE(firstClient, nullptr);
    player->Photograph("main_menu_after_match");

    // The matched couple's letter, opened from the mailbox.
    OpenALetter();
    if (HasFatalFailure()) return;
    VisitTheShopAndTheCard();
    if (HasFatalFailure()) return;

    PlayOnToAThirdClientsFailedDate(firstClient);
    if (HasFatalFailure()) return;

    // Quit and start again over the same data folder: the title offers to continue, and the game it loads
    // is the one the game last saved.
    const std::string slot = Top::Instance()->LoadedFilename();
    ASSERT_FALSE(slot.empty());
    const std::string saved = ReadFile(Model::SaveHelper::GetFullPath(slot, Model::SaveHelper::SlotExtension));
    ASSERT_FALSE(saved.empty());
    Restart();
    if (HasFatalFailure()) return;
    title = Boot();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(player->Wait([&] { return title->IsAnimationDone(); }, 600));
    player->Photograph("title_continue");
    const Model::GameState* atTitle = Model::GameState::Current().get();
    PRESS(title->GetComponent<TitleScreenAnimationController>()->Buttons()[0]->GetGameObject());
    // The game as loaded, before the menu shows its first hostess line (which marks a tutorial seen).
    ASSERT_TRUE(player->Wait([&] { return Model::GameState::Current() && Model::GameState::Current().get() != atTitle; }, 600));
    ASSERT_TRUE(Model::SaveHelper::SaveGame("playthrough_reloaded", *Model::SaveHelper::MakeSaveData(), false));
    ASSERT_TRUE(Until([&] {
        return (Scene<MainMenuSceneRoot>() && PlaythroughPlayer::Pressable("PlayButton") && !GoOnControl()) ||
               Scene<DatingAgencySceneRoot>();
    }));
    player->Photograph("reloaded");
    const std::string reloaded =
        ReadFile(Model::SaveHelper::GetFullPath("playthrough_reloaded", Model::SaveHelper::SlotExtension));
    // Only the moment of saving may differ.
    EXPECT_TRUE(WithoutSaveTime(reloaded) == WithoutSaveTime(saved)) << FirstDifference(saved, reloaded);

    if (GetParam() == Hands::Keyboard) {
        std::printf("Escape was tried on %d screens of the keyboard playthrough\n", escapesTried);
        if (!pendingProbe.empty()) missedPlaces.insert(pendingPlace);
        for (const std::string& place : missedPlaces)
            EXPECT_TRUE(triedPlaces.count(place)) << "Escape was never tried on " << place;
    }

    // The most memory the whole playthrough held at once; the sanitizers' shadow memory is theirs, not the game's.
    const long peak = PeakMemoryKiB();
    ASSERT_GT(peak, 0) << "no peak memory to read";
    std::printf("Peak memory of the %s playthrough: %.1f MB\n", QOVATest::HandsName(GetParam()), peak / 1024.0);
    RecordProperty("peak_memory_kib", std::to_string(peak));
#if !QOVATEST_UNDER_ASAN
    EXPECT_LT(peak, 300L * 1024) << "the playthrough's peak memory";
#endif
}

INSTANTIATE_TEST_SUITE_P(Hands, WholeGamePlaythroughTest,
                         ::testing::Values(Hands::Mouse, Hands::Keyboard, Hands::Gamepad),
                         [](const ::testing::TestParamInfo<Hands>& info) {
                             std::string name = QOVATest::HandsName(info.param);
                             name[0] = static_cast<char>(name[0] - 'a' + 'A');
                             return name;
                         });

} // namespace WholeGamePlaythroughTests
