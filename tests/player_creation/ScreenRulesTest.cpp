/*
 * Checks the rules the player-creation screens keep between a player's input and the stored
 * result. Apart from the stereotype test, which works on static functions and the spreadsheet
 * tables, each test opens the flow with Open(), takes a screen from root->Parts() and calls its
 * methods directly. It then reads back the screen's state, the shared continue button, or the
 * character or player that the screen writes to. Open() has to succeed before root's parts are
 * used, so it is checked with ASSERT, which ends the test on failure.
 */
#include <gtest/gtest.h>

#include <set>

#include <SDL.h>

#include "core/helpers/UIImageFilenamesHelper.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "model/characters/Character.h"
#include "model/progression/Player.h"
#include "player_creation/PlayerCreationScreenBasicInfo.h"
#include "player_creation/PlayerCreationScreenCharacters.h"
#include "player_creation/PlayerCreationScreenInterests.h"
#include "player_creation/PlayerCreationScreenOccupation.h"
#include "player_creation/PlayerCreationScreenPersonalityQuestions.h"
#include "player_creation/PlayerCreationScreenPreferences.h"
#include "player_creation/PlayerCreationScreenStereotype.h"
#include "player_creation/PlayerCreationScreenSummary.h"
#include "player_creation/PlayerCreationScreenWelcome.h"
#include "player_creation/PlayerCreationSearchFilters.h"
#include "player_creation/UIPersonalityQuestionsProgressBar.h"
#include "ui/UISearchBar.h"
#include "PlayerCreationFixture.h"
#include "support/TableGuard.h"

using namespace QOVA;
using Model::Stereotype;

namespace ScreenRulesTests {

class ScreenRulesTest : public PlayerCreationTest::CreationFixture {
protected:
    // The continue button belongs to root and is shared by the screens, so the answer describes
    // the screen shown last. Call Show or ShowAt on the screen under test first.
    bool ContinueOn() const { return root->SharedContinueButton()->Button()->IsInteractable(); }
};

// Five traits have three questions each, and a trait holds when at least two of its answers are 1.
// Here the groups count 2, 1, 1, 2 and 3 first answers, so the first, fourth and fifth traits come
// out true and the other two false.
TEST_F(ScreenRulesTest, ATraitNeedsTwoFirstAnswersOfItsThree) {
    ASSERT_NE(Open(), nullptr);
    auto* questions = root->Parts().personalityQuestions;
    ASSERT_EQ(questions->QuestionCount(), 15);
    questions->ShowAt(0);
    // Answers per group: 1,1,2 sets; 1,2,2 does not; unanswered counts as not 1.
    const int answers[15] = {1, 1, 2, 1, 2, 2, 1, 0, 0, 2, 1, 1, 1, 1, 1};
    for (int i = 0; i < 15; ++i) {
        if (answers[i] != 0) questions->OnButtonClick(answers[i]);
        // NextQuestion moves on even when nothing was clicked, which is how questions 7 and 8 stay
        // unanswered. The step is left out at index 14, so the screen still stands on the last
        // question and PreviousQuestion below lands on 13.
        if (i < 14) questions->NextQuestion();
    }
    EXPECT_TRUE(questions->ActiveTrait());
    EXPECT_FALSE(questions->ControllingTrait());
    EXPECT_FALSE(questions->IntrovertTrait());
    EXPECT_TRUE(questions->OldTrait());
    EXPECT_TRUE(questions->RomanticTrait());
    // Each group's three questions come from its own table.
    for (int i = 0; i < 15; ++i) {
        // Integer division maps questions 0 to 2 to table 0 and so on up to 12 to 14 for table 4.
        // A row index above 0 means the key was found among the data rows, which start at 1.
        auto table = SpreadsheetDatabase::Instance().GetTable(
            PlayerCreationScreenPersonalityQuestions::Tables[static_cast<std::size_t>(i / 3)]);
        EXPECT_GT(table->GetRowIndexByKey(questions->QuestionRow(i)[0]), 0) << i;
    }
    // Going back shows the stored answer marked and continue on again.
    questions->PreviousQuestion();
    EXPECT_EQ(questions->QuestionIndex(), 13);
    EXPECT_TRUE(ContinueOn());
    Model::Character character;
    questions->ApplyScreenToCharacter(character);
    EXPECT_TRUE(character.Personality->OldTrait());
    EXPECT_FALSE(character.Personality->ControllingTrait());
}

TEST_F(ScreenRulesTest, TheProgressBarMarksFinishedGroupsAndTheCurrentQuestion) {
    ASSERT_NE(Open(), nullptr);
    auto* questions = root->Parts().personalityQuestions;
    // Index 7 is in group 7 / 3 = 2 at position 7 % 3 = 1. The two groups before it are finished,
    // so they are inactive but stand at their last position, 2.
    questions->ShowAt(7); // question 8
    auto* bar = questions->GetGameObject()->GetComponentInChildren<UIPersonalityQuestionsProgressBar>(true);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->items.size(), 5u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(bar->items[static_cast<std::size_t>(i)]->IsActive());
        EXPECT_EQ(bar->items[static_cast<std::size_t>(i)]->CurrentQuestionIndex(), 2);
    }
    EXPECT_TRUE(bar->items[2]->IsActive());
    EXPECT_EQ(bar->items[2]->CurrentQuestionIndex(), 1);
    for (int i = 3; i < 5; ++i) EXPECT_FALSE(bar->items[static_cast<std::size_t>(i)]->IsActive());
}

