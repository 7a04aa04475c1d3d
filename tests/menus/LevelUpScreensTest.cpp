#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "menus/level_up/BonusResourcePopup.h"
#include "shell/achievements/ExtraCoinAnimation.h"
#include "menus/level_up/LevelUpGenericUnlock.h"
#include "menus/level_up/LevelUpMessageScreen.h"
#include "menus/level_up/LevelUpPersonalityUnlock.h"
#include "menus/level_up/LevelUpScreensBuilder.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIButton.h"
#include "characters/SceneCharacter.h"
#include "characters/SceneCharacterBuilder.h"
#include "model/characters/generation/CharacterCreator.h"
#include "support/RigSlots.h"
#include "characters/UICharacter.h"
#include <filesystem>
#include <set>
#include "model/state/SaveData.h"
#include "model/state/SaveHelper.h"
#include "menus/level_up/LevelUpSubSceneRoot.h"
#include "ui/UISpeechBubble.h"
#include "MainMenuStreetFixture.h"

using namespace QOVA;

namespace LevelUpScreensTests {

// The level-up sub-scene over the main menu, its sequences started as the menu starts them.
class LevelUpScreensTest : public MenuTest::MainMenuStreetFixture {
protected:
    void SetUp() override {
        MainMenuStreetFixture::SetUp();
        if (HasFatalFailure()) return;
        OpenMenu();
        if (HasFatalFailure()) return;
        levelUp = Sub<LevelUpSubSceneRoot>();
        ASSERT_NE(levelUp, nullptr);
        screen = levelUp->_levelUpMessageScreen.Get();
        ASSERT_NE(screen, nullptr);
        // The menu puts its panel away while a sequence plays.
        Menu()->GetParts().mainUI->SetActive(false);
        levelUp->SceneBegin();
    }
    // Enter on the focused control once the screen has grown in, and time for it to shrink away.
    void Continue() {
        Seconds(0.5f);
        Key(SDLK_RETURN);
        Seconds(0.5f);
    }
    bool Up(Engine::GameObject* object) const { return object && object->ActiveInHierarchy(); }

    LevelUpSubSceneRoot* levelUp = nullptr;
    LevelUpMessageScreen* screen = nullptr;
};

TEST_F(LevelUpScreensTest, TheIntroChangesItsLinesInPlaceAndShrinksAwayOnlyAfterTheLast) {
    int done = 0;
    levelUp->StartIntroSequence([&] { ++done; });
    ASSERT_TRUE(Up(screen->GetGameObject()));
    // She introduces herself: the circle shows the hostess, drawn by the rig, on every line.
    EXPECT_EQ(screen->ShownKey(), LevelUpMessageScreen::HostessKey);
    auto* hostessRig = Engine::GameObject::Find("HostessPersonRig");
    ASSERT_NE(hostessRig, nullptr);
    ASSERT_NE(hostessRig->GetComponent<SceneCharacter>(), nullptr);
    ASSERT_TRUE(hostessRig->GetComponent<SceneCharacter>()->Character());
    EXPECT_TRUE(hostessRig->GetComponent<SceneCharacter>()->Character()->IsBelvyTressil());
    Seconds(1);
    auto* bubble = screen->_ownSpeechBubble.Get();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->SpeechText()->Text(), Model::GameText::GetStringAndReplaceSymbols("#belvyNewPlayer01"));
    MenuTest::SaveScreenshot("level_up_intro_line.png");
    for (const char* next : {"#belvyNewPlayer01a", "#belvyNewPlayer01b", "#belvyNewPlayer01c"}) {
        Continue();
        EXPECT_EQ(levelUp->CurrentLineKey(), next);
        EXPECT_TRUE(Up(screen->GetGameObject())) << "the screen stays between the intro's lines";
        EXPECT_EQ(screen->ShownPicture()->GetTransform().LocalScale().x, 1.0f) << "no new grow-in";
        EXPECT_EQ(screen->ShownKey(), LevelUpMessageScreen::HostessKey) << "the same woman on every line";
    }
    EXPECT_EQ(done, 0);
    Continue();
    EXPECT_FALSE(Up(screen->GetGameObject()));
    EXPECT_EQ(done, 1);
}

