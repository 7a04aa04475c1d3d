/*
 * Drives the salon's screens in their real scene and reads back what is visible, the coins, the
 * minutes and the client's look. Input comes as button presses, keys, pad, touch or shortcut
 * events, or by calling a screen's method directly. Changes to the client go between loading the
 * scene and starting the visit, so that the greeting and the menu already see them. Most tests run
 * the salon alone; the agency tests reach it through the lobby, the hotseat and the venue and then
 * check what is handed to the date.
 */
#include <algorithm>

#include "agency/bio/UISexualityDisplay.h"
#include "agency/flow/DatingAgencySceneRoot.h"
#include "agency/flow/HotseatDateConfirmSubSceneRoot.h"
#include "agency/salon/SalonFixture.h"
#include "agency/venue_draw/DateEnvelopeMiniGameSubScene.h"
#include "date/flow/RestaurantAsset.h"
#include "engine/input/Touchscreen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "model/characters/CharacterCandidateState.h"
#include "model/progression/StatStrings.h"
#include "ui/UICheatButton.h"

namespace AgencyTest {
namespace SalonScreensTests {

using QOVA::SalonAppearanceCategory;
using QOVA::Model::Stereotype;

using SalonScreensTest = SalonFixture;

TEST_F(SalonScreensTest, ExtraTimeIsBoughtTenMinutesAtATimeUpToFiftyAndNoFurther) {
    auto* salon = Open(1000);
    ASSERT_NE(salon, nullptr);
    auto* addTime = salon->GetParts().addTimeButton;
    EXPECT_FALSE(Shown(addTime)) << "no extra time before a treatment";
    struct Case {
        int start, purchases, end;
    };
    // Ten minutes cost 20 coins, and buying goes on while fewer than 50 minutes are left. From 20
    // that is 30, 40, 50 in three steps. From 15 it is 25, 35, 45, 55: the last purchase starts
    // below the limit and may end above it, at most at 59.
    for (const Case c : {Case{20, 3, 50}, Case{15, 4, 55}, Case{45, 1, 55}, Case{49, 1, 59}}) {
        SCOPED_TRACE(c.start);
        // Written straight into the record, which does not update the button. ClosePreview has to
        // follow before the button's visibility means anything.
        state->PreDateInfo->MinutesUntilDate = c.start;
        salon->ClosePreview(); // as a treatment ends
        for (int i = 0; i < c.purchases; ++i) {
            ASSERT_TRUE(Shown(addTime)) << "purchase " << i;
            addTime->Button()->Press();
        }
        EXPECT_EQ(Minutes(), c.end);
        EXPECT_FALSE(Shown(addTime));
        salon->AddTime(); // a shortcut once the button is gone buys nothing
        EXPECT_EQ(Minutes(), c.end);
    }
    // 3 + 4 + 1 + 1 = 9 purchases at 20 coins make 180. The extra AddTime calls in the loop would
    // show up here if they had charged.
    EXPECT_EQ(state->Player.Coins(), 1000 - 20 * 9);
    // Ten coins are half the price of one purchase. With 30 minutes left the time limit allows
    // buying, so the coins alone decide.
    state->Player.SetCoins(10);
    state->PreDateInfo->MinutesUntilDate = 30;
    salon->ClosePreview();
    addTime->Button()->Press();
    EXPECT_EQ(Minutes(), 30) << "not enough coins buys nothing";
    EXPECT_EQ(state->Player.Coins(), 10);
}

TEST_F(SalonScreensTest, AFreeEmptyProposalStillCountsAsATreatment) {
    // A table of three styles, one of them the client's own: at most two can be offered.
    QOVATest::TableGuard tables;
    // A copy is cut down, so the shared table keeps its rows. Four entries are the header and
    // three styles.
    auto facial = std::make_shared<QOVA::SpreadsheetTable>(*QOVA::SpreadsheetDatabase::Instance().GetTable("facial_hair"));
    facial->arrayData.resize(4);
    // The table also holds integer columns beside its text rows. They are cut to the same length
    // so that both views agree on the number of rows.
    if (facial->intDataColumnsDict)
        for (auto it = facial->intDataColumnsDict->begin(); it != facial->intDataColumnsDict->end(); ++it)
            it.value().resize(4);
    tables.Register(facial);
    auto* salon = Load();
    ASSERT_NE(salon, nullptr);
    auto client = Client();
    client->Gender = QOVA::Model::Gender::Male;
    // The client wears row 1, which leaves rows 2 and 3 to offer for three buttons.
    client->Appearance.Features["facialHair"] = 1;
    Begin(salon);
    salon->OpenFacialHair();
    auto* screen = salon->GetParts().facialHair;
    ASSERT_TRUE(Shown(screen));
    int empty = -1;
    // Remembers the last button without a proposal. Which one it is does not matter, but it must
    // exist for the rest of the test to say anything.
    for (int i = 0; i < 3; ++i)
        if (!screen->OptionAt(i)) empty = i;
    ASSERT_GE(empty, 0) << "a button is left without a proposal";
    EXPECT_EQ(screen->buttons[static_cast<std::size_t>(empty)]->timeLabel->Text(), "0-0");
    EXPECT_EQ(screen->buttons[static_cast<std::size_t>(empty)]->coinLabel->Text(), "0");
    const auto before = client->Appearance;
    // Choosing the empty button still opens a preview. It costs no coins and, with a range of 0-0,
    // no minutes, yet the treatment is entered in the changed features.
    screen->Choose(empty);
    const int coins = state->Player.Coins();
    ConfirmPreview(salon);
    EXPECT_EQ(state->Player.Coins(), coins);
    EXPECT_EQ(Minutes(), 60);
    EXPECT_EQ(salon->ChangedFeatures().count("facialHair"), 1u);
}

TEST_F(SalonScreensTest, GeneratedLooksOverOneHundredCoinsCannotBeChosen) {
    QOVATest::TableGuard tables;
    // Every blush costs 120 coins: each makeup proposal is priced beyond the salon's limit.
    auto blush = std::make_shared<QOVA::SpreadsheetTable>(*QOVA::SpreadsheetDatabase::Instance().GetTable("blush"));
    const int cost = blush->GetColumnIndexByName("cost");
    ASSERT_GE(cost, 0);
    // The first row is the header and is told apart by its address. Overwriting it would lose the
    // column name that prices are looked up by.
    for (auto& row : blush->arrayData)
        if (&row != &blush->arrayData.front()) row[static_cast<std::size_t>(cost)] = "120";
    // The test keeps its own pointer to the registered table, so the prices it edits further down
    // reach the game without registering again.
    tables.Register(blush);
    auto* salon = Load();
    ASSERT_NE(salon, nullptr);
    Client()->Gender = QOVA::Model::Gender::Female;
    Begin(salon);
    salon->OpenMakeup();
    auto* screen = salon->GetParts().makeup;
    ASSERT_NE(screen->OptionAt(0), nullptr);
    // Blush alone is 120, so whatever the other makeup items add, the proposal lies above the
    // limit.
    EXPECT_GT(screen->OptionAt(0)->CoinCost(), 100);
    EXPECT_EQ(screen->buttons[0]->coinLabel->Text(), std::to_string(screen->OptionAt(0)->CoinCost()));
    screen->buttons[0]->Button()->Button()->Press();
    // The press is refused without leaving the screen. The price stays on the button, so the
    // player can see what the look would cost.
    EXPECT_FALSE(Shown(salon->GetParts().preview));
    EXPECT_TRUE(Shown(screen));

    // At exactly 100 coins the look can be chosen.
    for (auto& row : blush->arrayData)
        if (&row != &blush->arrayData.front()) row[static_cast<std::size_t>(cost)] = "0";
    // The proposals on screen were priced with the old cells. New ones have to be drawn before the
    // free blush shows in a price.
    screen->RefreshButtonClicked();
    const int price = screen->OptionAt(0)->CoinCost();
    ASSERT_LE(price, 100);
    screen->Choose(0);
    EXPECT_TRUE(Shown(salon->GetParts().preview));
}

TEST_F(SalonScreensTest, LockedStereotypesAreDarkAndCannotBeChosen) {
    // Set before the visit opens. The two open types are neither the client's own nor the one the
    // screen is set to, so the picker cannot simply start on the current choice.
    state->Progression.StereotypesUnlocked = {Stereotype::Chic, Stereotype::Glam};
    auto* salon = Open();
    ASSERT_NE(salon, nullptr);
    salon->OpenHairStyles();
    auto* screen = salon->GetParts().hairStyle;
    auto* picker = screen->GetScreenParts().stereotypePicker;
    screen->SelectedStereotype = Stereotype::Edgy; // the client's own type, locked here
    screen->OnStereotypeButtonPressed();
    ASSERT_TRUE(Shown(picker));
    EXPECT_FALSE(Shown(screen));
    const auto& buttons = picker->GetParts().buttons;
    // A button's index is the number of its stereotype, so the ten buttons can be checked against
    // the enum.
    for (int i = 0; i < 10; ++i) {
        const bool open = i == static_cast<int>(Stereotype::Chic) || i == static_cast<int>(Stereotype::Glam);
        EXPECT_EQ(buttons[static_cast<std::size_t>(i)]->Button()->IsInteractable(), open) << i;
        EXPECT_EQ(buttons[static_cast<std::size_t>(i)]->Label()->GetGameObject()->ActiveSelf(), open) << i;
    }
    // The pad starts on the first open type in stereotype order.
    EXPECT_EQ(Focused(), buttons[static_cast<std::size_t>(Stereotype::Chic)]->GetGameObject());
    // Choose is called directly here, since the locked button takes no press. The lock has to hold
    // in the method as well: the picker stays open and the old choice is kept.
    picker->Choose(Stereotype::Vintage);
    EXPECT_TRUE(Shown(picker)) << "a locked type is not taken";
    EXPECT_EQ(screen->SelectedStereotype, Stereotype::Edgy);
    Tap(*pad->Control("dpad/down")); // Chic to Glam, the only other open button
    Tap(*pad->Control("buttonSouth"));
    EXPECT_FALSE(Shown(picker));
    EXPECT_TRUE(Shown(screen));
    EXPECT_EQ(screen->SelectedStereotype, Stereotype::Glam);
    // Another screen keeps judging for its own type.
    EXPECT_EQ(salon->GetParts().outfit->SelectedStereotype, Client()->Stereotype);
}

// Photographed at a size where the bio card can be read.
class SalonCompareTest : public SalonFixture {
protected:
    int ScreenWidth() const override { return 960; }
};

// The second type has to be unlocked before a reveal is offered. Paying sets both the revealed and
// the pinned mark and swaps the button for the badge.
TEST_F(SalonCompareTest, RevealingTheCandidatesTypeCostsOneHundredCoinsAndPinsThem) {
    state->Progression.StereotypesUnlocked = {Stereotype::Edgy};
    // After one reveal 150 coins are left, enough for another. The unchanged balance at the end
    // therefore shows that nothing was charged, not that the money ran out.
    auto* salon = Open(250);
    ASSERT_NE(salon, nullptr);
    auto* compare = salon->GetParts().compare;
    auto& parts = compare->GetParts();
    auto candidate = salon->Candidate();
    ASSERT_NE(candidate, nullptr);
    // With only one type unlocked there is nothing to reveal, even for a known type.
    candidate->CandidateState()->IsTypeRevealed = true;
    salon->OpenCompare();
    EXPECT_FALSE(Shown(parts.revealButton));
    EXPECT_FALSE(Shown(parts.stereotypeBadge));
    salon->CloseCompare();
    candidate->CandidateState()->IsTypeRevealed = false;

    state->Progression.StereotypesUnlocked = {Stereotype::Edgy, Stereotype::Geeky};
    // Set up again because both the unlocked types and the revealed mark have changed since the
    // screen was first filled.
    compare->Setup(candidate);
    salon->OpenCompare();
    EXPECT_TRUE(Shown(parts.revealButton));
    EXPECT_FALSE(Shown(parts.stereotypeBadge));
    EXPECT_FALSE(Shown(salon->GetParts().dateClock));
    for (int i = 0; i < 20; ++i) app.RunFrame();
    Shot("salon_compare.png");
    parts.revealButton->UIButton()->Button()->Press();
    EXPECT_EQ(state->Player.Coins(), 150);
    EXPECT_TRUE(candidate->CandidateState()->IsTypeRevealed);
    EXPECT_TRUE(candidate->CandidateState()->IsPinned);
    EXPECT_FALSE(Shown(parts.revealButton));
    EXPECT_TRUE(Shown(parts.stereotypeBadge));
    // Calls the reveal without its button, which is hidden by now.
    compare->Cheat(); // a second reveal costs nothing more
    EXPECT_EQ(state->Player.Coins(), 150);
    salon->CloseCompare();
    EXPECT_TRUE(Shown(salon->GetParts().dateClock));
    EXPECT_TRUE(Shown(salon->GetParts().menu));
}

TEST_F(SalonScreensTest, NotEnoughCoinsForTheRevealChangesNothing) {
    state->Progression.StereotypesUnlocked = {Stereotype::Edgy, Stereotype::Geeky};
    // One coin short of the price of 100.
    auto* salon = Open(99);
    ASSERT_NE(salon, nullptr);
    salon->OpenCompare();
    // This route pays like the button does, so with too few coins neither the mark nor the pin may
    // be set.
    salon->GetParts().compare->Cheat();
    EXPECT_EQ(state->Player.Coins(), 99);
    EXPECT_FALSE(salon->Candidate()->CandidateState()->IsTypeRevealed);
    EXPECT_FALSE(salon->Candidate()->CandidateState()->IsPinned);
}

TEST_F(SalonScreensTest, TheMenuOffersTheTreatmentsOfTheClientsGender) {
    struct Case {
        QOVA::Model::Gender gender;
        bool facial, makeup;
    };
    // All three genders run in one test, each with a freshly loaded scene, so every round has to
    // clear up after itself.
    for (const Case c : {Case{QOVA::Model::Gender::Male, true, false}, Case{QOVA::Model::Gender::Female, false, true},
                         Case{QOVA::Model::Gender::NonBinary, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.gender));
        auto* salon = Load();
        ASSERT_NE(salon, nullptr);
        auto client = Client();
        client->Gender = c.gender;
        // Removed for all three, though it matters for the non-binary client: the treatment is
        // offered while its advice is hidden, as there is no facial hair to judge.
        client->Appearance.Features.erase("facialHair");
        Begin(salon);
        const auto& menu = salon->GetParts().menu->GetParts();
        EXPECT_EQ(Shown(menu.facialHairButton), c.facial);
        EXPECT_EQ(Shown(menu.makeupButton), c.makeup);
        // A non-binary client without facial hair gets no advice on it, but the screen still opens.
        if (c.gender == QOVA::Model::Gender::NonBinary) {
            EXPECT_FALSE(Shown(menu.facialHairAdvice));
        }
        if (c.facial) {
            menu.facialHairButton->Button()->Press();
            EXPECT_EQ(salon->CurrentCategory(), SalonAppearanceCategory::FacialHair);
            salon->CloseFacialDecor();
            // Closing the screen resets the category. A confirmed treatment, by contrast, leaves
            // it set.
            EXPECT_EQ(salon->CurrentCategory(), SalonAppearanceCategory::Unknown);
        }
        // The next round must not inherit this client, so it is dropped before the scene goes.
        state->SetClient(nullptr);
        Engine::SceneManager::UnloadSceneAsync(QOVA::AgencyScenes::SalonScene);
        // Unloading takes some frames. Without the wait the next Load could find the old scene
        // still loaded and pick up its salon.
        app.RunUntil([&] { return !Engine::SceneManager::IsLoaded(QOVA::AgencyScenes::SalonScene); }, 30);
    }
}

TEST_F(SalonScreensTest, TheMenuAdviceNamesTheTypesThatLikeTheLook) {
    auto* salon = Open();
    ASSERT_NE(salon, nullptr);
    auto* message = salon->GetParts().menu->GetParts().stylistMessage;
    salon->GetParts().menu->GetParts().hairStyleAdvice->Button()->Press();
    ASSERT_TRUE(Shown(message));
    EXPECT_FALSE(message->Text().empty());
    // A leftover '#' would be a text key that was not looked up, and a leftover '@' a symbol that
    // was not filled in.
    EXPECT_EQ(message->Text().find('#'), std::string::npos) << message->Text();
    EXPECT_EQ(message->Text().find('@'), std::string::npos) << message->Text();
    // A tap before the prompt is up does nothing.
    message->TapToContinueClicked();
    EXPECT_TRUE(Shown(message));
    // The prompt comes up some frames after the text, and from then on a tap closes the message.
    ASSERT_TRUE(app.RunUntil([&] { return message->TapToContinueReady(); }, 120));
    message->TapToContinueClicked();
    EXPECT_FALSE(Shown(message));
}

TEST_F(SalonScreensTest, ALaterVisitGreetsTheClientByTheirOwnCount) {
    // Counted before the scene starts, so this is no longer the first visit of the game and the
    // stylist does not introduce herself.
    state->Player.Stats.UpdateStat(QOVA::Model::StatStrings::salonVisits, "currentPrestige");
    auto* salon = Load();
    ASSERT_NE(salon, nullptr);
    Client()->ClientState()->NumSalonVisits = 3; // this visit is the fourth
    // SceneBegin is called directly, as Begin would tap the greeting away before it could be read.
    // The client's count goes from 3 to 4 here.
    salon->SceneBegin();
    auto* message = salon->GetParts().menu->GetParts().stylistMessage;
    ASSERT_TRUE(app.RunUntil([&] { return message->TapToContinueReady(); }, 600));
    EXPECT_EQ(Client()->ClientState()->NumSalonVisits, 4);
    // The stylist's line comes in any of its five wordings.
    std::vector<std::string> wordings;
    // Built with the same lookup and symbol replacement as the shown line, so the whole text can
    // be compared and not just a part of it.
    for (const char* letter : {"a", "b", "c", "d", "e"})
        wordings.push_back(QOVA::Model::GameText::ReplaceSymbols(
            QOVA::Model::GameText::GetString(std::string("#salonIntroReturning") + letter)));
    EXPECT_NE(std::find(wordings.begin(), wordings.end(), message->Text()), wordings.end()) << message->Text();
    // This greeting has two lines. Both are tapped away before the salon reports ready and the
    // tutorial has been shown.
    message->TapToContinueClicked();
    ASSERT_TRUE(app.RunUntil([&] { return message->TapToContinueReady(); }, 600));
    message->TapToContinueClicked();
    ASSERT_TRUE(app.RunUntil([&] { return salon->IsReady(); }, 600));
    EXPECT_EQ(tutorials.shown.size(), 1u);
}

// The salon inside the agency: reached after the venue, and the date is told what changed.
class SalonInAgencyTest : public SalonFixture {
protected:
    // Checks after every change of scene where it has arrived, so a break in the route is reported
    // at its own step. A failed ASSERT returns from this helper alone, which is why callers wrap
    // it in ASSERT_NO_FATAL_FAILURE.
    void ToSalon() {
        // Has to be set before the venue is chosen, since the way on from there leads to the salon
        // in this test.
        state->Progression.SalonUnlocked = true;
        OpenAgency();
        ASSERT_TRUE(WaitForWalkIn());
        Lobby()->CharacterButtonClicked(0);
        Lobby()->ContinueButtonClicked();
        ASSERT_TRUE(IsCurrent<QOVA::HotseatSubSceneRoot>());
        DateWith(state->CandidatesList().front());
        ASSERT_TRUE(IsCurrent<QOVA::HotseatDateConfirmSubSceneRoot>());
        Sub<QOVA::HotseatDateConfirmSubSceneRoot>()->ConfirmClicked();
        ASSERT_TRUE(IsCurrent<QOVA::DateEnvelopeMiniGameSubScene>());
        // Picks the venue by its nationality and reports it to the agency directly, without
        // playing the envelope game.
        for (const auto& asset : QOVA::DateScenes::Restaurants())
            if (asset->GetNationality() == QOVA::Model::DateVenue::British)
                Agency()->SelectVenue(asset, QOVA::Model::DateVenue::British);
        ASSERT_TRUE(IsCurrent<QOVA::SalonSubSceneRoot>());
    }
};

TEST_F(SalonInAgencyTest, LeavingTheSalonTellsTheDateWhichLooksChanged) {
    ASSERT_NO_FATAL_FAILURE(ToSalon());
    // Set after the walk through the agency, so the treatment can be paid for whatever happened on
    // the way.
    state->Player.SetCoins(1000);
    auto* salon = Sub<QOVA::SalonSubSceneRoot>();
    auto* message = salon->GetParts().menu->GetParts().stylistMessage;
    for (int line = 0; line < 5 && !salon->IsReady(); ++line) {
        // Ends on either event, because the last tap may make the salon ready without another line
        // to wait for.
        ASSERT_TRUE(app.RunUntil([&] { return salon->IsReady() || message->TapToContinueReady(); }, 600));
        if (message->TapToContinueReady()) message->TapToContinueClicked();
    }
    ASSERT_TRUE(app.RunUntil([&] { return salon->IsReady(); }, 600));
    EXPECT_EQ(state->Player.Stats.GetIntStatValue(QOVA::Model::StatStrings::salonVisits), 1);
    salon->OpenHairStyles();
    salon->GetParts().hairStyle->Choose(0);
    ConfirmPreview(salon);
    // Kept before leaving, as the record moves to the date and is read from there afterwards.
    const int minutes = Minutes();
    EXPECT_LT(minutes, 60);
    salon->GetParts().leaveButton->Button()->Press();
    ASSERT_NE(state->Date, nullptr) << "without a gift shop the date starts";
    // The date takes the pre-date record over.
    ASSERT_NE(state->Date->PreDateInfo, nullptr);
    // One entry for one treatment, under the name of the feature and not of the screen.
    EXPECT_EQ(state->Date->PreDateInfo->AppearanceChanges, std::vector<std::string>{"hair"});
    EXPECT_EQ(state->Date->PreDateInfo->MinutesUntilDate, minutes);
    // A second press while the scene changes starts nothing twice.
    const auto date = state->Date;
    salon->GoToDate();
    // The same object and a list that still has one entry: the second call neither replaces the
    // date nor appends the change again.
    EXPECT_EQ(state->Date, date);
    EXPECT_EQ(state->Date->PreDateInfo->AppearanceChanges, std::vector<std::string>{"hair"});
}

TEST_F(SalonInAgencyTest, LeavingWithoutATreatmentChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(ToSalon());
    auto* salon = Sub<QOVA::SalonSubSceneRoot>();
    // Called at once, with the greeting still running. Leaving does not depend on the salon having
    // become ready.
    salon->GoToDate();
    ASSERT_NE(state->Date, nullptr);
    ASSERT_NE(state->Date->PreDateInfo, nullptr);
    // The record is still handed over, with an empty list of changes and the full 60 minutes.
    EXPECT_TRUE(state->Date->PreDateInfo->AppearanceChanges.empty());
    EXPECT_EQ(state->Date->PreDateInfo->MinutesUntilDate, 60);
}

} // namespace SalonScreensTests
} // namespace AgencyTest