TEST_F(ScreenRulesTest, AShortQuestionTableEndsTheQuestionsAtItsLastRow) {
    // One trait's table with a single question: fourteen questions, the last one ends the screen.
    QOVATest::TableGuard tables;
    // The short table is registered before Open, so the screen counts its questions from it: four
    // full tables of three plus one row give 13, with 12 as the last index.
    tables.RegisterCsv(PlayerCreationScreenPersonalityQuestions::Tables[4],
                       "key,trait,question,option1,option2,button1,button2\n"
                       "r1,romantic,#pqRomantic1,#pqRomantic1a,#pqRomantic1b,#pqRomantic1c,#pqRomantic1d\n");
    ASSERT_NE(Open(), nullptr);
    auto* questions = root->Parts().personalityQuestions;
    EXPECT_EQ(questions->QuestionCount(), 13);
    questions->ShowAt(0);
    // Twelve steps lead from index 0 to 12, and none of the questions passed on the way may report
    // itself as the last.
    for (int i = 0; i < 12; ++i) {
        EXPECT_FALSE(questions->IsOnLastQuestion()) << i;
        questions->NextQuestion();
    }
    EXPECT_TRUE(questions->IsOnLastQuestion());
    questions->OnButtonClick(1);
    EXPECT_FALSE(questions->RomanticTrait()); // one first answer of one is not two
}