TEST_F(LevelUpScreensTest, AVisualKeyWithoutAPictureShowsTheGenericOneAndAStereotypeItsOwn) {
    const std::pair<const char*, const char*> cases[] = {
        {"#restaurant03", LevelUpMessageScreen::GenericKey},
        {"#radioUnlock", "#radioUnlock"},
        {"Hipster", "Hipster"},
        {"#belvyMatch", "#belvyMatch"},
    };
    levelUp->GetGameObject()->SetActive(true);
    for (auto [visual, shown] : cases) {
        screen->Show(visual, "#belvylevel44", Model::GameText::GetString("#belvylevel41"), {}, false, false);
        EXPECT_EQ(screen->ShownKey(), shown) << visual;
        ASSERT_NE(screen->ShownPicture(), nullptr) << visual;
        EXPECT_TRUE(screen->ShownPicture()->ActiveInHierarchy());
        int up = 0;
        for (auto& [key, picture] : screen->_pictures) up += picture.Get()->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(up, 1) << "one picture at a time";
    }
    app.RunFrames(30);
    MenuTest::SaveScreenshot("level_up_hostess_match.png");
}

// The player's own level shows the player, drawn by the rig in their look as it is when the line
// shows, the same slot choices as the player's avatar set up on its own.
TEST_F(LevelUpScreensTest, TheLevelLineShowsThePlayerInTheirOwnLook) {
    auto& player = Model::GameState::Current()->Player;
    if (!player.Avatar) {
        player.Avatar = Model::Character::Create(Model::GameState::Current()->GenerateID());
        Model::CharacterCreator::SetupRandomCharacter(*player.Avatar, false);
    }
    player.Avatar->Appearance.Clothing["hat"] = 2;
    SceneCharacter* reference = SceneCharacterBuilder::Create(nullptr, "ReferenceRig");
    reference->Setup(player.Avatar);
    levelUp->GetGameObject()->SetActive(true);
    screen->Show(LevelUpMessageScreen::PlayerKey, "#belvylevel01", Model::GameText::GetString("#belvylevel01"), {}, false,
                 false);
    EXPECT_EQ(screen->ShownKey(), LevelUpMessageScreen::PlayerKey);
    SceneCharacter* shown = screen->_playerRig.Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Character(), player.Avatar);
    EXPECT_EQ(QOVATest::SlotChoices(*shown), QOVATest::SlotChoices(*reference));
    EXPECT_EQ(QOVATest::SlotChoices(*shown).at("Hat"), "Hat02");
}

// The generic picture shows one person at a time, drawn by the character rig with a head and a
// face, and over a few showings more than one of the tuned people.
TEST_F(LevelUpScreensTest, TheGenericPictureShowsOneRigDrawnPersonWithAFace) {
    ASSERT_GE(screen->_genericHeads.size(), 2u);
    levelUp->GetGameObject()->SetActive(true);
    std::set<Engine::GameObject*> seen;
    for (int i = 0; i < 12; ++i) {
        screen->Show("#restaurant03", "#belvylevel44", Model::GameText::GetString("#belvylevel44"), {}, false, false);
        app.RunFrame();
        Engine::GameObject* shown = nullptr;
        int up = 0;
        for (auto& head : screen->_genericHeads)
            if (head.Get()->ActiveInHierarchy()) ++up, shown = head.Get();
        ASSERT_EQ(up, 1) << "one person at a time";
        seen.insert(shown);
        auto* mirror = shown->GetComponent<UICharacter>();
        ASSERT_NE(mirror, nullptr) << "the person is drawn by the rig";
        for (const char* part : {"Head first Skin 0 Default", "Eyes first Untinted 0 Default", "Mouth first Default 0 Default"}) {
            bool drawn = false;
            for (auto* renderer : mirror->SortedSpriteRenderers())
                if (renderer->GetGameObject()->Name() == part)
                    if (auto* image = mirror->ImageFor(renderer))
                        drawn = image->IsActiveAndEnabled() && image->sprite && image->GetColor().a > 0.5f;
            EXPECT_TRUE(drawn) << part << " is not drawn";
        }
    }
    EXPECT_GE(seen.size(), 2u) << "the person is drawn at random";
    app.RunFrames(40);
    MenuTest::SaveScreenshot("level_up_generic_person.png");
}