namespace AgencyTest {
namespace SalonScreensTests {

using QOVA::Model::Stereotype;

TEST_F(SalonCompareTest, ThePadsInfoModeWalksTheCardAndAnyOtherDeviceLeavesIt) {
    state->Progression.StereotypesUnlocked = {Stereotype::Edgy, Stereotype::Geeky};
    auto* salon = Open();
    ASSERT_NE(salon, nullptr);
    auto* input = top->GetInputManager();
    ASSERT_NE(input, nullptr);
    // The touchscreen has to exist before the test can switch to it.
    auto* touch = Engine::InputSystem::AddDevice<Engine::Touchscreen>();
    salon->OpenCompare();
    // The prompt for the info mode belongs to the pad. This press makes the pad the current
    // device, so the prompt can show.
    Tap(*pad->Control("dpad/up"));
    ASSERT_EQ(input->CurrentInputType(), QOVA::InputType::Gamepad);
    auto* compare = salon->GetParts().compare;
    auto& parts = compare->GetParts();
    EXPECT_TRUE(Shown(parts.infoModeLabel));
    // Raises the reader's event directly, so the test does not depend on which button it is bound
    // to.
    top->GetInputReader()->OnSalonInformation.Invoke();
    ASSERT_TRUE(compare->IsInfoModeActive());
    // While the card is being walked the back button takes no input, so it cannot be pressed by
    // accident. It has to come back when the mode ends, which is checked after the touch.
    EXPECT_FALSE(parts.backButton->Button()->IsInteractable());
    for (int i = 0; i < 20; ++i) app.RunFrame();
    Shot("salon_compare_info_mode.png");
    // Touching the screen leaves the info mode and hides its prompt.
    Engine::InputSystem::QueueTouch(*touch, 0, true, {5, 5});
    app.RunFrame();
    Engine::InputSystem::QueueTouch(*touch, 0, false, {5, 5});
    app.RunFrame();
    ASSERT_EQ(input->CurrentInputType(), QOVA::InputType::Touch);
    EXPECT_FALSE(compare->IsInfoModeActive());
    EXPECT_FALSE(Shown(parts.infoModeLabel));
    EXPECT_TRUE(parts.backButton->Button()->IsInteractable());
    // Back on the pad the prompt returns, but the mode itself has to be started anew.
    Tap(*pad->Control("dpad/up"));
    ASSERT_EQ(input->CurrentInputType(), QOVA::InputType::Gamepad);
    EXPECT_TRUE(Shown(parts.infoModeLabel));
    // A blocked info mode neither starts nor shows its prompt.
    compare->SetInfoModeBlocked(true);
    EXPECT_FALSE(Shown(parts.infoModeLabel));
    // Calling the toggle itself shows that the block holds in the mode and not just in the hidden
    // prompt.
    compare->ToggleInfoMode();
    EXPECT_FALSE(compare->IsInfoModeActive());
}

TEST_F(SalonScreensTest, TheWholeMenuOfTreatmentsEarnsTheSalonAchievement) {
    auto* salon = Open();
    ASSERT_NE(salon, nullptr);
    // Three of the four treatments on a male client's menu. With the repeated hair there are four
    // calls but three different features, so counting calls would unlock the achievement too
    // early.
    for (const char* feature : {"hairColor", "hair", "facialHair"}) salon->AddChangedFeature(feature);
    salon->AddChangedFeature("hair"); // the same treatment twice counts once
    EXPECT_FALSE(state->Player.Achievements.IsUnlocked("#achievement7"));
    // The outfit completes the set. The check runs as the feature is added, with no need to leave
    // the salon.
    salon->AddChangedFeature("outfit");
    EXPECT_TRUE(state->Player.Achievements.IsUnlocked("#achievement7"));
}

TEST_F(SalonScreensTest, WithoutEnoughCoinsTheTreatmentIsNotDone) {
    auto* salon = Open(0);
    ASSERT_NE(salon, nullptr);
    // A copy, so that it keeps the old hair row even if the client's look were changed.
    const auto before = Client()->Appearance;
    salon->OpenHairStyles();
    auto* screen = salon->GetParts().hairStyle;
    ASSERT_NE(screen->OptionAt(0), nullptr);
    ASSERT_GT(screen->OptionAt(0)->CoinCost(), 0);
    screen->Choose(0);
    auto* preview = salon->GetParts().preview;
    // Waits until the preview takes input, so that the refusal below can come from the coins and
    // not from confirming too early.
    ASSERT_TRUE(app.RunUntil([&] { return preview->IsReady(); }, 300));
    preview->Confirm();
    // Gives a treatment that had started after all the time to show in the timer, the clock or the
    // look.
    for (int i = 0; i < 30; ++i) app.RunFrame();
    EXPECT_TRUE(Shown(preview)) << "the preview stays";
    EXPECT_FALSE(preview->GetParts().treatmentTimer->IsPlaying());
    EXPECT_EQ(Minutes(), 60);
    EXPECT_TRUE(salon->ChangedFeatures().empty());
    std::int32_t hair = 0, was = 0;
    Client()->Appearance.TryGetFeature("hair", hair);
    before.TryGetFeature("hair", was);
    EXPECT_EQ(hair, was);
    // Cancelling goes back to the same proposals.
    const auto proposal = *screen->OptionAt(0);
    preview->Cancel();
    EXPECT_TRUE(Shown(screen));
    // The two start with different values, so a look without the feature fails the comparison
    // instead of passing as equal.
    std::int32_t row = 0, again = -1;
    proposal.Appearance().TryGetFeature("hair", row);
    screen->OptionAt(0)->Appearance().TryGetFeature("hair", again);
    EXPECT_EQ(row, again);
}

TEST_F(SalonScreensTest, ShortcutsWaitForTheFirstTutorialAndThenReachTheOpenScreen) {
    auto* salon = Load();
    ASSERT_NE(salon, nullptr);
    auto* reader = top->GetInputReader();
    salon->SceneBegin();
    // With 30 minutes left the add-time button would be offered. If the shortcut does nothing, the
    // reason is then the visit that has not opened yet.
    state->PreDateInfo->MinutesUntilDate = 30;
    salon->ClosePreview(); // the add-time button shows
    reader->OnSalonAddTime.Invoke();
    EXPECT_EQ(Minutes(), 30) << "no shortcut before the salon has opened";
    auto* message = salon->GetParts().menu->GetParts().stylistMessage;
    for (int line = 0; line < 5 && !salon->IsReady(); ++line) {
        app.RunUntil([&] { return salon->IsReady() || message->TapToContinueReady(); }, 600);
        if (message->TapToContinueReady()) message->TapToContinueClicked();
    }
    ASSERT_TRUE(salon->IsReady());
    ASSERT_EQ(tutorials.shown.size(), 1u);
    // Works out the button's visibility again now that the salon is open. The same shortcut as
    // before then adds its ten minutes: 30 becomes 40.
    salon->ClosePreview();
    reader->OnSalonAddTime.Invoke();
    EXPECT_EQ(Minutes(), 40);
    salon->OpenOutfits();
    auto* outfits = salon->GetParts().outfit;
    ASSERT_NE(outfits->OptionAt(0), nullptr);
    // The style and refresh shortcuts go to the screen that is open, here the outfits. While the
    // picker covers that screen it has to be cancelled before the next shortcut is sent.
    reader->OnSalonChangeStyle.Invoke();
    EXPECT_TRUE(Shown(outfits->GetScreenParts().stereotypePicker));
    outfits->GetScreenParts().stereotypePicker->OnCancel();
    EXPECT_TRUE(Shown(outfits));
    const int coins = state->Player.Coins();
    reader->OnSalonRefresh.Invoke();
    EXPECT_TRUE(Shown(outfits));
    EXPECT_EQ(state->Player.Coins(), coins) << "new ideas are free";
}

} // namespace SalonScreensTests
} // namespace AgencyTest