TEST_F(ScreenRulesTest, RandomInterestsNeverRepeatNorDrawTheLastRow) {
    ASSERT_NE(Open(), nullptr);
    auto* interests = root->Parts().interests;
    interests->Show();
    EXPECT_FALSE(ContinueOn());
    EXPECT_EQ(interests->InterestName(1), "Choose...");
    // Row 0 stands for an unchosen slot, so the last row's index is the row count less one. The
    // random draw has to leave that row out.
    int last = interests->List().RowCount() - 1;
    for (int round = 0; round < 200; ++round) {
        // The rounds go through slots 1, 2, 3, 1 and so on. Each redraw happens beside the other
        // slots' present choices, so a draw that ignored them would soon put one row in the set
        // twice.
        interests->RandomizeInterest(1 + round % 3);
        std::set<int> rows;
        for (int slot = 1; slot <= 3; ++slot) {
            int row = interests->InterestIndex(slot);
            if (row == 0) continue;
            EXPECT_NE(row, last);
            EXPECT_TRUE(rows.insert(row).second) << "row " << row << " twice";
        }
    }
    EXPECT_TRUE(ContinueOn());
    // A slot's list leaves out the other two slots' interests but keeps its own.
    auto options = interests->OptionsForSlot(1);
    EXPECT_EQ(options.size(), interests->List().Options().size() - 2);
    EXPECT_NE(std::find(options.begin(), options.end(), interests->InterestName(1)), options.end());
    EXPECT_EQ(std::find(options.begin(), options.end(), interests->InterestName(2)), options.end());
    // The stereotype filter lists exactly the rows marked "2" in its column.
    auto geeky = interests->List().OptionsFor(Stereotype::Geeky);
    auto table = interests->List().Table();
    int column = table->GetColumnIndexByName("geeky");
    std::size_t marked = 0;
    // The comparison yields a bool that adds 1 for a matching row and 0 otherwise. The header in
    // row 0 is skipped.
    for (int row = 1; row < table->Length(); ++row) marked += table->Item(row)[static_cast<std::size_t>(column)] == "2";
    EXPECT_EQ(geeky.size(), marked);
    EXPECT_TRUE(std::is_sorted(geeky.begin(), geeky.end()));

    auto* occupation = root->Parts().occupation;
    occupation->Show();
    EXPECT_FALSE(ContinueOn());
    // Starting from 0, the unchosen state, makes the first round check that something was drawn at
    // all. Later rounds check that a redraw differs from the occupation just shown.
    int previous = 0;
    for (int round = 0; round < 100; ++round) {
        occupation->RandomizeOccupation();
        EXPECT_NE(occupation->OccupationIndex(), previous);
        EXPECT_NE(occupation->OccupationIndex(), occupation->List().RowCount() - 1);
        previous = occupation->OccupationIndex();
    }
    EXPECT_TRUE(ContinueOn());
}

// A slot shows the chosen interest's own picture beside its name, and none while it is unchosen.
TEST_F(ScreenRulesTest, AChosenInterestShowsItsOwnPicture) {
    ASSERT_NE(Open(), nullptr);
    auto* interests = root->Parts().interests;
    interests->Show();
    // Looks the image up afresh at each call and gives null when the slot has no Picture child, so
    // the loop below asserts that all three exist before they are used.
    auto picture = [&](int slot) {
        Engine::Transform* t = interests->GetGameObject()->GetTransform().Find("Interest" + std::to_string(slot) + "/Picture");
        return t ? t->GetGameObject()->GetComponent<Engine::UI::Image>() : nullptr;
    };
    for (int slot = 1; slot <= 3; ++slot) {
        ASSERT_NE(picture(slot), nullptr);
        EXPECT_FALSE(picture(slot)->GetGameObject()->ActiveSelf()) << slot;
    }
    // An ASSERT inside this lambda returns from the lambda alone, which is why it must return
    // void. After a failure there the test itself goes on.
    auto shows = [&](int slot) {
        auto* image = picture(slot);
        const std::string wanted = QOVA::UIImageFilenamesHelper::GetInterestImage(interests->InterestKey(slot));
        EXPECT_FALSE(wanted.empty()) << interests->InterestKey(slot);
        EXPECT_TRUE(image->GetGameObject()->ActiveSelf()) << slot;
        ASSERT_TRUE(image->sprite);
        EXPECT_FALSE(image->sprite->IsPlaceholder()) << wanted;
        EXPECT_EQ(image->sprite->Name(), wanted);
    };
    interests->RandomizeInterest(1);
    shows(1);
    EXPECT_FALSE(picture(2)->GetGameObject()->ActiveSelf());
    // The name is copied as a string, because the same image gets another sprite once a different
    // interest is chosen. The slot's own options still contain its current interest, so the loop
    // has to step over that one.
    const std::string first = picture(1)->sprite->Name();
    const auto options = interests->OptionsForSlot(1);
    for (const std::string& other : options)
        if (other != interests->InterestName(1)) {
            interests->ChooseInterest(1, other);
            break;
        }
    shows(1);
    EXPECT_NE(picture(1)->sprite->Name(), first);
}

