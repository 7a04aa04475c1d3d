/*
 * Checks the rules of the basic information page in player creation, and the starting values of
 * the preferences page. Two tests put the page alone on a bare game object, which is enough for
 * dates and gender; the others call Open() first and reach the pages through root. Names pass
 * through the page's banned word table, which several tests fill from CSV text so that the
 * expected result can be worked out by hand. A LogCapture is created before the calls whose
 * messages it is asked about.
 */
#include <gtest/gtest.h>

#include "core/spreadsheet/SpreadsheetTable.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "model/characters/Horoscope.h"
#include "ui/BelvyMessageSpeech.h"
#include "ui/UIButton.h"
#include "player_creation/PlayerCreationScreenBasicInfo.h"
#include "player_creation/PlayerCreationScreenCharacters.h"
#include "player_creation/PlayerCreationScreenPreferences.h"
#include "support/LogCapture.h"
#include "PlayerCreationFixture.h"

using QOVA::PlayerCreationScreenBasicInfo;
using QOVA::Model::Gender;
using QOVA::Model::Horoscope;

namespace BasicInfoRulesTests {

class BasicInfoRulesTest : public PlayerCreationTest::CreationFixture {};

TEST_F(BasicInfoRulesTest, BirthdaysWrapWithinTheMonthsOfALeapYear) {
    auto* screen = Engine::GameObject::Create("BasicInfo")->AddComponent<PlayerCreationScreenBasicInfo>();
    struct Step {
        int month, day;
        void (PlayerCreationScreenBasicInfo::*change)();
        int wantMonth, wantDay;
    };
    // The day wraps inside its month and leaves the month alone: 29 February plus a day is 1
    // February. A month change keeps the day if the new month has it, as 10 January back to 10
    // December does, and otherwise lowers it to the last day, as 31 March back to 29 February
    // does.
    const Step steps[] = {
        {3, 31, &PlayerCreationScreenBasicInfo::DecreaseMonth, 2, 29}, // the day follows the shorter month
        {3, 31, &PlayerCreationScreenBasicInfo::IncreaseMonth, 4, 30},
        {2, 28, &PlayerCreationScreenBasicInfo::IncreaseDay, 2, 29},   // 29 February exists
        {2, 29, &PlayerCreationScreenBasicInfo::IncreaseDay, 2, 1},
        {1, 10, &PlayerCreationScreenBasicInfo::DecreaseMonth, 12, 10},
        {12, 10, &PlayerCreationScreenBasicInfo::IncreaseMonth, 1, 10},
        {3, 1, &PlayerCreationScreenBasicInfo::DecreaseDay, 3, 31},
        {4, 30, &PlayerCreationScreenBasicInfo::IncreaseDay, 4, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.month) + "/" + std::to_string(s.day));
        // One screen serves every row, so both values are set afresh, the month first because it
        // governs which days exist.
        screen->SetMonth(s.month);
        screen->SetDay(s.day);
        (screen->*s.change)();
        EXPECT_EQ(screen->Month(), s.wantMonth);
        EXPECT_EQ(screen->Day(), s.wantDay);
    }
    // 21 March is the first day of Aries, so one day back must change the sign. This shows that
    // the sign follows the current date.
    screen->SetMonth(3);
    screen->SetDay(21);
    EXPECT_EQ(screen->StarSign(), Horoscope::Aries);
    screen->DecreaseDay();
    EXPECT_EQ(screen->StarSign(), Horoscope::Pisces);
}

TEST_F(BasicInfoRulesTest, GenderCyclesBothWays) {
    auto* screen = Engine::GameObject::Create("BasicInfo")->AddComponent<PlayerCreationScreenBasicInfo>();
    screen->SetGender(Gender::Male);
    // Three steps make a full circle back to Male, which is also where the downward run below has
    // to start.
    const Gender up[] = {Gender::Female, Gender::NonBinary, Gender::Male};
    for (Gender want : up) {
        screen->IncreaseGender();
        EXPECT_EQ(screen->Gender(), want);
    }
    const Gender down[] = {Gender::NonBinary, Gender::Female, Gender::Male};
    for (Gender want : down) {
        screen->DecreaseGender();
        EXPECT_EQ(screen->Gender(), want);
    }
    EXPECT_EQ(PlayerCreationScreenBasicInfo::GenderTextKey(Gender::Female), "#genderTextLabel2");
    // 7 is no named gender; the lookup answers with the third label instead of failing.
    EXPECT_EQ(PlayerCreationScreenBasicInfo::GenderTextKey(static_cast<Gender>(7)), "#genderTextLabel3");
}