namespace AgencyTest {
namespace SalonScreensTests {

TEST_F(SalonScreensTest, ThePadsAdviceShortcutGivesTheAdviceOfTheFocusedTreatment) {
    auto* salon = Open();
    ASSERT_NE(salon, nullptr);
    auto* menu = salon->GetParts().menu;
    auto* message = menu->GetParts().stylistMessage;
    auto* reader = top->GetInputReader();
    // The focus starts on the hair colour, so the shortcut finds a treatment without advice and
    // opens no message.
    reader->OnSalonAdvice.Invoke(); // the hair colour has no advice
    EXPECT_FALSE(Shown(message));
    Key(SDLK_DOWN);
    ASSERT_EQ(Focused(), menu->GetParts().hairStyleButton->GetGameObject());
    // Moving the focus is enough to remember the category, without opening the treatment. The
    // shortcut then answers for it.
    EXPECT_EQ(menu->RememberedAdvice(), QOVA::SalonAppearanceCategory::Hairstyle);
    reader->OnSalonAdvice.Invoke();
    EXPECT_TRUE(Shown(message));
    EXPECT_FALSE(message->Text().empty());
}

TEST_F(SalonScreensTest, AConfirmedHairColourStaysAndTakesItsMinutes) {
    auto* salon = Open();
    ASSERT_NE(salon, nullptr);
    const auto client = Client();
    std::int32_t own = 0;
    ASSERT_TRUE(client->Appearance.TryGetFeature("hairColor", own));
    salon->OpenHairColour();
    auto* colours = salon->GetParts().hairColour;
    // Any colour but the client's own will do: row 2 if the client wears row 1, otherwise row 1.
    // Rows count from 1 and buttons from 0, hence the index one lower.
    const int other = own == 1 ? 2 : 1;
    colours->Buttons()[static_cast<std::size_t>(other - 1)]->Button()->Press();
    const int price = colours->SelectedColorCoinCost();
    // Hair colours keep their cost in a column named "price", whereas the clothes and makeup
    // tables use "cost".
    EXPECT_EQ(price, QOVA::SalonProposals::RowCost("hair_colour", other, "price"));
    colours->GetParts().continueButton->Button()->Press();
    // Read after the colour is tried on and before it is confirmed, so the difference below is the
    // treatment's price alone.
    const int coins = state->Player.Coins();
    ConfirmPreview(salon);
    std::int32_t worn = 0;
    client->Appearance.TryGetFeature("hairColor", worn);
    EXPECT_EQ(worn, other);
    EXPECT_EQ(colours->CurrentColour(), other);
    EXPECT_EQ(state->Player.Coins(), coins - price);
    // The spelling matters: the time table knows the treatment as "hairColour", while the client's
    // feature and the changed set use "hairColor".
    const auto [min, max] = QOVA::SalonTimeCalculator::GetTimeRange("hairColour");
    // The visit starts with 60 minutes, so 60 minus the rest is the drawn time, which may equal
    // the minimum but not the maximum.
    EXPECT_GE(60 - Minutes(), min);
    EXPECT_LT(60 - Minutes(), max);
    EXPECT_EQ(salon->ChangedFeatures(), std::set<std::string>{"hairColor"});
    EXPECT_EQ(salon->CurrentCategory(), QOVA::SalonAppearanceCategory::HairColor) << "kept until another screen opens";
}

TEST_F(SalonScreensTest, LeavingOutsideTheAgencyDoesNothing) {
    auto* salon = Open();
    ASSERT_NE(salon, nullptr);
    salon->GetParts().leaveButton->Button()->Press();
    // With no agency around it the salon has nowhere to go. It must not mark itself as left or
    // keep its canvas locked, or the player would be stuck on a dead screen.
    EXPECT_FALSE(salon->HasLeft());
    EXPECT_EQ(state->Date, nullptr);
    EXPECT_TRUE(salon->GetParts().mainCanvasGroup->interactable);
}

} // namespace SalonScreensTests
} // namespace AgencyTest