TEST_F(LevelUpScreensTest, AFeatureLineIsFollowedByItsPopupWhoseContinueWaitsForTheTutorial) {
    state->Player.Level = 2;
    levelUp->StartLevelUpSequence(2, {"#panicUnlock", "#radioUnlock"});
    // "#levelUp" first, then the panic button's line.
    Continue();
    EXPECT_EQ(levelUp->CurrentLineKey(), "#belvylevel39");
    Continue();
    LevelUpGenericUnlock* popup = levelUp->_levelUpGenericUnlock.Get();
    ASSERT_TRUE(popup && Up(popup->GetGameObject()));
    UIButton* next = popup->_continueButton.Get();
    const std::size_t linesBefore = tutorials.shown.size();
    EXPECT_FALSE(Up(next->GetGameObject())) << "Continue waits for the grow-in and a moment after it";
    EXPECT_TRUE(app.RunUntil([&] { return Up(next->GetGameObject()); }, 60));
    EXPECT_EQ(tutorials.shown.size(), linesBefore) << "the panic button has no tutorial";
    EXPECT_EQ(Selected(), next->GetGameObject());
    MenuTest::SaveScreenshot("level_up_feature_popup.png");
    Key(SDLK_RETURN);
    Seconds(0.5f);
    EXPECT_FALSE(Up(popup->GetGameObject()));
    // The radio has a tutorial: it is shown before Continue comes.
    const std::size_t before = tutorials.shown.size();
    Continue();
    ASSERT_TRUE(Up(popup->GetGameObject()));
    Seconds(1.5f);
    EXPECT_GT(tutorials.shown.size(), before);
    EXPECT_TRUE(state->Tutorial.HasSeenMessage("#tutorial36"));
    EXPECT_TRUE(Up(next->GetGameObject()));
}

TEST_F(LevelUpScreensTest, TheDailyCoinsArePaidOnlyWhenTheirFlightLands) {
    const int before = state->Player.Coins();
    int done = 0;
    levelUp->StartDailyRewardSequence(3, 30, [&] { ++done; });
    Continue();
    EXPECT_EQ(levelUp->CurrentLineKey(), "#belvydailybonus01");
    Continue();
    BonusCoinsPopup* popup = levelUp->_bonusCoinsPopup.Get();
    ASSERT_TRUE(popup && Up(popup->GetGameObject()));
    EXPECT_EQ(state->Player.Coins(), before) << "not before the flight lands";
    auto* flight = popup->GetGameObject()->GetComponentInChildren<ExtraCoinAnimation>(true);
    ASSERT_NE(flight, nullptr);
    MenuTest::SaveScreenshot("level_up_daily_coins.png");
    ASSERT_TRUE(app.RunUntil([&] { return done == 1; }, 600));
    EXPECT_EQ(state->Player.Coins(), before + 30);
    EXPECT_FALSE(Up(popup->GetGameObject()));
}

TEST_F(LevelUpScreensTest, TheTraitChoiceOffersTheLockedTopicsAndUnlocksTheChosenOneOnContinue) {
    using Model::ConversationType;
    auto& open = state->Progression.ConversationsUnlocked;
    open.push_back(ConversationType::Activity);
    open.push_back(ConversationType::Social);
    const std::size_t openBefore = open.size();
    state->Player.Level = 3;
    levelUp->StartLevelUpSequence(3, {"#personalityWhatever"});
    Continue();
    LevelUpPersonalityUnlock* choice = levelUp->_levelUpPersonalityUnlock.Get();
    ASSERT_TRUE(choice && Up(choice->GetGameObject()));
    EXPECT_FALSE(Up(choice->_traitButtons[0].Get()->GetGameObject()));
    EXPECT_TRUE(Up(choice->_traitImages[0].Get()));
    EXPECT_FALSE(Up(choice->_traitButtons[2].Get()->GetGameObject()));
    EXPECT_TRUE(Up(choice->_traitImages[2].Get()));
    EXPECT_EQ(Selected(), choice->_traitButtons[1].Get()->GetGameObject()) << "the first topic still locked takes the focus";
    EXPECT_FALSE(Up(choice->_continueButton.Get()->GetGameObject()));
    choice->OnContinuePressed();
    EXPECT_TRUE(Up(choice->GetGameObject())) << "Continue without a choice is ignored";

    // Along the row with the keyboard to the romantic topic, chosen with Enter.
    Key(SDLK_RIGHT);
    Key(SDLK_RIGHT);
    ASSERT_EQ(Selected(), choice->_traitButtons[4].Get()->GetGameObject());
    Key(SDLK_RETURN);
    EXPECT_EQ(choice->SelectedTrait(), std::optional<std::string>("#personalityRomanticUnlock"));
    ASSERT_TRUE(Up(choice->_continueButton.Get()->GetGameObject()));
    app.RunFrames(5);
    MenuTest::SaveScreenshot("level_up_trait_choice.png");
    // The unlock screens' Continue on the pad confirms it.
    Tap(pad->ButtonWest());
    EXPECT_FALSE(Up(choice->GetGameObject()));
    EXPECT_EQ(open.size(), openBefore + 1);
    EXPECT_EQ(open.back(), ConversationType::Romance);
    EXPECT_EQ(state->Progression.GetUnlockableState("#personalityRomanticUnlock"),
              Model::Progression::UnlockableState::Unlocked);
    std::shared_ptr<Model::SaveData> data;
    ASSERT_TRUE(Model::SaveHelper::LoadGame(top->LoadedFilename(), data));
    EXPECT_EQ(data->gameState->Progression.ConversationsUnlocked.back(), ConversationType::Romance) << "saved at once";
    Seconds(0.6f);
    EXPECT_EQ(screen->ShownKey(), "#personalityRomanticUnlock");
    EXPECT_EQ(levelUp->CurrentLineKey(), "#belvylevel35");

    // A second choice in the same level-up starts afresh.
    choice->Show();
    EXPECT_FALSE(choice->SelectedTrait().has_value());
    EXPECT_FALSE(Up(choice->_continueButton.Get()->GetGameObject()));
    EXPECT_FALSE(Up(choice->_traitButtons[4].Get()->GetGameObject())) << "the topic just chosen is open now";
}

