#include <algorithm>

#include "agency/salon/SalonFixture.h"
#include "characters/ColorData.h"
#include "characters/SceneCharacter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/progression/StatStrings.h"

namespace AgencyTest {
namespace SalonPlayTests {

using QOVA::SalonAppearanceCategory;

class SalonPlayTest : public SalonFixture {
protected:
    int ScreenWidth() const override { return 960; }
    void Settle(int frames = 30) {
        for (int i = 0; i < frames; ++i) app.RunFrame();
    }
};

// A whole visit with the keys and the pad: the greeting, a new hairstyle chosen and paid for, the
// clock taking its minutes, the stars lighting up and the look staying with the client.
TEST_F(SalonPlayTest, APlayerGivesTheClientANewHairstyleWithTheKeysAndThePad) {
    auto* salon = Load();
    ASSERT_NE(salon, nullptr);
    const auto client = Client();
    std::int32_t hairBefore = -1;
    ASSERT_TRUE(client->Appearance.TryGetFeature("hair", hairBefore));
    salon->SceneBegin();
    auto* message = salon->GetParts().menu->GetParts().stylistMessage;
    ASSERT_TRUE(app.RunUntil([&] { return message->TapToContinueReady(); }, 600));
    // The first visit of the game: the stylist introduces herself.
    EXPECT_NE(message->Text().find(salon->Stylist()->FirstName()), std::string::npos) << message->Text();
    Shot("salon_greeting.png");
    for (int line = 0; line < 5 && !salon->IsReady(); ++line) {
        ASSERT_TRUE(app.RunUntil([&] { return salon->IsReady() || message->TapToContinueReady(); }, 600));
        if (!salon->IsReady()) PressEnter();
    }
    ASSERT_TRUE(app.RunUntil([&] { return salon->IsReady(); }, 600));
    EXPECT_EQ(tutorials.shown.size(), 1u) << "the salon's first tutorial";
    auto& menu = salon->GetParts().menu->GetParts();
    EXPECT_EQ(Focused(), menu.hairColourButton->GetGameObject());
    Settle();
    Shot("salon_menu_before.png");

    // Down to the hairstyles with the pad, in with its south button.
    Tap(*pad->Control("dpad/down"));
    ASSERT_EQ(Focused(), menu.hairStyleButton->GetGameObject());
    Tap(*pad->Control("buttonSouth"));
    ASSERT_EQ(salon->CurrentCategory(), SalonAppearanceCategory::Hairstyle);
    auto* styles = salon->GetParts().hairStyle;
    ASSERT_TRUE(Shown(styles));
    ASSERT_NE(styles->OptionAt(0), nullptr);
    const auto option = *styles->OptionAt(0);
    Settle();
    Shot("salon_hairstyles.png");

    // The first proposal has the focus; Enter opens its preview.
    ASSERT_EQ(Focused(), styles->buttons[0]->GetGameObject());
    PressEnter();
    auto* preview = salon->GetParts().preview;
    ASSERT_TRUE(Shown(preview));
    EXPECT_FALSE(Shown(styles));
    ASSERT_TRUE(app.RunUntil([&] { return preview->IsReady(); }, 300));
    EXPECT_EQ(preview->SelectedColorCoinCost(), option.CoinCost());
    EXPECT_GE(preview->LastReactionRow(), 1);
    Settle();
    Shot("salon_preview.png");

    const int coins = state->Player.Coins();
    ASSERT_EQ(Focused(), preview->GetParts().confirmButton->GetGameObject());
    PressEnter();
    EXPECT_EQ(state->Player.Coins(), coins - option.CoinCost());
    // The clock has drawn the minutes the treatment takes.
    auto* range = preview->GetParts().timeRange;
    ASSERT_TRUE(app.RunUntil([&] { return preview->GetParts().treatmentTimer->IsPlaying() && range->middleLabel->Text() != "-"; }, 600));
    Settle(10);
    Shot("salon_treatment_clock.png");
    ASSERT_TRUE(app.RunUntil([&] { return !preview->GetParts().treatmentTimer->IsPlaying(); }, 900));
    const int took = preview->GetParts().treatmentTimer->LastTreatmentTime();
    EXPECT_GE(took, option.TimeCostMin());
    EXPECT_LT(took, std::max(option.TimeCostMax(), option.TimeCostMin() + 1));
    EXPECT_EQ(Minutes(), 60 - took);
    EXPECT_EQ(salon->GetParts().dateClock->timerLabel->Text(), std::to_string(60 - took));

    std::int32_t hairAfter = -1;
    ASSERT_TRUE(client->Appearance.TryGetFeature("hair", hairAfter));
    std::int32_t proposed = -2;
    option.Appearance().TryGetFeature("hair", proposed);
    EXPECT_EQ(hairAfter, proposed);
    EXPECT_NE(hairAfter, hairBefore);
    EXPECT_EQ(salon->GetParts().rating->CurrentRating(), 1);
    EXPECT_EQ(salon->ChangedFeatures(), std::set<std::string>{"hair"});
    EXPECT_EQ(state->Player.Stats.GetIntStatValue(QOVA::Model::StatStrings::salonTreatmentsDone), 1);
    EXPECT_TRUE(Shown(salon->GetParts().menu));
    Settle();
    Shot("salon_menu_after.png");
}

// Changing a colour shows on the client at once, before paying; cancelling puts the colour back.
TEST_F(SalonPlayTest, AHairColourIsTriedOnAndPutBackWhenThePreviewIsCancelled) {
    auto* salon = Open();
    ASSERT_NE(salon, nullptr);
    const auto client = Client();
    std::int32_t own = 0;
    ASSERT_TRUE(client->Appearance.TryGetFeature("hairColor", own));
    PressEnter(); // the hair colour button has the focus
    auto* colours = salon->GetParts().hairColour;
    ASSERT_TRUE(Shown(colours));
    ASSERT_GE(colours->Buttons().size(), 2u);
    EXPECT_EQ(Focused(), colours->Buttons()[static_cast<std::size_t>(own - 1)]->GetGameObject());
    // No way out while the client wears a colour not paid for.
    EXPECT_FALSE(Shown(salon->GetParts().leaveButton));
    auto* continueButton = colours->GetParts().continueButton->Button();
    EXPECT_FALSE(continueButton->IsInteractable());
    const int other = own == 1 ? 2 : 1;
    colours->Buttons()[static_cast<std::size_t>(other - 1)]->Button()->Press();
    std::int32_t worn = 0;
    client->Appearance.TryGetFeature("hairColor", worn);
    EXPECT_EQ(worn, other);
    EXPECT_TRUE(continueButton->IsInteractable());
    Settle();
    Shot("salon_hair_colours.png");
    continueButton->Press();
    auto* preview = salon->GetParts().preview;
    ASSERT_TRUE(app.RunUntil([&] { return preview->IsReady(); }, 300));
    // No advice and no reaction for a colour.
    EXPECT_FALSE(Shown(preview->GetParts().stylistMessage));
    EXPECT_EQ(preview->LastReactionRow(), 0);
    preview->Cancel();
    client->Appearance.TryGetFeature("hairColor", worn);
    EXPECT_EQ(worn, own);
    EXPECT_TRUE(Shown(colours));
    EXPECT_EQ(colours->SelectedColour(), 0);
    EXPECT_EQ(Minutes(), 60);
}

// The make-up proposals carry their colours, so looks that differ only in make-up can be told apart.
TEST_F(SalonPlayTest, MakeupProposalsShowTheirColours) {
    auto* salon = Load();
    ASSERT_NE(salon, nullptr);
    Client()->Gender = QOVA::Model::Gender::Female;
    Client()->Stereotype = QOVA::Model::Stereotype::Glam;
    Begin(salon);
    salon->OpenMakeup();
    auto* makeup = salon->GetParts().makeup;
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(makeup->OptionAt(i), nullptr);
        EXPECT_TRUE(Shown(makeup->buttons[static_cast<std::size_t>(i)]->makeupSwatches));
    }
    std::int32_t row = 0;
    if (makeup->OptionAt(0)->Appearance().TryGetFeature("lipstickColor", row) && row > 1) {
        EXPECT_EQ(makeup->buttons[0]->swatches[2]->GetColor(), QOVA::ColorData::GetColor("lipstick_colour", row));
    }
    Settle();
    Shot("salon_makeup.png");
    salon->CloseMakeup();
    salon->OpenHairStyles();
    EXPECT_FALSE(Shown(salon->GetParts().hairStyle->buttons[0]->makeupSwatches));
}

} // namespace SalonPlayTests
} // namespace AgencyTest