namespace AgencyTest {
namespace SalonScreensTests {

TEST_F(SalonScreensTest, InputFrozenForATreatmentComesBackWhenTheSalonIsSwitchedOff) {
    auto* salon = Open();
    ASSERT_NE(salon, nullptr);
    salon->OpenHairStyles();
    salon->GetParts().hairStyle->Choose(0);
    auto* preview = salon->GetParts().preview;
    ASSERT_TRUE(app.RunUntil([&] { return preview->IsReady(); }, 300));
    // Starting the treatment freezes input for the whole game, not just for the salon.
    preview->Confirm();
    auto* input = top->GetInputManager();
    ASSERT_TRUE(preview->GetParts().treatmentTimer->IsPlaying());
    ASSERT_TRUE(input->IsInputFrozen());
    // Switched off in the middle of the treatment, so its normal end is not reached. The freeze
    // has to be lifted here, or later scenes would take no input.
    salon->GetGameObject()->SetActive(false);
    EXPECT_FALSE(input->IsInputFrozen());
}

} // namespace SalonScreensTests
} // namespace AgencyTest

namespace AgencyTest {
namespace SalonScreensTests {

TEST_F(SalonScreensTest, CancelStepsBackOneLevelAndNeverOutOfTheSalon) {
    auto* salon = Open();
    ASSERT_NE(salon, nullptr);
    salon->OpenHairStyles();
    auto* styles = salon->GetParts().hairStyle;
    // Opens a third level above the menu and the hairstyles. The pad's east button and Escape are
    // used in turn, as both mean cancel, and each press may close one level only.
    styles->OnStereotypeButtonPressed();
    auto* picker = styles->GetScreenParts().stereotypePicker;
    ASSERT_TRUE(Shown(picker));
    Tap(*pad->Control("buttonEast"));
    EXPECT_FALSE(Shown(picker));
    EXPECT_TRUE(Shown(styles));
    styles->Choose(0);
    auto* preview = salon->GetParts().preview;
    ASSERT_TRUE(app.RunUntil([&] { return preview->IsReady(); }, 300));
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(Shown(preview));
    EXPECT_TRUE(Shown(styles));
    Tap(*pad->Control("buttonEast"));
    EXPECT_FALSE(Shown(styles));
    EXPECT_TRUE(Shown(salon->GetParts().menu));
    // Back on the menu no treatment is selected any more.
    EXPECT_EQ(salon->CurrentCategory(), QOVA::SalonAppearanceCategory::Unknown);
    salon->OpenCompare();
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(Shown(salon->GetParts().compare));
    EXPECT_TRUE(Shown(salon->GetParts().menu));
    // One press more than there are levels. It must neither close the menu nor cost time.
    Key(SDLK_ESCAPE);
    EXPECT_TRUE(Shown(salon->GetParts().menu)) << "the menu has no way back";
    EXPECT_EQ(Minutes(), 60);
}

} // namespace SalonScreensTests
} // namespace AgencyTest