TEST_F(ScreenRulesTest, TheFilterNarrowsTheListToATypeAndRemovingItShowsEveryInterest) {
    ASSERT_NE(Open(), nullptr);
    auto* interests = root->Parts().interests;
    interests->Show();
    interests->RandomizeInterest(1);
    interests->RandomizeInterest(2);
    // Slots 1 and 2 are filled first so that the list for slot 3 differs from the full one. The
    // bar opens with those two left out, while setting or removing a type filter replaces the list
    // without regard to the other slots.
    interests->OpenSearchBar(3);
    ASSERT_TRUE(interests->IsSearching());
    auto* bar = interests->GetComponentInChildren<UISearchBar>(true);
    auto* filters = interests->GetComponentInChildren<PlayerCreationSearchFilters>(true);
    EXPECT_EQ(bar->FilteredOptions(), interests->OptionsForSlot(3));
    // Asking for the open panel again closes it.
    filters->ShowFilters(true);
    EXPECT_TRUE(filters->FiltersShown());
    filters->ShowFilters(true);
    EXPECT_FALSE(filters->FiltersShown());
    filters->FilterSearchBar(Stereotype::Sporty);
    EXPECT_EQ(bar->FilteredOptions(), interests->List().OptionsFor(Stereotype::Sporty));
    filters->StopFilteringSearchBar();
    // The whole list, the other slots' interests included.
    EXPECT_EQ(bar->FilteredOptions(), interests->List().Options());
    // Escape on an option goes back to the page.
    Engine::Transform* options = bar->GetGameObject()->GetTransform().Find("Options");
    ASSERT_NE(options, nullptr);
    // The key goes to the selected object, so an option has to hold the selection before Escape is
    // sent. The frame run afterwards lets the search close before the checks.
    events->SetSelectedGameObject(options->GetChild(0)->GetGameObject());
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    events->HandleSdlEvent(escape);
    app.RunFrame();
    EXPECT_FALSE(interests->IsSearching());
    EXPECT_EQ(interests->InterestIndex(3), 0); // cancelling chose nothing
}