// A visit that finds a level-up plays its lines over the menu, then the menu shows itself and
// keeps what was unlocked: the game is saved and exactly one rolling backup of the slot is written.
TEST_F(LevelUpScreensTest, ALevelUpEndsInTheMenuWithTheUnlocksSavedAndOneBackup) {
    namespace fs = std::filesystem;
    auto backups = [&] {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(Model::SaveHelper::GetSaveFolder()))
            if (entry.path().extension() == Model::SaveHelper::BackupExtension &&
                entry.path().filename().string().rfind(top->LoadedFilename() + ".", 0) == 0)
                ++n;
        return n;
    };
    levelUp->SceneEnd();
    const int before = backups();
    state->Player.Level = state->Player.Level + 1;
    // Every place in town is open already, so the level's new place is skipped without the map.
    state->Progression.StereotypesUnlocked.clear();
    for (int s = 0; s < 10; ++s) state->Progression.StereotypesUnlocked.push_back(static_cast<Model::Stereotype>(s));
    // The next visit of the menu finds the level's unlocks.
    top->ChangeScene(PlayableSceneData::Find(ShellScenes::MainMenuSet));
    ASSERT_TRUE(app.RunUntil([&] { return !top->IsChangingScene() && Menu() && Sub<LevelUpSubSceneRoot>() &&
                                          Sub<LevelUpSubSceneRoot>()->GetGameObject()->ActiveSelf(); },
                             900))
        << "the level-up plays";
    // Each line and pop-up goes on with Enter.
    for (int i = 0; i < 40 && !Menu()->GetParts().mainUI->ActiveSelf(); ++i) Continue();
    ASSERT_TRUE(Menu()->GetParts().mainUI->ActiveSelf()) << "back in the menu";
    EXPECT_EQ(backups(), before + 1) << "one rolling backup";
    std::shared_ptr<Model::SaveData> data;
    ASSERT_TRUE(Model::SaveHelper::LoadGame(top->LoadedFilename(), data));
    EXPECT_EQ(data->gameState->Progression.UnlockablesStates.size(), state->Progression.UnlockablesStates.size());
    EXPECT_EQ(data->gameState->Player.Level, state->Player.Level);
    Seconds(1);
    EXPECT_EQ(backups(), before + 1) << "no other backup while the menu stays";
}