namespace AgencyTest {
namespace SalonScreensTests {

TEST_F(SalonScreensTest, AHairstyleIsJudgedBareHeadedButTheClientKeepsTheirHat) {
    auto* salon = Load();
    ASSERT_NE(salon, nullptr);
    // Put on before the visit starts, with a row other than 1, which is the one for no hat.
    Client()->Appearance.Clothing["hat"] = 3;
    Begin(salon);
    salon->OpenHairStyles();
    auto* styles = salon->GetParts().hairStyle;
    ASSERT_NE(styles->OptionAt(0), nullptr);
    std::int32_t hat = 0;
    ASSERT_TRUE(styles->OptionAt(0)->Appearance().TryGetClothing("hat", hat));
    // The hat is taken off in the proposal's own copy of the look, so it can stay on the client.
    EXPECT_EQ(hat, 1) << "the proposal is scored without the hat";
    std::int32_t row = 0;
    styles->OptionAt(0)->Appearance().TryGetFeature("hair", row);
    styles->Choose(0);
    // The preview combines two looks: the hair comes from the proposal, the hat from the client.
    // Applying the proposal as it stands would take the hat away.
    const auto* previewed = salon->GetParts().preview->PreviewedAppearance();
    ASSERT_NE(previewed, nullptr);
    ASSERT_TRUE(previewed->TryGetClothing("hat", hat));
    EXPECT_EQ(hat, 3);
    std::int32_t previewedHair = 0;
    previewed->TryGetFeature("hair", previewedHair);
    EXPECT_EQ(previewedHair, row);
    ConfirmPreview(salon);
    // Checked again after paying, since the confirmed look is written to the client and could
    // still bring the bare head with it.
    ASSERT_TRUE(Client()->Appearance.TryGetClothing("hat", hat));
    EXPECT_EQ(hat, 3);
}

} // namespace SalonScreensTests
} // namespace AgencyTest
