/*
 * Exercises the main menu's pins button, the pins screen behind it and the player's summary card,
 * all through the real menu scene. Each test prepares the saved state first and then calls
 * OpenMenu, because the menu reads that state as it starts up. Buttons are chosen by focus and
 * Enter, after which the tests check which screens are active, where the focus went and which
 * tutorial lines were recorded.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "agency/shops/BelvyPinsShop.h"
#include "core/toolbox/ColorToolbox.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menus/main_menu/MainMenuPlayerSummary.h"
#include "menus/pins/BelvyPinsSubSceneRoot.h"
#include "model/characters/Character.h"
#include "model/text/GameText.h"
#include "shell/ShellOverlays.h"
#include "ui/UICoinsDisplay.h"
#include "ui/UIPearlsDisplay.h"
#include "MainMenuStreetFixture.h"

using namespace QOVA;

namespace PinsAndSummaryTests {

class PinsAndSummaryTest : public MenuTest::MainMenuStreetFixture {
protected:
    // Counts how often a tutorial was shown. The record holds the resolved texts and not the keys,
    // so the key is looked up first, and two keys with the same text would be counted together.
    int Shown(const std::string& key) const {
        const std::string text = Model::GameText::GetString(key);
        return static_cast<int>(std::count(tutorials.shown.begin(), tutorials.shown.end(), text));
    }
    BelvyPinsSubSceneRoot* Pins() const { return Sub<BelvyPinsSubSceneRoot>(); }
    // The shared coin and pearl counters the running game has over every screen.
    void AddCounters() {
        Engine::GameObject* overlays = Engine::GameObject::Create("Counters", &top->GetGameObject()->GetTransform());
        overlays->AddComponent<Engine::UI::RectTransform>();
        // The high sorting order draws the counters over canvases with a lower one.
        overlays->AddComponent<Engine::UI::Canvas>()->sortingOrder = 100;
        auto* coins = ShellOverlays::BuildCoinsDisplay(*Engine::GameObject::Create("CoinsDisplay", &overlays->GetTransform()));
        auto* pearls = ShellOverlays::BuildPearlsDisplay(*Engine::GameObject::Create("PearlsDisplay", &overlays->GetTransform()));
        // The screens switch the counters through top, so without these two calls there would be
        // no display for the pins screen to show or hide.
        top->SetCoinsDisplay(coins->GetGameObject());
        top->SetPearlsDisplay(pearls->GetGameObject());
    }
};

TEST_F(PinsAndSummaryTest, ThePinsTutorialUnlocksThePinsOnceAndTheButtonBouncesInAfterIt) {
    // Both the match count and the seen messages must be set before OpenMenu, since the unlock
    // happens during the menu's startup.
    state->Player.Stats.UpdateStat("matchesMade", 4);
    for (const char* seen : {"#tutorial02", "#tutorial115"}) state->Tutorial.SetMessageSeen(seen);
    OpenMenu();
    EXPECT_TRUE(state->Progression.BelvyPinsUnlocked);
    EXPECT_EQ(Shown("#tutorial113"), 1);
    UIButton* pins = Menu()->GetParts().belvyPinsButton;
    // 0.6 seconds comes to 37 frames, just past the half second the button waits after the line.
    Seconds(0.6f);
    EXPECT_TRUE(pins->GetGameObject()->ActiveSelf()) << "half a second after the hostess's line";
    Seconds(0.5f);
    // Later showings of the menu do not repeat it.
    for (int i = 0; i < 3; ++i) Menu()->ShowNextScreenAfterStartup();
    // Still one and not four after three more passes through the startup screens.
    EXPECT_EQ(Shown("#tutorial113"), 1);
    EXPECT_TRUE(pins->GetGameObject()->ActiveSelf());
}

TEST_F(PinsAndSummaryTest, ThePinsScreenOpensFromItsButtonWithThePearlsAndShowsItsTutorialOnce) {
    // Unlocking directly skips the unlock sequence, so the button is there as soon as the menu
    // opens.
    state->Progression.UnlockBelvyPins(state->Player);
    state->Tutorial.SetMessageSeen("#tutorial02");
    AddCounters();
    OpenMenu();
    ASSERT_NE(top->PearlsDisplay(), nullptr);
    // Hidden by hand so that the later check proves the pins screen itself turned the pearls on.
    top->PearlsDisplay()->SetActive(false);
    UIButton* button = Menu()->GetParts().belvyPinsButton;
    ASSERT_TRUE(button->GetGameObject()->ActiveInHierarchy());
    ASSERT_NE(Pins(), nullptr);
    // The sub scene is already loaded behind the menu and merely inactive, which is why its root
    // can be fetched before the button is chosen.
    EXPECT_FALSE(Pins()->GetGameObject()->ActiveSelf());
    Choose(button);
    ASSERT_TRUE(Pins()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Menu()->GetParts().rootUI->ActiveSelf());
    EXPECT_TRUE(top->PearlsDisplay()->ActiveSelf());
    EXPECT_FALSE(top->CoinsDisplay()->ActiveSelf());
    EXPECT_EQ(Shown(BelvyPinsSubSceneRoot::Tutorial), 1);
    app.RunFrames(20);
    MenuTest::SaveScreenshot("pins_screen.png");

    Choose(Pins()->_belvyPinsShop.Get()->GetParts().backButton);
    EXPECT_FALSE(Pins()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Menu()->GetParts().mainUI->ActiveInHierarchy());
    // Leaving swaps the counters back: the coins return and the pearls go.
    EXPECT_FALSE(top->PearlsDisplay()->ActiveSelf());
    EXPECT_TRUE(top->CoinsDisplay()->ActiveSelf());

    Choose(button);
    EXPECT_TRUE(Pins()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Shown(BelvyPinsSubSceneRoot::Tutorial), 1) << "the second visit in this save has no tutorial";
}

TEST_F(PinsAndSummaryTest, TheCardLooksThePreferencesUpByTheirRowKeys) {
    auto& avatar = *state->Player.Avatar;
    avatar.AttractedTo = Model::AttractedTo::NonBinary;
    avatar.Personality->EyeColourPreference = "eyeColor002";
    // This key matches no row, which exercises the fallback where the image keeps the colour it
    // had.
    avatar.Personality->HairColourPreference = "no such colour";
    avatar.Personality->IsVegetarian = true;
    avatar.Personality->HoroscopeBelief = false;
    avatar.Personality->SetIntrovertTrait(true);
    avatar.Personality->SetOldTrait(false);
    OpenMenu();
    MainMenuPlayerSummary* summary = Menu()->GetParts().playerSummary;
    ASSERT_NE(summary, nullptr);
    // Has to be read before the card opens, because opening it fills in the images.
    const Platform::Color hairBefore = summary->_hairColorImage.Get()->GetColor();
    Choose(Menu()->GetParts().summaryButton);
    ASSERT_TRUE(summary->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Menu()->GetParts().mainUI->ActiveSelf());
    EXPECT_EQ(Selected(), Menu()->GetParts().closeSummaryButton->GetGameObject());

    EXPECT_EQ(summary->_nameLabel.Get()->Text(), state->Player.GetDisplayName());
    EXPECT_EQ(summary->_eyeColorImage.Get()->GetColor(), VXToolbox::ColorToolbox::HexToColor("#3B6EA8"));
    EXPECT_EQ(summary->_hairColorImage.Get()->GetColor(), hairBefore) << "an unknown key keeps the colour";
    EXPECT_EQ(summary->_attractedToImage.Get()->sprite, summary->_likesNonBinaryIcon);
    // Guards the check above: if the player's own icon and the liked one were the same sprite, a
    // mix-up between them would pass unnoticed.
    EXPECT_NE(summary->_likesNonBinaryIcon, summary->_nonBinaryIcon);
    EXPECT_EQ(summary->_vegetarianImage.Get()->sprite, summary->_yesIcon);
    EXPECT_EQ(summary->_believesInHoroscopeImage.Get()->sprite, summary->_noIcon);
    // Each trait has a pair of sprites, first for true and second for false. Index 2 is the
    // introvert trait, set to true, and index 3 is the old trait, set to false.
    EXPECT_EQ(summary->_personalityImages[2].Get()->sprite, summary->_traitSprites[2].first);
    EXPECT_EQ(summary->_personalityImages[3].Get()->sprite, summary->_traitSprites[3].second);
    EXPECT_FALSE(summary->_personalityLabels[2].Get()->Text().empty());
    app.RunFrames(10);
    MenuTest::SaveScreenshot("player_summary.png");

    // Enter closes the card because the focus went to its close button on opening. Closing hands
    // the focus back to the button that opened it.
    Key(SDLK_RETURN);
    EXPECT_FALSE(summary->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Menu()->GetParts().mainUI->ActiveSelf());
    EXPECT_EQ(Selected(), Menu()->GetParts().summaryButton->GetGameObject());
}

} // namespace PinsAndSummaryTests