// The pearl twin of the coin pop-up: "+N" shows on the card, the pearls are the player's only when
// the flight lands, and the game is saved right then.
TEST_F(LevelUpScreensTest, ThePearlPopupPaysWhenItsFlightLandsAndSavesRightThen) {
    levelUp->GetGameObject()->SetActive(true);
    Engine::GameObject* canvas = levelUp->_bonusCoinsPopup.Get()->GetGameObject()->GetTransform().Parent()->GetGameObject();
    BonusPearlsPopup* popup = LevelUpScreensBuilder::BuildPearlsPopup(canvas);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Up(popup->GetGameObject())) << "built switched off";
    const int before = state->Player.Pearls();
    int done = 0;
    popup->GetGameObject()->SetActive(true);
    popup->Show(25, [&] { ++done; });
    Seconds(BonusResourcePopup::GrowSeconds + 0.1f);
    EXPECT_EQ(popup->_amountLabel.Get()->Text(), "+25");
    EXPECT_EQ(state->Player.Pearls(), before) << "not before the flight lands";
    MenuTest::SaveScreenshot("level_up_bonus_pearls.png");
    ASSERT_TRUE(app.RunUntil([&] { return state->Player.Pearls() != before; }, 600));
    EXPECT_EQ(state->Player.Pearls(), before + 25);
    std::shared_ptr<Model::SaveData> data;
    ASSERT_TRUE(Model::SaveHelper::LoadGame(top->LoadedFilename(), data));
    EXPECT_EQ(data->gameState->Player.Pearls(), before + 25) << "saved as it landed";
    EXPECT_EQ(done, 0) << "the card still shrinks away";
    ASSERT_TRUE(app.RunUntil([&] { return done == 1; }, 120));
    EXPECT_FALSE(Up(popup->GetGameObject()));
    Seconds(1);
    EXPECT_EQ(state->Player.Pearls(), before + 25);
    EXPECT_EQ(done, 1);
}

// However a reward pop-up ends (a click that skips it while it grows or while its flight is in the
// air, or the pop-up switched off under its flight), the reward is paid exactly once and saved at
// once; a skipped pop-up tells whoever waits on it of its end once, a switched-off one nobody.
TEST_F(LevelUpScreensTest, ASkippedOrCutShortRewardIsPaidExactlyOnce) {
    levelUp->GetGameObject()->SetActive(true);
    enum class End { ClickWhileGrowing, ClickWhileFlying, SwitchedOffWhileFlying };
    struct Case {
        bool pearls;
        End end;
    };
    Engine::GameObject* canvas = levelUp->_bonusCoinsPopup.Get()->GetGameObject()->GetTransform().Parent()->GetGameObject();
    BonusPearlsPopup* pearls = LevelUpScreensBuilder::BuildPearlsPopup(canvas);
    BonusCoinsPopup* coins = levelUp->_bonusCoinsPopup.Get();
    for (const Case& c : {Case{false, End::ClickWhileGrowing}, Case{false, End::ClickWhileFlying},
                          Case{false, End::SwitchedOffWhileFlying}, Case{true, End::ClickWhileGrowing},
                          Case{true, End::ClickWhileFlying}, Case{true, End::SwitchedOffWhileFlying}}) {
        SCOPED_TRACE(std::string(c.pearls ? "pearls" : "coins") + " case " + std::to_string(static_cast<int>(c.end)));
        BonusResourcePopup* popup = c.pearls ? static_cast<BonusResourcePopup*>(pearls) : coins;
        auto amount = [&] { return c.pearls ? state->Player.Pearls() : state->Player.Coins(); };
        const int before = amount();
        int done = 0;
        popup->GetGameObject()->SetActive(true);
        popup->Show(40, [&] { ++done; });
        Seconds(c.end == End::ClickWhileGrowing ? 0.2f : BonusResourcePopup::GrowSeconds + 0.25f);
        ASSERT_EQ(amount(), before) << "nothing is paid before the flight lands";
        if (c.end == End::SwitchedOffWhileFlying) {
            popup->GetGameObject()->SetActive(false);
        } else {
            // A click on the card, away from its texts.
            const Platform::Rect area = Engine::UI::RectTransform::Of(popup->_skipButton.Get()->GetGameObject())->ScreenRect();
            Events()->Click({area.xMin() + area.width * 0.08f, area.yMin() + area.height * 0.5f});
            app.RunFrame();
        }
        EXPECT_EQ(amount(), before + 40) << "paid at once";
        std::shared_ptr<Model::SaveData> data;
        ASSERT_TRUE(Model::SaveHelper::LoadGame(top->LoadedFilename(), data));
        EXPECT_EQ(c.pearls ? data->gameState->Player.Pearls() : data->gameState->Player.Coins(), before + 40)
            << "saved at once";
        const bool skipped = c.end != End::SwitchedOffWhileFlying;
        if (skipped) {
            ASSERT_TRUE(app.RunUntil([&] { return done > 0; }, 120));
        }
        Seconds(3);
        EXPECT_EQ(amount(), before + 40) << "the flight pays nothing more";
        EXPECT_EQ(done, skipped ? 1 : 0);
        EXPECT_FALSE(Up(popup->GetGameObject()));
    }
}

} // namespace LevelUpScreensTests
