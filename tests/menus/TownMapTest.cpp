/*
 * Drives the town map's sub scene through its three modes: choosing a location to unlock, viewing
 * the unlocked ones and scrolling through the credits. Locations take their stereotypes from an
 * affinity order kept in the progression, so most tests fetch that order, unlock some of its slots
 * and then open the map in a mode. Input arrives as direct calls, as key presses or as mouse
 * events, and results come back through the map's events, the locations' flags and the saved
 * progression. Unlocks must be in place before Open, which sets the locations up from them.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "input/UISelectableCandidate.h"
#include "menus/MenuScenes.h"
#include "menus/town_map/LocationController.h"
#include "menus/town_map/LocationsSubSceneRoot.h"
#include "menus/town_map/ParallaxScroller.h"
#include "model/characters/Character.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "model/text/StringsLanguageLoader.h"
#include "platform/TextAssets.h"
#include "support/LogCapture.h"
#include "support/TableGuard.h"
#include "menus/MenuScreenSupport.h"
#include "menus/MenuScreenshot.h"
#include "ui/BelvyMessageSpeech.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"
#include "ui/WidgetFixture.h"

using namespace QOVA;
using Model::Stereotype;
using Mode = LocationsSubSceneRoot::LocationsSceneMode;

namespace TownMapTests {

// The town map's scene with the shipped tables and English texts, for a Chic player.
class TownMapTest : public QOVATest::WidgetFixture {
protected:
    // The small default screen is enough for logic. The mouse test depends on its height of 180
    // when it turns y over.
    int ScreenWidth() const override { return Photographed() ? 960 : 320; }
    // Overridden by the screenshot tests. SetUp asks it after construction, so the derived answer
    // decides both the screen's width and whether input devices are attached.
    virtual bool Photographed() const { return false; }
    void SetUp() override {
        WidgetFixture::SetUp();
        MenuTest::UseShippedTables(tables, {"stereotype_preferences", "belvy_new_player"});
        MenuTest::UseShippedEnglish({"en_UIText", "en_Belvy", "en_CharacterData"});
        if (Photographed()) MenuTest::AttachKeyboardAndMouse(app);
        state = std::make_shared<Model::GameState>();
        state->TownName = "Lovehaven";
        state->Player.Avatar = Model::Character::Create(state->GenerateID());
        state->Player.Avatar->Stereotype = Stereotype::Chic;
        // The state, tables and texts are global and have to be in place before the scene loads.
        Model::GameState::Set(state);
        // Turns off the fixture's own canvas, leaving the map's UI alone on the screen.
        canvas->GetGameObject()->SetActive(false);
        MenuScenes::Register();
        Engine::SceneManager::LoadSceneAsync(LocationsSubSceneRoot::SceneName);
        // The load is asynchronous, so frames run until the root object, which carries the scene's
        // name, can be found. Thirty frames is the limit before the test fails.
        ASSERT_TRUE(app.RunUntil([&] { return Engine::GameObject::Find(LocationsSubSceneRoot::SceneName); }, 30));
        map = Engine::GameObject::Find(LocationsSubSceneRoot::SceneName)->GetComponent<LocationsSubSceneRoot>();
        ASSERT_NE(map, nullptr);
        // The subscription is kept in a member so that it lasts for the whole test. The handler
        // also notes the frame, which lets a test measure the delay after a confirmation.
        subscriptions.push_back(map->OnLocationConfirmed.Subscribe([this](Stereotype s) {
            confirmed.push_back(s);
            confirmedAtFrame = frame;
        }));
    }
    void TearDown() override {
        // The state and texts are globals that would otherwise leak into the next test.
        Model::GameState::Set(nullptr);
        Model::GameText::Reset();
        WidgetFixture::TearDown();
        Engine::InputSystem::Reset();
    }
    // The life cycle the main menu runs when it opens the map.
    void Open(Mode mode) {
        // The mode goes first because the life cycle calls after it set the scene up according to
        // it.
        map->SceneMode = mode;
        map->SceneLoaded(0);
        map->SceneActivatedBeforeBegin();
        map->SceneBegin();
        app.RunFrame();
    }
    // Slots follow the affinity order: location i holds the stereotype at order[i].
    LocationController* At(int i) { return map->_locations[static_cast<size_t>(i)].Get(); }
    // Takes slots of the order and not stereotype values, so {0, 1} unlocks the two with the
    // highest affinity. It changes only the progression; the map picks it up on Open.
    void Unlock(std::initializer_list<int> slots, const std::vector<Stereotype>& order) {
        for (int i : slots) state->Progression.StereotypesUnlocked.push_back(order[static_cast<size_t>(i)]);
    }
    // Runs frames while counting them, which app.RunFrames does not do. Timings compared with
    // confirmedAtFrame have to go through here.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            app.RunFrame();
        }
    }
    bool Black(LocationController* l) { return l->SpriteRenderer()->color == Platform::Color{0, 0, 0, 1}; }
    bool ContinueShown() { return map->_continueButton.Get()->GetGameObject()->ActiveSelf(); }
    void Key(SDL_Keycode key) { MenuTest::PressKey(app, key); }
    Engine::UI::EventSystem* Events() { return Engine::UI::EventSystem::Current(); }

    QOVATest::TableGuard tables;
    std::shared_ptr<Model::GameState> state;
    LocationsSubSceneRoot* map = nullptr;
    std::vector<Platform::Subscription> subscriptions;
    std::vector<Stereotype> confirmed;
    // -1 stands for no confirmation yet.
    int frame = 0, confirmedAtFrame = -1;
};

TEST_F(TownMapTest, TheOrderFollowsTheStereotypesScoresTiesByValueAndIsKeptForGood) {
    // Replaces the shipped table with scores that include ties. Chic and arty share 9, edgy and
    // glam share 7, and the lower enum value goes first in each pair; geeky comes last with -2.
    tables.RegisterCsv("stereotype_preferences",
                       "preferences,edgy,vintage,hipster,chic,arty,practical,sporty,glam,geeky,academic\n"
                       "chic,7,1,2,9,9,-1,0,7,-2,3\n");
    const auto order = map->GetOrderedStereotypesByAffinity(Stereotype::Chic);
    ASSERT_EQ(order.size(), 10u);
    EXPECT_EQ(std::vector<Stereotype>(order.begin(), order.begin() + 4),
              (std::vector<Stereotype>{Stereotype::Chic, Stereotype::Arty, Stereotype::Edgy, Stereotype::Glam}));
    EXPECT_EQ(order.back(), Stereotype::Geeky);
    EXPECT_EQ(state->Progression.StereotypeUnlockOrder, order);
    // Asking for another stereotype returns the same list, because an order already in the
    // progression wins over a new calculation.
    EXPECT_EQ(map->GetOrderedStereotypesByAffinity(Stereotype::Sporty), order) << "a stored order stays";
}

TEST_F(TownMapTest, ColumnsThatDoNotReadAreLeftOutAndAMissingRowFallsBackToStereotypeOrder) {
    tables.RegisterCsv("stereotype_preferences",
                       "preferences,edgy,VINTAGE,nobody,chic\n"
                       "chic,1,x,5,2\n");
    // Four columns leave two entries: vintage has "x" for a score and "nobody" names no
    // stereotype. Chic with 2 then goes before edgy with 1.
    EXPECT_EQ(map->GetOrderedStereotypesByAffinity(Stereotype::Chic),
              (std::vector<Stereotype>{Stereotype::Chic, Stereotype::Edgy}));

    // Without clearing it, the two-entry order stored by the first call would be returned and the
    // missing row never looked up.
    state->Progression.StereotypeUnlockOrder.clear();
    QOVATest::LogCapture log;
    const auto order = map->GetOrderedStereotypesByAffinity(Stereotype::Geeky);
    EXPECT_TRUE(log.Contains("has no \"preferences\" row for geeky"));
    ASSERT_EQ(order.size(), 10u);
    // The fallback lists all ten by enum value, so entry i has the value i.
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(static_cast<size_t>(order[i]), i);
}

TEST_F(TownMapTest, ThreeLocationsAfterTheUnlockedOnesPulseAndTheRestAreBlack) {
    const auto order = map->GetOrderedStereotypesByAffinity(Stereotype::Chic);
    // Four unlocked slots split the map in three: 0 to 3 are open, 4 to 6 can be chosen next and
    // pulse, and 7 to 9 are black and do not react.
    Unlock({0, 1, 2, 3}, order);
    Open(Mode::SelectLocation);
    for (int i = 0; i < 10; ++i) {
        LocationController* l = At(i);
        EXPECT_EQ(l->LocationStereotype(), order[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(l->IsLocked(), i >= 4) << i;
        EXPECT_EQ(l->IsUnlockable(), i >= 4 && i < 7) << i;
        EXPECT_EQ(Engine::Tweens::IsTweening(l->GetGameObject()), i >= 4 && i < 7) << "pulsing " << i;
        EXPECT_EQ(Black(l), i >= 7) << i;
        EXPECT_EQ(l->IsInteractable(), i < 7) << i;
    }
    auto* candidate = At(0)->GetGameObject()->GetComponent<UISelectableCandidate>();
    ASSERT_NE(candidate, nullptr);
    EXPECT_TRUE(candidate->Enabled()) << "the pad's first focus";
    EXPECT_TRUE(map->_belvyMessage.Get()->GetGameObject()->ActiveSelf());
}

TEST_F(TownMapTest, AConfirmationUnlocksAtOnceAndReportsTwoSecondsLaterIgnoringInputMeanwhile) {
    const auto order = map->GetOrderedStereotypesByAffinity(Stereotype::Chic);
    Open(Mode::SelectLocation);
    // Nothing is unlocked yet, so the choices are the first three slots. Selecting one only marks
    // it as pending; the progression changes on confirmation.
    map->HandleLocationSelected(At(0));
    EXPECT_TRUE(At(0)->IsPendingConfirmation());
    EXPECT_TRUE(ContinueShown());
    map->HandleLocationSelected(At(1));
    EXPECT_FALSE(At(0)->IsPendingConfirmation()) << "the pending state moves";
    EXPECT_TRUE(At(1)->IsPendingConfirmation());
    EXPECT_EQ(map->SelectedLocation(), At(1));

    map->_continueButton.Get()->Button()->onClick.Invoke();
    // The progression is updated in the click itself, while OnLocationConfirmed follows two
    // seconds later. Listeners to that event therefore find the unlock already saved.
    EXPECT_EQ(state->Progression.StereotypesUnlocked, (std::vector<Stereotype>{order[1]}));
    EXPECT_TRUE(map->IsUnlocking());
    EXPECT_FALSE(ContinueShown());
    EXPECT_FALSE(At(2)->IsUnlockable()) << "the other choices stop pulsing";
    // Cancelling, confirming again and submitting another location are all tried during the wait.
    // None may change the selection or add a second unlock.
    map->CancelSelection();
    map->ConfirmSelection();
    At(2)->OnSubmit();
    EXPECT_EQ(map->SelectedLocation(), At(1)) << "no location can be picked meanwhile";
    EXPECT_EQ(state->Progression.StereotypesUnlocked.size(), 1u);
    // Two seconds are 120 frames. After 118 nothing may have been reported, and four more pass the
    // mark with a little room for rounding.
    Frames(118);
    EXPECT_TRUE(confirmed.empty());
    Frames(4);
    ASSERT_EQ(confirmed, (std::vector<Stereotype>{order[1]}));
    EXPECT_NEAR(confirmedAtFrame, 120, 1);
    EXPECT_FALSE(map->IsUnlocking());
    EXPECT_FALSE(At(1)->IsLocked()) << "set up again with the new unlock";
    // The new unlock moves the choices on: slot 3 was out of reach before and can now be picked.
    EXPECT_TRUE(At(3)->IsUnlockable());
}

TEST_F(TownMapTest, TheViewShowsOnlyUnlockedPlacesWithTheHostesssCommentsAndJumpsOnNarrowScreens) {
    const auto order = map->GetOrderedStereotypesByAffinity(Stereotype::Chic);
    Unlock({2, 5}, order);
    // Set before Open because the jump to the first unlocked location happens while the map opens,
    // and only on a view narrower than the screen.
    Engine::Camera::Main()->viewport = {0, 0, 0.75f, 1};
    Open(Mode::View);
    for (int i = 0; i < 10; ++i) {
        const bool unlocked = i == 2 || i == 5;
        // Viewing offers no unlocks, so even the slots that would pulse when choosing are black
        // here and do not react.
        EXPECT_FALSE(At(i)->IsUnlockable()) << i;
        EXPECT_EQ(Black(At(i)), !unlocked) << i;
        EXPECT_EQ(At(i)->IsInteractable(), unlocked) << i;
    }
    EXPECT_TRUE(map->_backButton.Get()->GetGameObject()->ActiveSelf());
    // Layer 1 carries the locations. Only one frame has run since opening, so a position other
    // than 0 means a jump and not a gradual scroll.
    EXPECT_NE(map->_parallaxScroller.Get()->_parallaxScrollingLayers[1].GameObjects()[0].Get()->GetTransform().Position().x,
              0.0f)
        << "jumped towards the first location";

    map->HandleLocationSelected(At(2));
    BelvyMessageSpeech* speech = map->_belvyMessageSpeech.Get();
    EXPECT_TRUE(speech->GetGameObject()->ActiveSelf());
    QOVATest::LogCapture log;
    // Calls the handler directly, past the check that makes a locked location unresponsive, to
    // reach the handler's own guard.
    map->HandleLocationSelected(At(7));
    EXPECT_TRUE(log.Contains("This location is locked!"));
    int closed = 0;
    auto sub = map->OnClosed.Subscribe([&] { ++closed; });
    map->_backButton.Get()->Button()->onClick.Invoke();
    EXPECT_EQ(closed, 1);
}

TEST_F(TownMapTest, TheCreditsHideTheLocationsShowTheStreetSignAndReportTheEndOfTheScroll) {
    int finished = 0;
    auto sub = map->OnCreditsFinished.Subscribe([&] { ++finished; });
    // Given before Open so that the street sign can show both names: the old one comes from the
    // game state and the new one from here.
    map->SetNewTownName("Heartford");
    Open(Mode::Credits);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(At(i)->GetGameObject()->ActiveSelf()) << i;
    EXPECT_TRUE(map->_sceneTownSign.Get()->ActiveSelf());
    EXPECT_FALSE(map->_uiTownSign.Get()->ActiveSelf());
    EXPECT_EQ(map->_sceneTownSignLabel.Get()->Text(), "Lovehaven");
    EXPECT_EQ(map->_sceneNewTownSignLabel.Get()->Text(), "Heartford");
    EXPECT_NE(map->FrontParallaxObjects(), nullptr);
    // Long enough for the whole scroll. The exact count of one also shows that the end is not
    // reported again in the frames after it.
    RunSeconds(5);
    EXPECT_EQ(finished, 1);
}

// Runs on the 960 wide screen with a keyboard and mouse attached, for tests that press keys and
// save screenshots.
class TownMapScreenTest : public TownMapTest {
protected:
    bool Photographed() const override { return true; }
};

TEST_F(TownMapScreenTest, TheKeyboardPicksALocationToUnlock) {
    const auto order = map->GetOrderedStereotypesByAffinity(Stereotype::Chic);
    Unlock({0, 1}, order);
    Open(Mode::SelectLocation);
    // With slots 0 and 1 unlocked the choices are 2 to 4, so Right from slot 2 lands on another
    // choice.
    Events()->SetSelectedGameObject(At(2)->GetGameObject());
    app.RunFrame();
    Key(SDLK_RIGHT);
    ASSERT_EQ(Events()->CurrentSelectedGameObject(), At(3)->GetGameObject());
    // The text key ends in the stereotype's value, a single digit because there are ten: value 4
    // gives "#stereo04".
    EXPECT_EQ(map->_currentStereotypeLabel.Get()->Text(),
              Model::GameText::GetString("#stereo0" + std::to_string(static_cast<int>(order[3]))));
    MenuTest::SaveScreenshot("town_map_choosing.png");
    Key(SDLK_RETURN);
    EXPECT_TRUE(At(3)->IsPendingConfirmation());
    // Picking a location moves the focus to the continue button, so the second Enter below
    // confirms the choice without any navigation.
    EXPECT_EQ(Events()->CurrentSelectedGameObject(), map->_continueButton.Get()->GetGameObject());
    RunSeconds(0.5);
    MenuTest::SaveScreenshot("town_map_pending.png");
    Key(SDLK_RETURN);
    // Runs a little past the two second delay before the confirmation is reported.
    RunSeconds(2.2);
    EXPECT_EQ(confirmed, (std::vector<Stereotype>{order[3]}));
}

} // namespace TownMapTests

namespace TownMapTests {

TEST_F(TownMapScreenTest, InTheViewTheHostessCommentsOnAnUnlockedPlace) {
    const auto order = map->GetOrderedStereotypesByAffinity(Stereotype::Chic);
    Unlock({0, 3}, order);
    Open(Mode::View);
    Events()->SetSelectedGameObject(At(0)->GetGameObject());
    app.RunFrame();
    // Slots 1 and 2 lie between the two unlocked places but cannot be selected, so one press goes
    // from 0 to 3.
    Key(SDLK_RIGHT);
    ASSERT_EQ(Events()->CurrentSelectedGameObject(), At(3)->GetGameObject()) << "locked places are skipped";
    Key(SDLK_RETURN);
    BelvyMessageSpeech* speech = map->_belvyMessageSpeech.Get();
    EXPECT_TRUE(speech->GetGameObject()->ActiveSelf());
    RunSeconds(1.5);
    MenuTest::SaveScreenshot("town_map_view_comment.png");
    Key(SDLK_LEFT);
    // Navigation still works after a comment has been requested, and it skips the locked places on
    // the way back too.
    EXPECT_EQ(Events()->CurrentSelectedGameObject(), At(0)->GetGameObject());
}

} // namespace TownMapTests

namespace TownMapTests {

TEST_F(TownMapTest, AClickOnALocationPicksIt) {
    const auto order = map->GetOrderedStereotypesByAffinity(Stereotype::Chic);
    Unlock({0}, order);
    Open(Mode::SelectLocation);
    // Sends a real press and release through the window's event queue, each in its own frame, so
    // the click takes the same path as a player's.
    auto click = [&](LocationController* location) {
        Platform::Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(location->GetTransform().Position());
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(screen.x);
            // Screen points count y up from the bottom while SDL counts down from the top. On the
            // 180 high screen a point at y 50 becomes 130.
            e.button.y = static_cast<int>(180 - screen.y);
            SDL_PushEvent(&e);
            app.RunFrame();
        }
    };
    // One unlocked slot makes 1 to 3 the choices, which leaves slot 8 black. It is clicked first
    // so that the selection is still empty when checked.
    click(At(8));
    EXPECT_EQ(map->SelectedLocation(), nullptr) << "a black location does not answer";
    click(At(1));
    EXPECT_EQ(map->SelectedLocation(), At(1));
    EXPECT_TRUE(At(1)->IsPendingConfirmation());
    EXPECT_TRUE(map->_continueButton.Get()->GetGameObject()->ActiveSelf());
}

} // namespace TownMapTests
