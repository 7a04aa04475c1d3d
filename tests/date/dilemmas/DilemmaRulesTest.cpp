/*
 * Checks the rules that turn a mini-game's result into the name of a story output, and what those
 * rules leave behind in the date, the player's stats and the text symbols. No mini-game is loaded:
 * most rules are static functions called directly with a result, and a handler component is
 * created only where a rule keeps something between calls. The tests share a started date with a
 * client and a candidate, whose traits decide some of the outcomes. Random rules are drawn many
 * times, and for some of them the count of deterministic events is compared as well.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/toolbox/RandomToolbox.h"
#include "date/dilemmas/DilemmaStandIns.h"
#include "date/flow/DateSceneFixture.h"
#include "engine/Object.h"
#include "model/characters/CharacterClothingStrings.h"
#include "model/progression/StatStrings.h"
#include "model/text/GameText.h"
#include "support/LogCapture.h"

namespace DateTest {
namespace DilemmaRulesTests {

using namespace QOVA;
using Model::Gender;
using Opt = std::optional<std::string>;

// The rules the dilemma handlers apply to a game's result, over a started game with a date.
class DilemmaRulesTest : public DateSceneFixture {
protected:
    // The base creates the state, so it has to run first. The date started here is what many tests
    // read through state->Date, without checking it for null.
    void SetUp() override {
        DateSceneFixture::SetUp();
        state->StartDate(Model::DateVenue::British);
    }
    // Creates the personality on first use, so a test can set a trait on a character that has none
    // yet. Later calls return the same object and keep traits set before.
    Model::CharacterPersonality& Traits(Model::Character& character) {
        if (!character.Personality) character.Personality = std::make_shared<Model::CharacterPersonality>();
        return *character.Personality;
    }
};

// An output name has to match the port in the story text exactly. An empty optional means that no
// output is followed, which leaves the story at its node.
TEST_F(DilemmaRulesTest, EachGamesResultNamesItsOutputAndUnknownResultsLeaveTheStoryWaiting) {
    EXPECT_EQ(ChildhoodMemoriesDilemmaHandler::OutputFor(ChildhoodMemoriesMiniGameResult::Success), Opt("Success"));
    EXPECT_EQ(ChildhoodMemoriesDilemmaHandler::OutputFor(ChildhoodMemoriesMiniGameResult::Fail), Opt("Fail"));
    EXPECT_EQ(ChildhoodMemoriesDilemmaHandler::OutputFor(ChildhoodMemoriesMiniGameResult::Unknown), std::nullopt);
    EXPECT_EQ(RingTaxiDilemmaHandler::OutputFor(RingTaxiMiniGameResult::Unknown), std::nullopt);
    EXPECT_EQ(RingTaxiDilemmaHandler::OutputFor(RingTaxiMiniGameResult::Fail), Opt("Fail"));
    EXPECT_EQ(TipTheWaiterDilemmaHandler::OutputFor(TipTheWaiterMiniGameResult::Unknown), std::nullopt);
    EXPECT_EQ(TipTheWaiterDilemmaHandler::OutputFor(TipTheWaiterMiniGameResult::Success), Opt("Success"));
    EXPECT_EQ(ComplimentTheChefDilemmaHandler::OutputFor(ComplimentTheChefMiniGameResult::Unknown), std::nullopt);
    EXPECT_EQ(FindInPictureDilemmaHandler::OutputFor(FindInPictureMiniGameResult::Found), Opt("Success"));
    EXPECT_EQ(FindInPictureDilemmaHandler::OutputFor(FindInPictureMiniGameResult::NotFound), Opt("Fail"));
    EXPECT_EQ(SpotTheWaiterDilemmaHandler::OutputFor(false), "Fail");
    EXPECT_EQ(ChooseAMovieDilemmaHandler::OutputFor(ChooseAMovieMiniGameResult::Fail), "Fail");
    // Zero is cast because the value names no output here; it must give nothing instead of falling
    // into one of the real results.
    EXPECT_EQ(SpotTheDifferenceDilemmaHandler::OutputFor(static_cast<SpotTheDifferenceMiniGameResult>(0)),
              std::nullopt);
    EXPECT_EQ(StifleTheFartDilemmaHandler::OutputFor(StifleTheFartMiniGameResult::Failure), Opt("Failure"));

    // The number of correct chocolates picks the output, from 0 to 3. Both neighbours of that
    // range, 4 and -1, give none, so a wrong count is not clamped to the nearest output.
    const std::pair<int, Opt> chocolates[] = {{0, "None Correct"},  {1, "Win 1 Correct"}, {2, "Win 2 Correct"},
                                              {3, "Win 3 Correct"}, {4, std::nullopt},    {-1, std::nullopt}};
    for (const auto& [count, output] : chocolates)
        EXPECT_EQ(ChocolateBoxDilemmaHandler::OutputFor(count), output) << count;

    using P = PerfumeMiniGameResult;
    // Output names do not simply follow the enumerators: Average becomes "neutral", and NotEnough
    // becomes "not enough" in lower case with a space.
    const std::pair<P, Opt> perfume[] = {
        {P::NotEnough, "not enough"}, {P::TooMuch, "too much"}, {P::Unknown, std::nullopt},
        {P::Average, "neutral"},      {P::Good, "good"},        {P::Great, "great"},
        {P::Perfect, "perfect"}};
    for (const auto& [result, output] : perfume) EXPECT_EQ(PerfumeDilemmaHandler::OutputFor(result), output);

    using F = FlingFoodMiniGameResult;
    // Unlike the other games, this one has a fallback: Unknown and the undefined value 17 both
    // give "Success", just as OnPlate does, so the story goes on in any of these cases.
    const std::pair<F, std::string> fling[] = {{F::ThrownOverCandidate, "Miss"}, {F::HitCandidate, "HitCandidate"},
                                               {F::DroppedOnTable, "Dropped"},   {F::Unknown, "Success"},
                                               {F::OnPlate, "Success"},          {F::InMouth, "InMouth"},
                                               {static_cast<F>(17), "Success"}};
    for (const auto& [result, output] : fling) EXPECT_EQ(ShareTheMealDilemmaHandler::OutputFor(result), output);

    using S = TakeSelfieMiniGameResult;
    const std::pair<S, Opt> selfie[] = {{S::BothGreat, "Both Great"},     {S::BothGood, "Both Good"},
                                        {S::ClientAwful, "Client Awful"}, {S::CandidateAwful, "Candidate Awful"},
                                        {S::BothAwful, "Both Awful"},     {static_cast<S>(9), std::nullopt}};
    for (const auto& [result, output] : selfie) EXPECT_EQ(TakeSelfieDilemmaHandler::OutputFor(result), output);

    using D = DivideTheDessertMiniGameResult;
    EXPECT_EQ(DivideTheDessertDilemmaHandler::OutputFor(D::TooMuchClient), Opt("Too much client"));
    EXPECT_EQ(DivideTheDessertDilemmaHandler::OutputFor(D::TooMuchCandidate), Opt("Too much candidate"));
    EXPECT_EQ(DivideTheDessertDilemmaHandler::OutputFor(D::Perfect), Opt("Perfect"));

    using R = RoseOrKnickersMiniGameResult;
    // One result carries two facts, the output and the price of the gift. Success and failure each
    // come in a cheap and an expensive form, and the price must not change the output.
    for (auto [result, output, expensive] :
         {std::tuple{R::SuccessCheap, "Success", false}, std::tuple{R::SuccessExpensive, "Success", true},
          std::tuple{R::FailCheap, "Fail", false}, std::tuple{R::FailExpensive, "Fail", true}}) {
        auto outcome = RoseOrKnickersDilemmaHandler::OutcomeFor(result);
        ASSERT_TRUE(outcome);
        // The output is a C string, so EXPECT_STREQ compares the text; EXPECT_EQ would compare the
        // pointers.
        EXPECT_STREQ(outcome->output, output);
        EXPECT_EQ(outcome->isGiftExpensive, expensive);
    }
    EXPECT_FALSE(RoseOrKnickersDilemmaHandler::OutcomeFor(static_cast<R>(4)));
}

TEST_F(DilemmaRulesTest, AFlirtingSuccessIsOneOfThreeOutputsDrawnAsADeterministicEvent) {
    std::set<std::string> seen;
    // With three equally likely outputs, 60 draws miss one of them with a chance below one in ten
    // billion, so the set can be compared exactly.
    for (int i = 0; i < 60; ++i) {
        const auto before = VXToolbox::RandomToolbox::DeterministicEventCount();
        seen.insert(FlirtingDilemmaHandler::SuccessOutput());
        // Each draw has to raise the count by exactly one. A second draw, or one that bypasses the
        // counter, would fail here.
        EXPECT_EQ(VXToolbox::RandomToolbox::DeterministicEventCount(), before + 1);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Success1", "Success2", "Success3"}));
}

TEST_F(DilemmaRulesTest, TheExPartnersGenderFollowsWhomTheClientLikes) {
    using A = Model::AttractedTo;
    // Repeated because the mixed preferences are drawn at random. For those only the excluded
    // gender can be asserted; the single preferences must give the same gender in every round.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(ExPartnerDilemmaHandler::ExPartnerGender(A::Men), Gender::Male);
        EXPECT_EQ(ExPartnerDilemmaHandler::ExPartnerGender(A::Women), Gender::Female);
        EXPECT_EQ(ExPartnerDilemmaHandler::ExPartnerGender(A::NonBinary), Gender::NonBinary);
        EXPECT_NE(ExPartnerDilemmaHandler::ExPartnerGender(A::MenWomen), Gender::NonBinary);
        EXPECT_NE(ExPartnerDilemmaHandler::ExPartnerGender(A::NonBinaryAndMen), Gender::Female);
        EXPECT_NE(ExPartnerDilemmaHandler::ExPartnerGender(A::NonBinaryAndWomen), Gender::Male);
    }
    // A value outside the enumeration falls back to Male instead of being drawn.
    EXPECT_EQ(ExPartnerDilemmaHandler::ExPartnerGender(static_cast<A>(42)), Gender::Male);
    std::map<Gender, int> all;
    // 300 draws give about 100 for each gender. The limit of 60 lies almost five standard
    // deviations below that, so an even draw practically never fails.
    for (int i = 0; i < 300; ++i) {
        const auto before = VXToolbox::RandomToolbox::DeterministicEventCount();
        ++all[ExPartnerDilemmaHandler::ExPartnerGender(A::All)];
        EXPECT_EQ(VXToolbox::RandomToolbox::DeterministicEventCount(), before + 1);
    }
    // Has to come before the loop below, which sees only genders that were drawn and would
    // silently pass over a missing one.
    ASSERT_EQ(all.size(), 3u);
    for (auto [gender, count] : all) EXPECT_GT(count, 60) << "each gender about a third of the time";
}

TEST_F(DilemmaRulesTest, TheCoupleSlidesAsideOnlyOnScreensOfTheWideAspects) {
    // The values lie close to the lower end, where 1.5 pans and 1.49 does not, and on both sides
    // of the upper end, where 1.8777778 (16:9 plus 0.1) still pans and 2.0 does not. 4:3 is too
    // narrow.
    for (auto [aspect, pans] : {std::pair{1.5f, true}, std::pair{16.0f / 9.0f, true}, std::pair{1.8777778f, true},
                                std::pair{1.49f, false}, std::pair{2.0f, false}, std::pair{4.0f / 3.0f, false}})
        EXPECT_EQ(ExPartnerDilemmaHandler::ShouldPanForAspect(aspect), pans) << aspect;
}

TEST_F(DilemmaRulesTest, TheBillAndTheSpiderAreJudgedByTheCandidatesTraits) {
    using B = SplitTheBillMiniGameResult;
    // The flag is the candidate's trait. When it is set, the client paying succeeds and the
    // candidate paying fails; without it both turn round. An even split ignores it.
    EXPECT_EQ(SplitTheBillDilemmaHandler::OutputFor(B::ClientPays, true), Opt("Client Pays Success"));
    EXPECT_EQ(SplitTheBillDilemmaHandler::OutputFor(B::ClientPays, false), Opt("Client Pays Fail"));
    EXPECT_EQ(SplitTheBillDilemmaHandler::OutputFor(B::DatePays, true), Opt("Candidate Pays Fail"));
    EXPECT_EQ(SplitTheBillDilemmaHandler::OutputFor(B::DatePays, false), Opt("Candidate Pays Success"));
    for (bool old : {true, false})
        EXPECT_EQ(SplitTheBillDilemmaHandler::OutputFor(B::SplitEvenly, old), Opt("Split the Bill"));

    Engine::GameObject* holder = Engine::GameObject::Create("Spider");
    auto* spider = holder->AddComponent<SpiderDilemmaHandler>();
    using S = SpiderMiniGameResult;
    struct Case {
        bool controlling;
        S choice;
        const char* outcome;
    };
    // For a controlling candidate calling the waiter is right and showing the spider is wrong;
    // otherwise it is the reverse. One handler takes all four cases in turn, so each choice has to
    // overwrite both stored flags: the second case, for example, leaves "showed" true and
    // "succeeded" false.
    for (const Case& c :
         {Case{true, S::CalledWaiter, "Called Waiter Success"}, Case{true, S::ShowedCandidate, "Showed Candidate Fail"},
          Case{false, S::CalledWaiter, "Called Waiter Fail"},
          Case{false, S::ShowedCandidate, "Showed Candidate Success"}}) {
        ASSERT_TRUE(spider->RecordChoice(c.choice, c.controlling));
        EXPECT_EQ(SpiderDilemmaHandler::ChoiceOutcome(spider->ShowedCandidate(), spider->ChoiceSucceeded()), c.outcome);
    }
    EXPECT_FALSE(spider->RecordChoice(S::SpiderCaught, true)) << "catching is no choice";
    EXPECT_EQ(SpiderDilemmaHandler::CompletionOutput(S::SpiderCaught), Opt("Caught Spider"));
    EXPECT_EQ(SpiderDilemmaHandler::CompletionOutput(S::SpiderMissed), Opt("Missed Spider"));
    // The counterpart of the check on RecordChoice: a choice does not end the game, so it has no
    // completion output. The two functions divide the results between them.
    EXPECT_EQ(SpiderDilemmaHandler::CompletionOutput(S::CalledWaiter), std::nullopt);
    Engine::DestroyImmediate(holder);
}

TEST_F(DilemmaRulesTest, EachSpiderOutcomeCountsOnceEver) {
    auto& stats = state->Player.Stats;
    const auto found = [&] {
        return stats.GetIntStatValue(SpiderDilemmaHandler::OutcomesCounter, Model::StatStrings::masterGroup);
    };
    Engine::GameObject* holder = Engine::GameObject::Create("Spider");
    auto* spider = holder->AddComponent<SpiderDilemmaHandler>();
    EXPECT_EQ(found(), 0);
    // The same choice is made once as a success and once as a failure, and the counter still rises
    // only to 1: what counts is which choice was made, not how it was judged.
    spider->RecordChoice(SpiderMiniGameResult::CalledWaiter, true);
    spider->RecordChoice(SpiderMiniGameResult::CalledWaiter, false);
    EXPECT_EQ(found(), 1);
    // Called for its effect alone. Although static, it also records the outcome in the player's
    // stats, so the first call raises the counter to 2 and the second leaves it there.
    SpiderDilemmaHandler::CompletionOutput(SpiderMiniGameResult::SpiderMissed);
    SpiderDilemmaHandler::CompletionOutput(SpiderMiniGameResult::SpiderMissed);
    EXPECT_EQ(found(), 2);
    spider->RecordChoice(SpiderMiniGameResult::ShowedCandidate, true);
    spider->RecordChoice(SpiderMiniGameResult::ShowedCandidate, true);
    EXPECT_EQ(found(), 3);
    Engine::DestroyImmediate(holder);
}

TEST_F(DilemmaRulesTest, TheMenuRecordsTheOrderAndAVegetarianClientGetsADishOfHerOwn) {
    // The first flag that is set, from left to right, decides the key: with all four set it is 03,
    // with the second and third set it is 04. With none set the key is empty.
    EXPECT_EQ(MenuDilemmaHandler::MeatKey(true, true, true, true), "#menugame03");
    EXPECT_EQ(MenuDilemmaHandler::MeatKey(false, true, true, false), "#menugame04");
    EXPECT_EQ(MenuDilemmaHandler::MeatKey(false, false, true, false), "#menugame05");
    EXPECT_EQ(MenuDilemmaHandler::MeatKey(false, false, false, true), "#menugame06");
    EXPECT_EQ(MenuDilemmaHandler::MeatKey(false, false, false, false), "");

    Model::Food steak, salad;
    steak.Key = "#food_british_02";
    salad.Key = "#food_british_04";
    salad.IsVegetarian = true;
    auto& date = *state->Date;
    Traits(*client).IsVegetarian = true;
    // The first dish is the one ordered, the second the vegetarian one to fall back on. The client
    // is vegetarian and steak is not, so the date keeps steak as the order and salad as her own
    // dish.
    EXPECT_EQ(MenuDilemmaHandler::RecordOrder(steak, salad), "DifferentFood");
    EXPECT_EQ(date.ChosenFoodKey, steak.Key);
    EXPECT_EQ(date.ChosenClientFoodKey, salad.Key);
    EXPECT_EQ(Model::GameText::ReplaceSymbols("@ClientFood"), Model::GameText::GetString(salad.Key));
    // Now the order itself is vegetarian, so no second dish is needed. The salad key left by the
    // call before has to be cleared, not just left unset.
    EXPECT_EQ(MenuDilemmaHandler::RecordOrder(salad, salad), "SameFood");
    EXPECT_TRUE(date.ChosenClientFoodKey.empty()) << "no dish of her own when both eat the vegetarian one";
    Traits(*client).IsVegetarian = false;
    // The same dishes as in the first order, but the client now eats meat, so she shares the
    // steak. The trait is read at each order.
    EXPECT_EQ(MenuDilemmaHandler::RecordOrder(steak, salad), "SameFood");
    EXPECT_EQ(Model::GameText::ReplaceSymbols("@SelectedFood"), Model::GameText::GetString(steak.Key));

    Engine::GameObject* holder = Engine::GameObject::Create("Menu");
    auto* menu = holder->AddComponent<MenuDilemmaHandler>();
    EXPECT_EQ(menu->StoredResult(), Model::MenuMiniGameResult::Fail) << "the grade before any order";
    // Set to the opposite grade first, so that the Fail read back below can only have been written
    // by RecordGrade.
    date.CandidateFoodOpinion = Model::MenuMiniGameResult::Success;
    EXPECT_EQ(MenuDilemmaHandler::RecordGrade(menu->StoredResult()), Opt("Fail"));
    EXPECT_EQ(date.CandidateFoodOpinion, Model::MenuMiniGameResult::Fail);
    EXPECT_EQ(MenuDilemmaHandler::RecordGrade(Model::MenuMiniGameResult::Medium), Opt("Medium"));
    // An unknown grade gives no output and must not reach the date either: the Medium from the
    // call before is still there afterwards.
    EXPECT_EQ(MenuDilemmaHandler::RecordGrade(static_cast<Model::MenuMiniGameResult>(7)), std::nullopt);
    EXPECT_EQ(date.CandidateFoodOpinion, Model::MenuMiniGameResult::Medium);
    Engine::DestroyImmediate(holder);
}

TEST_F(DilemmaRulesTest, TheChefsVisitAndTheFartAreJudgedByTheCandidate) {
    auto& date = *state->Date;
    // The chef's visit depends on the opinion stored with the menu's grade, so the menu has to be
    // played earlier in the date for it to mean anything.
    date.CandidateFoodOpinion = Model::MenuMiniGameResult::Fail;
    EXPECT_EQ(ComplimentTheChefDilemmaHandler::FoodOpinionOutput(), "Negative");
    date.CandidateFoodOpinion = Model::MenuMiniGameResult::Medium;
    EXPECT_EQ(ComplimentTheChefDilemmaHandler::FoodOpinionOutput(), "Indifferent");
    date.CandidateFoodOpinion = Model::MenuMiniGameResult::Success;
    EXPECT_EQ(ComplimentTheChefDilemmaHandler::FoodOpinionOutput(), "Positive");
    // The candidate's introvert trait alone turns the outcome round: set it gives "Fail", cleared
    // it gives "Success".
    Traits(*candidate).SetIntrovertTrait(true);
    EXPECT_EQ(StifleTheFartDilemmaHandler::PersonalityOutcome(), "Fail");
    Traits(*candidate).SetIntrovertTrait(false);
    EXPECT_EQ(StifleTheFartDilemmaHandler::PersonalityOutcome(), "Success");
    // Comes last because the date reference above must not be used once the date is released.
    // Without a date the rule logs and answers with the middle opinion, so the story can still go
    // on.
    state->Date = nullptr;
    QOVATest::LogCapture log;
    EXPECT_EQ(ComplimentTheChefDilemmaHandler::FoodOpinionOutput(), "Indifferent");
    EXPECT_TRUE(log.Contains("Date is null in CandidateFoodOpinionPrototypeHandler"));
}

TEST_F(DilemmaRulesTest, DessertsAreNamedByTheirPlaceAndTheirGermanArticle) {
    // The flag asks for the accusative. It changes only the masculine article, from "der" to
    // "den"; "die" stays as it is. An unknown dessert gives an empty string.
    EXPECT_EQ(DessertTrolleyDilemmaHandler::GermanArticle("#dessert_berries", false), "die");
    EXPECT_EQ(DessertTrolleyDilemmaHandler::GermanArticle("#dessert_berries", true), "die");
    EXPECT_EQ(DessertTrolleyDilemmaHandler::GermanArticle("#dessert_brownie", false), "der");
    EXPECT_EQ(DessertTrolleyDilemmaHandler::GermanArticle("#dessert_brownie", true), "den");
    EXPECT_EQ(DessertTrolleyDilemmaHandler::GermanArticle("#dessert_sorbet", true), "das");
    EXPECT_EQ(DessertTrolleyDilemmaHandler::GermanArticle("#no_such_dessert", false), "");
    // 0 and 7 name no place on the trolley and come back as plain digits. Place 3 has two texts,
    // with keys ending in 13 and 23, and either may be drawn.
    EXPECT_EQ(DessertTrolleyDilemmaHandler::CandidateDessertText(0), "0");
    EXPECT_EQ(DessertTrolleyDilemmaHandler::CandidateDessertText(7), "7");
    const std::string third = DessertTrolleyDilemmaHandler::CandidateDessertText(3);
    EXPECT_TRUE(third == Model::GameText::GetString("#dessertOption13") ||
                third == Model::GameText::GetString("#dessertOption23"))
        << third;

    // The choice is recorded in the date and names the client's dessert.
    EXPECT_EQ(DessertTrolleyDilemmaHandler::RecordChoice("#dessert_trifle", DessertTrolleyMiniGameResult::Fail),
              Opt("Fail"));
    // The dessert counts as eaten and its key is kept even though the result was Fail; the result
    // decides only the output.
    EXPECT_TRUE(state->Date->AteDessert);
    EXPECT_EQ(state->Date->ChosenDessertKey, "#dessert_trifle");
    EXPECT_EQ(Model::GameText::ReplaceSymbols("@clientDessert"), Model::GameText::GetString("#dessert_trifle"));

    // In English the trolley registers no article, and cleaning up removes none it did not add.
    Engine::GameObject* holder = Engine::GameObject::Create("Trolley");
    auto* trolley = holder->AddComponent<DessertTrolleyDilemmaHandler>();
    // Registered by the test and not by the trolley, so Cleanup has to leave it alone, while it
    // does remove the "@clientDessert" that RecordChoice added.
    Model::GameText::AddLiteralStringForSymbol(DessertTrolleyDilemmaHandler::NominativeArticleSymbol, "kept");
    trolley->Cleanup();
    EXPECT_TRUE(Model::GameText::HasSymbolProcessor(DessertTrolleyDilemmaHandler::NominativeArticleSymbol));
    EXPECT_FALSE(Model::GameText::HasSymbolProcessor("@clientDessert"));
    // Symbols are held statically by GameText, so the test takes back its own or it would carry
    // over into later tests.
    Model::GameText::RemoveSymbolProcessor(DessertTrolleyDilemmaHandler::NominativeArticleSymbol);
    Engine::DestroyImmediate(holder);
}

TEST_F(DilemmaRulesTest, ALeavingDinerLosesAccessoriesAndWearsGlassesOnHard) {
    const auto& glasses = Model::CharacterClothingStrings::glasses;
    for (auto difficulty : {Model::Difficulty::Easy, Model::Difficulty::Medium, Model::Difficulty::Hard}) {
        SCOPED_TRACE(static_cast<int>(difficulty));
        auto diner = Model::Character::Create(state->GenerateID());
        Model::CharacterCreator::SetupRandomCharacter(*diner, true);
        // The random set-up may already have put glasses on the diner. Without taking them off,
        // the check for Easy and Medium could fail by chance.
        diner->Appearance.Clothing.erase(glasses[0]);
        RememberTheCustomerDilemmaHandler::PrepareDiner(*diner, difficulty);
        std::int32_t item = -1;
        // The item number is only an out parameter that the call needs; the test looks at whether
        // glasses are worn, which must be so on Hard alone.
        EXPECT_EQ(diner->Appearance.TryGetClothing(glasses, item), difficulty == Model::Difficulty::Hard);
        EXPECT_FALSE(diner->Appearance.HasBodyAccessory());
    }
    std::set<std::string> drawn;
    // The comparison below needs every lost item to be drawn at least once and its key to be
    // unique in the table. If the table grows a lot, the 200 draws have to grow with it.
    for (int i = 0; i < 200; ++i) drawn.insert(RememberTheCustomerDilemmaHandler::DrawLostItemKey());
    EXPECT_EQ(drawn.count("key"), 0u) << "the header row is never a lost item";
    // Length counts the header row too, hence one less than the table's length.
    EXPECT_EQ(
        drawn.size(),
        static_cast<std::size_t>(
            SpreadsheetDatabase::Instance().GetTable(RememberTheCustomerDilemmaHandler::LostItemsTable)->Length() - 1));
}

TEST_F(DilemmaRulesTest, APicturesPlaceIsNamedByTheCandidatesStereotype) {
    EXPECT_EQ(FindInPictureDilemmaHandler::VenueKey(Model::Stereotype::Edgy), "#findpicvenue01");
    // The number in the key is one above the stereotype's value and padded to two digits, so value
    // 9 gives "10" and not "010".
    EXPECT_EQ(FindInPictureDilemmaHandler::VenueKey(static_cast<Model::Stereotype>(9)), "#findpicvenue10");
    // Goes through the values 0 to 9 to make sure that each key built this way has a text. A
    // stereotype added later needs both a new text and a higher limit here.
    for (int s = 0; s < 10; ++s)
        EXPECT_TRUE(
            Model::GameText::GetStringOrNull(FindInPictureDilemmaHandler::VenueKey(static_cast<Model::Stereotype>(s))));
}

} // namespace DilemmaRulesTests
} // namespace DateTest