TEST_F(BasicInfoRulesTest, EditedNamesAreTrimmedAndCleanedAndContinueWaitsForTwoCleanNames) {
    ASSERT_NE(Open(), nullptr);
    PlayerCreationScreenBasicInfo* info = root->Parts().basicInfo;
    info->Words().Load(QOVA::SpreadsheetTable::FromCSV("word,exact\nxy,false\nzz,false\n"));
    // Continue stays pressable; without two clean names it keeps the page and the hostess asks for them.
    auto continueOn = [&] {
        EXPECT_TRUE(root->SharedContinueButton()->Button()->IsInteractable());
        root->NextScreen();
        const bool left = root->CurrentScreen() != info;
        // After a successful step the helper goes back, so that the next call starts from this
        // page again.
        if (left) {
            root->PreviousScreen();
        } else {
            EXPECT_EQ(info->LastBelvyKey(), PlayerCreationScreenBasicInfo::NamesNeededKey);
            EXPECT_TRUE(info->BelvySpeech()->GetGameObject()->ActiveSelf());
        }
        return left;
    };
    QOVATest::LogCapture log;
    // Trimming gives "Maxy" and removing "xy" leaves "Ma". The log keeps the text as it was
    // entered, spaces included.
    info->OnFirstNameInputFieldEnd("  Maxy ");
    EXPECT_EQ(info->FirstName(), "Ma");
    EXPECT_TRUE(log.Contains("Invalid first name:   Maxy "));
    EXPECT_FALSE(continueOn()); // no last name yet
    // One pass removes just the first table word it finds: "xyzzBo" loses "xy" and keeps "zz".
    // Entering the result again removes "zz" and leaves "Bo", and Continue then works.
    info->OnLastNameInputFieldEnd("xyzzBo");
    EXPECT_EQ(info->LastName(), "zzBo");
    EXPECT_FALSE(continueOn()); // the second word is still there
    info->OnLastNameInputFieldEnd(info->LastName());
    EXPECT_EQ(info->LastName(), "Bo");
    EXPECT_TRUE(continueOn());
    // Spaces alone trim to an empty name, which blocks Continue like a name never entered.
    info->OnLastNameInputFieldEnd("   ");
    EXPECT_EQ(info->LastName(), "");
    EXPECT_FALSE(continueOn());
}