TEST_F(ScreenRulesTest, StereotypesAreOfferedByScoreWithTiesInOrder) {
    using S = PlayerCreationScreenStereotype;
    struct Case {
        S::Scores scores;
        std::vector<Stereotype> offered;
    };
    // Scores are indexed by stereotype. With 5, 4 and 3 three types are offered, but lowering the
    // 3 to 2 leaves just two, so a third place isn't filled at any score. Three equal 7s at
    // positions 4, 6 and 8 come out in that order, and when every score is -1 the first three
    // types are offered.
    const Case cases[] = {
        {{0, 5, 0, 4, 0, 0, 0, 3, 0, 0}, {Stereotype::Vintage, Stereotype::Chic, Stereotype::Glam}},
        {{0, 5, 0, 4, 0, 0, 0, 2, 0, 0}, {Stereotype::Vintage, Stereotype::Chic}},
        {{0, 0, 0, 0, 7, 0, 7, 0, 7, 0}, {Stereotype::Arty, Stereotype::Sporty, Stereotype::Geeky}},
        {{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, {Stereotype::Edgy, Stereotype::Vintage, Stereotype::Hipster}},
    };
    for (const Case& c : cases) EXPECT_EQ(S::ChooseOffered(c.scores), c.offered);

    // The tables are matched by row key: an unknown key adds nothing.
    auto interests = SpreadsheetDatabase::Instance().GetTable("interests");
    std::string key = interests->Item(1)[0];
    // With a single interest and no occupation, each score is just that row's number in the type's
    // column. Position 8 is the geeky one.
    S::Scores one = S::ScoreTablesByKey({key}, "");
    int geekyColumn = interests->GetColumnIndexByName("geeky");
    EXPECT_EQ(one[8], std::stoi(interests->Item(1)[static_cast<std::size_t>(geekyColumn)]));
    // The second entry is text from column 13 of a real row, not its key in column 0, so this also
    // covers text from the wrong column. The result must equal a zeroed Scores.
    S::Scores none = S::ScoreTablesByKey({"no such interest", interests->Item(1)[13]}, "no such job");
    EXPECT_EQ(none, S::Scores{});
    EXPECT_EQ(S::GetStereotypeMessageKey(Stereotype::Hipster), "#belvyNewPlayer33");
    EXPECT_EQ(S::GetStereotypeMessageKey(static_cast<Stereotype>(42)), "#belvyNewPlayer24");
}

TEST_F(ScreenRulesTest, LooksAreKeptForTheSameGenderAndAttractionAndRedrawnOtherwise) {
    ASSERT_NE(Open(), nullptr);
    auto* looks = root->Parts().characters;
    looks->Setup(Model::Gender::Female, Model::AttractedTo::Men, std::nullopt);
    auto first = looks->Candidate(0), second = looks->Candidate(1);
    EXPECT_EQ(first->Gender, Model::Gender::Female);
    EXPECT_EQ(looks->SelectedCharacter(), nullptr);
    // A selection is made before the repeated Setup to show that an unchanged gender and
    // attraction keep both the candidates and the choice. Changing the attraction afterwards drops
    // both.
    looks->OnButtonSelected(1);
    looks->Setup(Model::Gender::Female, Model::AttractedTo::Men, std::nullopt);
    EXPECT_EQ(looks->Candidate(0), first);
    EXPECT_EQ(looks->SelectedCharacter(), second);
    looks->Setup(Model::Gender::Female, Model::AttractedTo::Women, std::nullopt);
    EXPECT_NE(looks->Candidate(0), first);
    EXPECT_EQ(looks->SelectedCharacter(), nullptr);
    std::set<std::int32_t> ids{looks->Candidate(0)->ID(), looks->Candidate(1)->ID(), looks->Candidate(2)->ID()};
    EXPECT_EQ(ids.size(), 3u);
    // A look back from the editor takes the left place, chosen, with two new looks beside it.
    Model::CharacterAppearance edited = looks->Candidate(2)->Appearance;
    auto oldRight = looks->Candidate(2);
    // Gender and attraction are the same as in the last call, yet the looks are redrawn because an
    // appearance is passed in. That argument overrides the rule of keeping them. The appearance
    // was copied beforehand, since its candidate is replaced here.
    looks->Setup(Model::Gender::Female, Model::AttractedTo::Women, edited);
    EXPECT_EQ(looks->SelectedCharacter(), looks->Candidate(0));
    EXPECT_EQ(looks->Candidate(0)->Appearance.Features, edited.Features);
    EXPECT_NE(looks->Candidate(2), oldRight);
}

TEST_F(ScreenRulesTest, AColourKeyNoLongerInItsTableFallsBackQuietly) {
    ASSERT_NE(Open(), nullptr);
    auto character = Model::Character::Create(state->GenerateID());
    character->AddPersonalityData();
    character->Personality->EyeColourPreference = "eyeColor003";
    character->Personality->HairColourPreference = "no such hair";
    // The preferences show row 1 for the missing key.
    root->Parts().preferences->Setup(character);
    EXPECT_EQ(root->Parts().preferences->EyeColorIndex(), 3);
    EXPECT_EQ(root->Parts().preferences->HairColorIndex(), 1);
    // The card leaves that colour as it was.
    auto* hair = root->Parts().summary->GetGameObject()->GetTransform().Find("Content/HairColour");
    ASSERT_NE(hair, nullptr);
    auto* image = hair->GetGameObject()->GetComponent<Engine::UI::Image>();
    // A colour set by hand serves as a marker: if Fill wrote any fallback colour for the unknown
    // key, the green value would no longer be 0.2.
    image->SetColor({0.1f, 0.2f, 0.3f, 1});
    root->Parts().summary->Fill(*character, character);
    EXPECT_FLOAT_EQ(image->GetColor().g, 0.2f);
}

TEST_F(ScreenRulesTest, TheWelcomeGivesOneHundredCoinsOnceAtItsSecondLine) {
    ASSERT_NE(Open(), nullptr);
    auto* welcome = root->Parts().welcome;
    int before = state->Player.Coins();
    welcome->Show();
    EXPECT_EQ(state->Player.Coins(), before);
    // The return value tells whether the welcome is done. The first call moves to the second line,
    // pays the coins and returns false; the second returns true and pays nothing more.
    EXPECT_FALSE(welcome->TryAdvance());
    EXPECT_EQ(state->Player.Coins(), before + 100);
    EXPECT_TRUE(welcome->TryAdvance());
    EXPECT_EQ(state->Player.Coins(), before + 100);
}

} // namespace ScreenRulesTests
