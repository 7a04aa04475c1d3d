/*
 * Boots the game through its boot scene over a temporary data folder and checks what the root
 * carries from screen to screen: the money counters, the phone button with its pause menu, and the
 * cursor. Settings, preferences and the command line are global, so the fixture resets them around
 * each test. Stored settings and switches have to be in place before Boot, because start-up reads
 * them. Boot ends at the title, ToMainMenu goes on from there, and input is fed in a frame at a
 * time. The table of screen modes needs no running game: it calls the root's static function with
 * a display that only records.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/input/Cursor.h"
#include "engine/input/Mouse.h"
#include "input/CursorController.h"
#include "input/InputManager.h"
#include "input/SimulateTouchOnlyInput.h"
#include "model/state/GameSettings.h"
#include "model/state/GameState.h"
#include "model/state/SaveHelper.h"
#include "model/text/GameText.h"
#include "platform/CommandLine.h"
#include "platform/ContentIndex.h"
#include "platform/DataFolder.h"
#include "platform/MainQueue.h"
#include "platform/PreferenceStore.h"
#include "shell/PlaceholderSceneRoot.h"
#include "shell/PlayableSceneData.h"
#include "shell/ShellScenes.h"
#include "shell/Top.h"
#include "shell/achievements/ExtraCoinAnimation.h"
#include "shell/achievements/ExtraPearlAnimation.h"
#include "support/LogCapture.h"
#include "engine/render/Sprites.h"
#include "ui/UICoinsDisplay.h"
#include "ui/UIFader.h"
#include "ui/UIFullscreenButtonDisplay.h"
#include "ui/UIPearlsDisplay.h"

using QOVA::Top;
using QOVA::Model::GameSettings;
using QOVA::Model::GameState;

namespace RootOverlaysTests {

// Every screenshot of these tests goes here.
void Photograph(Engine::Application& app, const std::string& name) {
    const std::string folder = std::string(QOVA_TEST_TMP) + "/screenshots";
    std::filesystem::create_directories(folder);
    // The request alone takes no picture; the frame below does. The callback writes to this local,
    // so that frame has to run before the function returns.
    bool saved = false;
    app.RequestScreenshot(folder + "/" + name, [&](bool ok) { saved = ok; });
    app.RunFrame();
    EXPECT_TRUE(saved);
}

// The game booted the way it starts, over a fresh data folder, up to a screen past the title.
class RootOverlaysTest : public EngineTest::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        ASSERT_TRUE(ReopenAtDefaultSize());
        pad = Engine::InputSystem::AddDevice<Engine::Gamepad>();
        // Read before the path changes, so that TearDown can put it back.
        _previousFolder = Platform::DataFolder::PersistentPath();
        Platform::DataFolder::SetPersistentPath(_folder.Path());
        // The preferences in memory came from the old folder, so they are read again once the path
        // has moved.
        Platform::PreferenceStore::Reload();
        GameSettings::SetCurrent(std::make_shared<GameSettings>());
        // Leaves only the program name, so no switch set by an earlier test reaches start-up.
        Platform::CommandLine::Set(std::vector<std::string>{"qova"});
    }
    void TearDown() override {
        // The game is taken down while the data path still points to the temporary folder. Only
        // after that does the path go back, with the preferences reloaded behind it.
        InputFixture::TearDown();
        Platform::CommandLine::Set(std::vector<std::string>{"qova"});
        // A static flag that a start-up switch or a test may have turned on; left on, it would
        // carry over into the next test.
        QOVA::SimulateTouchOnlyInput::Enabled = false;
        Platform::DataFolder::SetPersistentPath(_previousFolder);
        Platform::PreferenceStore::Reload();
        GameSettings::SetCurrent(std::make_shared<GameSettings>());
        QOVA::Model::GameText::Reset();
    }
    // Up to the title's screen set, with the data ready.
    Top* Boot() {
        Platform::ContentIndex::Rescan();
        // Work queued by an earlier test must not run inside this boot. The scenes are registered
        // next, because the load below asks for one by name.
        Platform::MainQueue::Clear();
        QOVA::ShellScenes::Register();
        Engine::SceneManager::LoadSceneAsync(QOVA::ShellScenes::BootScene);
        // The title counts as reached only when four things hold in the same frame: a root exists,
        // it is not changing scene, the scene has its own root, and a game is current. If that
        // does not come in time the caller gets null, which its ASSERT catches.
        bool reached = app.RunUntil(
            [&] {
                auto* top = Top::Instance();
                return top && !top->IsChangingScene() && top->GetSceneRoot() && GameState::Current();
            },
            400);
        return reached ? Top::Instance() : nullptr;
    }
    // On to the main menu, which shows the phone button and the coins as it opens.
    bool ToMainMenu(Top* top) {
        top->ChangeScene(QOVA::PlayableSceneData::Find(QOVA::ShellScenes::MainMenuSet));
        // The end of the change is not enough, since the title's root must not be taken for the
        // menu's, so the screen name is compared too. The cast gives null for another kind of
        // root, and the wait then goes on.
        bool reached = app.RunUntil(
            [&] {
                auto* root = dynamic_cast<QOVA::PlaceholderSceneRoot*>(top->GetSceneRoot());
                return !top->IsChangingScene() && root && root->ScreenName() == QOVA::ShellScenes::MainMenuScene;
            },
            400);
        if (reached) top->ShowPhoneAndCoins();
        app.RunFrames(2);
        return reached;
    }
    // Press and release each get a frame, so an action bound to the control sees one full press
    // per call.
    void Tap(Engine::InputControl& c) {
        Engine::InputSystem::Press(c);
        app.RunFrame();
        Engine::InputSystem::Release(c);
        app.RunFrame();
    }

    Engine::Gamepad* pad = nullptr;
    // A member, so the folder lasts through SetUp, the test and TearDown; each test has its own
    // fixture and so its own folder.
    QOVATest::TempDir _folder;
    std::string _previousFolder;
};

TEST_F(RootOverlaysTest, TheBootedRootOwnsItsOverlaysAndThePauseMenuOpensPastTheTitle) {
    Top* top = Boot();
    ASSERT_NE(top, nullptr);
    ASSERT_NE(top->Fader(), nullptr);
    ASSERT_NE(top->CoinsDisplay(), nullptr);
    ASSERT_NE(top->PearlsDisplay(), nullptr);
    ASSERT_NE(top->PhoneButton(), nullptr);
    for (Engine::GameObject* overlay : {top->Fader()->GetGameObject(), top->CoinsDisplay(), top->PearlsDisplay(),
                                        top->PhoneButton()}) {
        // Climbs to the topmost parent instead of checking the direct one, because an overlay may
        // sit under a canvas. Whatever lies between, the climb has to end at the root's object.
        Engine::Transform* at = &overlay->GetTransform();
        while (at->Parent()) at = at->Parent();
        EXPECT_EQ(at->GetGameObject(), top->GetGameObject()) << overlay->Name() << " lives under the root";
    }
    EXPECT_FALSE(top->PhoneButton()->ActiveSelf()) << "hidden until a screen shows it";

    ASSERT_TRUE(ToMainMenu(top));
    EXPECT_TRUE(top->PhoneButton()->ActiveInHierarchy());
    EXPECT_TRUE(top->CoinsDisplay()->ActiveInHierarchy());
    Photograph(app, "root_overlays_main_menu.png");

    // The pause action, from the pad, opens the menu on this screen; again closes it.
    Tap(pad->StartButton());
    EXPECT_TRUE(top->IsPauseMenuOpen());
    Tap(pad->StartButton());
    EXPECT_FALSE(top->IsPauseMenuOpen());
    // So does a click on the phone button.
    // The screens bring their own event system; the placeholder menu has none.
    auto* events = Engine::UI::EventSystem::Current();
    if (!events) events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    // The event system may have been made just now, so it gets a frame before the click.
    app.RunFrame();
    events->Click(Engine::UI::RectTransform::Of(top->PhoneButton())->ScreenRect().Center());
    app.RunFrame();
    EXPECT_TRUE(top->IsPauseMenuOpen());
    // Closes the menu the click opened; otherwise the last check would start from an open menu and
    // show nothing about the hidden button.
    Tap(pad->StartButton());
    // Without the phone button (a screen that hides it) the pause action does nothing.
    top->HidePhoneAndCoins();
    Tap(pad->StartButton());
    EXPECT_FALSE(top->IsPauseMenuOpen());
}

TEST_F(RootOverlaysTest, TheCountersShowThePlayersMoneyAndRewardFlightsLandOnThem) {
    Top* top = Boot();
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(ToMainMenu(top));
    // Each counter is a component on the object the root hands out, so it has to be fetched before
    // its text or picture can be read.
    auto* coins = top->CoinsDisplay()->GetComponent<QOVA::UICoinsDisplay>();
    auto* pearls = top->PearlsDisplay()->GetComponent<QOVA::UIPearlsDisplay>();
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(pearls, nullptr);
    auto& player = GameState::Current()->Player;
    player.SetCoins(250);
    player.SetPearls(12);
    // The texts are read only after some frames, as the counters need not follow within the call
    // that sets the money.
    app.RunFrames(45);
    EXPECT_EQ(coins->CoinText()->Text(), "250");
    EXPECT_EQ(pearls->PearlText()->Text(), "12");
    // The pack's coin and pearl, the shops' pictures of the money.
    EXPECT_EQ(coins->CoinImage()->sprite, Engine::Sprites::Find("GameIcons", "ShopCoin"));
    EXPECT_EQ(pearls->PearlImage()->sprite, Engine::Sprites::Find("GameIcons", "ShopPearl"));
    // Two null sprites would count as equal in the checks above, so this makes sure that both
    // pictures were really found.
    EXPECT_TRUE(coins->CoinImage()->sprite && pearls->PearlImage()->sprite);

    // The pearls wait off screen until a screen asks for them.
    auto* pearlRect = Engine::UI::RectTransform::Of(top->PearlsDisplay());
    // A right edge below 1 puts the whole rectangle off the left side. After Show, a left edge
    // above 0 means that it has come in completely from there.
    EXPECT_LT(pearlRect->ScreenRect().xMax(), 1.0f);
    pearls->Show();
    app.RunFrames(40);
    EXPECT_GT(pearlRect->ScreenRect().xMin(), 0.0f);

    // A flight of coins from the middle of the screen ends on the coin counter and pays there.
    auto* canvasObject = top->CoinsDisplay()->GetTransform().Parent()->GetGameObject();
    auto* flight = QOVA::ExtraCoinAnimation::Create(canvasObject);
    ASSERT_EQ(flight->TargetRectTransform(), Engine::UI::RectTransform::Of(top->CoinsDisplay()));
    bool landed = false;
    flight->PlayAnimationFromScreenPoint({Engine::Screen::Width() / 2.0f, Engine::Screen::Height() / 2.0f}, 30,
                                         [&] { landed = true; });
    ASSERT_TRUE(app.RunUntil([&] { return landed; }, 600));
    // The money is paid by the time the callback has run: the 250 set above plus the 30 carried
    // make 280. The text is checked later, after it has had frames to catch up.
    EXPECT_EQ(player.Coins(), 280);
    // Made but not played; only its target is of interest.
    auto* pearlFlight = QOVA::ExtraPearlAnimation::Create(canvasObject);
    EXPECT_EQ(pearlFlight->TargetRectTransform(), pearlRect);
    app.RunFrames(45);
    EXPECT_EQ(coins->CoinText()->Text(), "280");
    Photograph(app, "root_overlays_counters.png");
}

// The stored window mode, and the screen switches for one run, through a display that records.
TEST(StartScreenModeTest, TheStoredModeAppliesAndTheSwitchesReplaceItForOneRun) {
    // The args follow the program name, the stored values go into the settings, and the last three
    // fields are the mode that must come out.
    struct Case {
        std::vector<std::string> args;
        int storedWidth, storedHeight;
        bool storedFullScreen;
        int width, height;
        bool fullScreen;
    };
    // Width, height and full screen are settled one by one. With 1600x900 full stored and only a
    // width of 1024 given, the result is 1024x900 full. A full screen value of "2" is neither 0
    // nor 1, so the stored window mode stays. The touch switch in the fourth row has no effect on
    // the mode.
    const Case cases[] = {
        {{}, 1600, 900, false, 1600, 900, false},
        {{}, 1920, 1080, true, 1920, 1080, true},
        {{"-screen-fullscreen", "0", "-screen-width", "1280", "-screen-height", "720"}, 1920, 1080, true, 1280, 720,
         false},
        {{"-screen-fullscreen", "1", "-screen-width", "3840", "-screen-height", "2160", "-simulate-touch-only"}, 1600,
         900, false, 3840, 2160, true},
        // A switch left out keeps the stored value.
        {{"-screen-width", "1024"}, 1600, 900, true, 1024, 900, true},
        // A value that is no number in range keeps the stored one.
        {{"-screen-width", "wide", "-screen-height", "-5"}, 1600, 900, false, 1600, 900, false},
        {{"-screen-fullscreen", "2"}, 1600, 900, false, 1600, 900, false},
    };
    for (const Case& c : cases) {
        // The program name comes first, as in a real argument list, with the switches of the case
        // behind it.
        std::vector<std::string> args{"qova"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Platform::CommandLine::Set(args);
        SCOPED_TRACE(testing::PrintToString(args));
        GameSettings settings;
        settings.SetResolution(c.storedWidth, c.storedHeight);
        settings.SetFullScreen(c.storedFullScreen);
        QOVA::Model::GameDisplay display;
        // Reports 1280x720, so a mode taken from the display instead of the settings would fail in
        // the rows that expect another size.
        display.CurrentResolution = [] { return QOVA::Model::GameDisplay::Mode{1280, 720, 60, 1}; };
        std::vector<std::string> applied;
        display.SetResolution = [&](int w, int h, bool full) {
            applied.push_back(std::to_string(w) + "x" + std::to_string(h) + (full ? " full" : " window"));
        };
        std::vector<int> rates;
        display.SetTargetFrameRate = [&](int fps) { rates.push_back(fps); };
        Top::ApplyStartScreenMode(settings, display);
        const std::string want =
            std::to_string(c.width) + "x" + std::to_string(c.height) + (c.fullScreen ? " full" : " window");
        // The whole list is compared, so the mode has to be applied exactly once; a second call
        // with the same values would fail too.
        EXPECT_EQ(applied, std::vector<std::string>{want});
        // The stored choice is never replaced by the switches.
        EXPECT_EQ(settings.ResolutionWidth, c.storedWidth);
        EXPECT_EQ(settings.ResolutionHeight, c.storedHeight);
        EXPECT_EQ(settings.FullScreen, c.storedFullScreen);
        EXPECT_TRUE(rates.empty()) << "the engine keeps its own pace";
    }
    // No fixture restores the command line for this test, so it does so itself.
    Platform::CommandLine::Set(std::vector<std::string>{"qova"});
}

TEST_F(RootOverlaysTest, AStoredWindowModeIsTheWindowsAtTheNextStart) {
    GameSettings stored;
    stored.SetResolution(1600, 900);
    stored.SetFullScreen(false);
    // Written to the data folder and not made current here, so the size below shows that Boot read
    // the stored file.
    ASSERT_TRUE(QOVA::Model::SaveHelper::SaveSettings(stored));
    Top* top = Boot();
    ASSERT_NE(top, nullptr);
    app.RunFrame();
    EXPECT_EQ(Engine::Screen::Width(), 1600);
    EXPECT_EQ(Engine::Screen::Height(), 900);
    EXPECT_FALSE(Engine::Screen::FullScreen());
    EXPECT_EQ(GameSettings::Current().ResolutionWidth, 1600);
}

TEST_F(RootOverlaysTest, TheScreenSwitchesAndTouchSimulationTakeEffectAtStart) {
    GameSettings stored;
    stored.SetResolution(1600, 900);
    stored.SetFullScreen(false);
    ASSERT_TRUE(QOVA::Model::SaveHelper::SaveSettings(stored));
    // Set before Boot, since the switches count at start-up. The window follows them with
    // 1024x576, while the settings go on holding the stored 1600.
    Platform::CommandLine::Set(std::vector<std::string>{"qova", "-screen-fullscreen", "0", "-screen-width", "1024",
                                                        "-screen-height", "576", "-simulate-touch-only"});
    Top* top = Boot();
    ASSERT_NE(top, nullptr);
    app.RunFrame();
    EXPECT_EQ(Engine::Screen::Width(), 1024);
    EXPECT_EQ(Engine::Screen::Height(), 576);
    EXPECT_EQ(GameSettings::Current().ResolutionWidth, 1600) << "the stored choice stays";
    EXPECT_TRUE(QOVA::SimulateTouchOnlyInput::Enabled);
    // A click-anywhere prompt shows its touch face though a pad is in use.
    auto* prompt = Engine::GameObject::Create("Prompt");
    auto* touch = Engine::GameObject::Create("Touch", &prompt->GetTransform());
    auto* mouse = Engine::GameObject::Create("Mouse", &prompt->GetTransform());
    auto* controller = Engine::GameObject::Create("Controller", &prompt->GetTransform());
    auto* display = prompt->AddComponent<QOVA::UIFullscreenButtonDisplay>();
    // The prompt holds one child per kind of input and Refresh picks between them. It is called
    // directly, so the result does not wait for a frame, and just one child may be left active.
    display->SetDisplays(touch, mouse, controller);
    display->Refresh();
    EXPECT_TRUE(touch->ActiveSelf());
    EXPECT_FALSE(mouse->ActiveSelf());
    EXPECT_FALSE(controller->ActiveSelf());
}

TEST_F(RootOverlaysTest, TheGamesCursorShowsForAMousePlayerAndHidesForAPad) {
    auto* mouse = Engine::InputSystem::AddDevice<Engine::Mouse>();
    Top* top = Boot();
    ASSERT_NE(top, nullptr);
    auto* cursor = top->GetGameObject()->GetComponent<QOVA::CursorController>();
    ASSERT_NE(cursor, nullptr);
    ASSERT_NE(cursor->defaultCursor, nullptr);
    ASSERT_NE(cursor->pressedCursor, nullptr);
    EXPECT_NE(cursor->defaultCursor, cursor->pressedCursor);

    // Moving and clicking make the mouse the device in use. The right button does it because the
    // left one is kept for the pressed picture further down.
    Engine::InputSystem::QueueValue(mouse->Position(), Platform::Vector2{200, 200});
    Engine::InputSystem::Press(mouse->RightButton());
    app.RunFrame();
    Engine::InputSystem::Release(mouse->RightButton());
    app.RunFrames(2);
    ASSERT_EQ(top->GetInputManager()->CurrentInputType(), QOVA::InputType::MouseKeyboard);
    EXPECT_TRUE(Engine::Cursor::Visible());
    // The texture in use is the scaled picture, not defaultCursor itself, so the comparison is
    // with the scaled one.
    EXPECT_EQ(Engine::Cursor::Texture(), cursor->ScaledDefaultCursor());
    // Drawn over the title's interface at the pointer, not under it.
    Photograph(app, "root_cursor_over_title.png");
    auto frame = Engine::Texture::LoadPng(std::string(QOVA_TEST_TMP) + "/screenshots/root_cursor_over_title.png");
    ASSERT_NE(frame, nullptr);
    {
        SDL_Surface* surface = frame->Surface();
        const float scale = static_cast<float>(Engine::Screen::Height()) / 1080;
        // Finds a point inside the arrow in the saved picture. The pointer's y counts up from the
        // bottom but picture rows count down from the top, hence height minus 200. Taking off the
        // hot spot gives the picture's corner, and 6 right and 20 down, scaled, lands in the
        // arrow. On a screen 1080 high the scale is 1 and the pointer's row is 880.
        const int x = static_cast<int>(200 - cursor->ScaledHotSpot().x + 6 * scale);
        const int y = static_cast<int>(Engine::Screen::Height() - 200 - cursor->ScaledHotSpot().y + 20 * scale);
        SDL_LockSurface(surface);
        // A row takes pitch bytes, which can be more than width times four, so y is multiplied by
        // the pitch and only x by the four bytes of a pixel. The surface stays locked while its
        // memory is read.
        const auto* pixel = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        EXPECT_GT(pixel[0], 200) << "the arrow's pink at " << x << ", " << y;
        SDL_UnlockSurface(surface);
    }
    // The arrow is drawn: a good part of its picture is opaque.
    auto opaque = [](const Engine::TexturePtr& picture) {
        SDL_Surface* surface = picture ? picture->Surface() : nullptr;
        // A missing picture counts as 0 opaque pixels, so the checks below fail instead of reading
        // through null.
        if (!surface) return 0;
        int count = 0;
        SDL_LockSurface(surface);
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x) {
                const auto* pixel = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
                // The fourth byte is read as the opacity; above 128 means more than half opaque.
                if (pixel[3] > 128) ++count;
            }
        SDL_UnlockSurface(surface);
        return count;
    };
    EXPECT_GT(opaque(cursor->ScaledDefaultCursor()), 200);
    EXPECT_GT(opaque(cursor->ScaledPressedCursor()), 150);
    // Both pictures shown large on the overlay canvas, to be looked at.
    auto* canvas = top->CoinsDisplay()->GetTransform().Parent()->GetGameObject();
    int shown = 0;
    for (const Engine::TexturePtr& picture : {cursor->defaultCursor, cursor->pressedCursor}) {
        auto* go = Engine::GameObject::Create("CursorPicture", &canvas->GetTransform());
        auto* rect = go->AddComponent<Engine::UI::RectTransform>();
        rect->SetSizeDelta({192, 192});
        // The counter steps from 0 to 1, so the pictures sit at -150 and 150. Each is 192 wide,
        // which leaves 108 between them.
        rect->SetAnchoredPosition({-150.0f + 300.0f * static_cast<float>(shown++), 0});
        go->AddComponent<Engine::UI::Image>()->sprite = Engine::Sprite::FromTexture("CursorPicture", picture);
    }
    app.RunFrame();
    Photograph(app, "root_cursor_pictures.png");
    Engine::InputSystem::Press(mouse->LeftButton());
    app.RunFrame();
    // One frame is enough to swap the pictures, both on the press here and back again on the
    // release.
    EXPECT_TRUE(cursor->IsUsingPressedCursor());
    EXPECT_EQ(Engine::Cursor::Texture(), cursor->ScaledPressedCursor());
    Engine::InputSystem::Release(mouse->LeftButton());
    app.RunFrame();
    EXPECT_EQ(Engine::Cursor::Texture(), cursor->ScaledDefaultCursor());

    Tap(pad->ButtonSouth());
    ASSERT_EQ(top->GetInputManager()->CurrentInputType(), QOVA::InputType::Gamepad);
    EXPECT_FALSE(Engine::Cursor::Visible());
    // Simulating a touch-only machine keeps the system pointer shown whatever the input.
    QOVA::SimulateTouchOnlyInput::Enabled = true;
    // Goes from pad to mouse and back to the pad, so the pointer has to stay through changes of
    // input and end on the device that hid it above. A null texture means that the game's own
    // picture is no longer set.
    Tap(pad->ButtonSouth());
    Engine::InputSystem::QueueValue(mouse->Position(), Platform::Vector2{220, 210});
    app.RunFrame();
    Tap(pad->ButtonSouth());
    EXPECT_TRUE(Engine::Cursor::Visible());
    EXPECT_EQ(Engine::Cursor::Texture(), nullptr);
}

} // namespace RootOverlaysTests