TEST_F(BasicInfoRulesTest, NamesFollowThePlayerBetweenTheTextFieldsAndThePadsKeyboardFields) {
    ASSERT_NE(Open(), nullptr);
    PlayerCreationScreenBasicInfo* info = root->Parts().basicInfo;
    const auto& parts = info->GetParts();
    info->Words().Load(QOVA::SpreadsheetTable::FromCSV("word,exact\nxy,false\n"));
    info->OnFirstNameInputFieldEnd("Ada");
    info->OnLastNameInputFieldEnd("Quill");

    // Picking up the pad: the keyboard fields show what was typed, the text fields make way.
    info->ApplyInputType(QOVA::InputType::Gamepad);
    // The button that stands in for the text field and the field itself are never shown together;
    // the switch back below reverses the pair.
    EXPECT_TRUE(parts.firstNameButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(parts.firstNameField->GetGameObject()->ActiveSelf());
    EXPECT_EQ(parts.firstNameKeyboardField->Text(), "Ada");
    EXPECT_EQ(parts.lastNameKeyboardField->Text(), "Quill");

    // A name submitted from the on-screen keyboard is trimmed and cleaned like a typed one, into the field it was typed in.
    QOVATest::LogCapture log;
    // The handler receives text alone, so the field bound to the keyboard decides which name
    // changes. The first name must stay "Ada" here.
    parts.keyboard->Bind(parts.lastNameKeyboardField);
    info->OnVirtualKeyboardInputFieldEndEdit("  Maxy ");
    EXPECT_EQ(info->LastName(), "Ma");
    EXPECT_EQ(parts.lastNameKeyboardField->Text(), "Ma");
    EXPECT_EQ(info->FirstName(), "Ada");
    EXPECT_TRUE(log.Contains("Invalid name from virtual keyboard:   Maxy "));
    parts.keyboard->Bind(parts.firstNameKeyboardField);
    info->OnVirtualKeyboardInputFieldEndEdit("Bea");
    EXPECT_EQ(info->FirstName(), "Bea");

    // Back to the keys: the text fields take what the keyboard fields hold.
    parts.firstNameKeyboardField->SetTextWithoutNotify("Cy");
    info->ApplyInputType(QOVA::InputType::MouseKeyboard);
    EXPECT_TRUE(parts.firstNameField->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(parts.firstNameButton->GetGameObject()->ActiveSelf());
    EXPECT_EQ(info->FullName(), "Cy Ma");
}

TEST_F(BasicInfoRulesTest, TheCardsResetOutsideTheMainMenuOnlyExplainsItself) {
    ASSERT_NE(Open(), nullptr);
    // The state is read before and after, since a refused reset must leave the current game in
    // place and not merely log a message.
    const auto before = QOVA::Model::GameState::Current();
    QOVATest::LogCapture log;
    root->ResetGame();
    EXPECT_TRUE(log.Contains("Game can only be reset when playing and activating this function from the main menu."));
    EXPECT_EQ(QOVA::Model::GameState::Current(), before);
}

TEST_F(BasicInfoRulesTest, RandomNamesAreCleanAndAHopelessTableKeepsTheNamesWithAWarning) {
    ASSERT_NE(Open(), nullptr);
    PlayerCreationScreenBasicInfo* info = root->Parts().basicInfo;
    info->RandomizeNames();
    std::string cleaned;
    EXPECT_FALSE(info->FirstName().empty());
    EXPECT_FALSE(info->LastName().empty());
    EXPECT_TRUE(info->IsStringValid(info->FirstName(), cleaned));
    // These names are kept because a draw that fails must leave them untouched.
    std::string first = info->FirstName(), last = info->LastName();

    // Every letter banned: no drawn name can pass.
    std::string csv = "word,exact\n";
    // The rows are not exact, so a single matching letter anywhere in a name, in either case,
    // refuses it.
    for (char c = 'a'; c <= 'z'; ++c) csv += std::string(1, c) + ",false\n";
    info->Words().Load(QOVA::SpreadsheetTable::FromCSV(csv));
    QOVATest::LogCapture log;
    // With no acceptable name the draw has to stop after a number of tries instead of looping
    // forever; each of the two names gives its own warning.
    info->RandomizeNames();
    EXPECT_EQ(info->FirstName(), first);
    EXPECT_EQ(info->LastName(), last);
    EXPECT_TRUE(log.Contains("No clean random first name"));
    EXPECT_TRUE(log.Contains("No clean random last name"));
    EXPECT_TRUE(log.Contains("contained banned word, trying again"));
}

TEST_F(BasicInfoRulesTest, ANewPlayerStartsOnTheFirstOfJanuaryWithTheModelsDefaults) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(root->Parts().basicInfo->Month(), 1);
    EXPECT_EQ(root->Parts().basicInfo->Day(), 1);
    EXPECT_EQ(root->Parts().basicInfo->Gender(), Gender::Male);
    auto* preferences = root->Parts().preferences;
    EXPECT_EQ(preferences->AttractedTo(), QOVA::Model::AttractedTo::Men);
    EXPECT_EQ(preferences->EyeColorIndex(), 1);
    EXPECT_FALSE(preferences->BelievesInHoroscopes());
    EXPECT_FALSE(preferences->Vegetarian());
    // Colours wrap over rows 1 to the last, attraction over its seven values.
    preferences->DecreaseEyeColor();
    EXPECT_EQ(preferences->EyeColorIndex(), 5);
    preferences->IncreaseEyeColor();
    EXPECT_EQ(preferences->EyeColorIndex(), 1);
    // Seven steps are one full round, so the value is Men again; one step back from there wraps to
    // All.
    for (int i = 0; i < 7; ++i) preferences->IncreaseAttractedTo();
    EXPECT_EQ(preferences->AttractedTo(), QOVA::Model::AttractedTo::Men);
    preferences->DecreaseAttractedTo();
    EXPECT_EQ(preferences->AttractedTo(), QOVA::Model::AttractedTo::All);
}

} // namespace BasicInfoRulesTests
