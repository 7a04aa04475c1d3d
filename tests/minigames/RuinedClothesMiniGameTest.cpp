/*
 * Checks the game in which a client with spoilt clothes gets one of three outfits, and the
 * candidate's style decides which one is right. The fixture builds the game and the client's
 * figure, and SetupGame passes both people, a difficulty and a food to the game, which then
 * dresses the three buttons. Tests compare those outfits with likings and colour rankings read
 * from the same tables. A click changes the client's look, and once EndDelay has passed the result
 * reaches OnComplete and the date.
 */
#include <gtest/gtest.h>

#include <set>

#include "characters/SceneCharacter.h"
#include "engine/ui/Button.h"
#include "minigames/AppearanceGameFixture.h"
#include "minigames/appearance/ClientDateFoodSplat.h"
#include "minigames/appearance/RuinedClothesMiniGame.h"
#include "minigames/appearance/RuinedClothesMiniGameSubScene.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/dates/Date.h"
#include "ui/UIButton.h"

namespace MiniGameTest {
namespace RuinedClothesMiniGameTests {

using QOVA::RuinedClothesMiniGame;
using Result = QOVA::RuinedClothesMiniGameResult;
using D = QOVA::Model::Difficulty;
using QOVA::Model::Gender;

// The candidate, an edgy man, supplies the taste that ranks the outfits; the client, a woman by
// default, supplies the gender they are made for. Both must be ready before SetupGame, which reads
// the client through the rig.
class RuinedClothesMiniGameTest : public AppearanceGameFixture {
protected:
    void SetUp() override {
        AppearanceGameFixture::SetUp();
        strings->AddString("#belvyruinedclothes01", "Pick the outfit your date will love!");
        state->Date = std::make_shared<QOVA::Model::Date>();
        // With the game's own key as the date's dilemma, a win is expected to show in
        // EndDateMinigameSuccess.
        state->Date->EndDateDilemma = RuinedClothesMiniGame::SuccessKey;
        Player().AddCoins(100);
        game = QOVA::RuinedClothesMiniGameSubScene::BuildGame(canvas->GetGameObject());
        game->OnSceneLoaded();
        clientRig = QOVA::RuinedClothesMiniGameSubScene::BuildClientFigure(canvas->GetGameObject(), game, nullptr);
        game->OnComplete = [this](Result r) { results.push_back(r); };
        candidate = Person(Gender::Male, 8);
        candidate->Stereotype = QOVA::Model::Stereotype::Edgy;
        client = Person(Gender::Female, 9);
        // These four entries are put on so that a test can show that choosing an outfit takes them
        // off again.
        client->Appearance.Clothing["clothesOuter"] = 3;
        client->Appearance.Clothing["clothesOuterColor"] = 2;
        client->Appearance.Clothing["skinBodyAcc"] = 2;
        client->Appearance.Clothing["outerBodyAcc"] = 3;
        clientRig->Setup(client);
    }
    // Gives a fixed look, so tests can name its values: hair 9, skin colour 4 and inner top 2.
    // Both people wear top 2, so one comparison covers the client's and the candidate's own top.
    // Any gender but Male gets the feminine body.
    static std::shared_ptr<QOVA::Model::Character> Person(Gender gender, std::int32_t id) {
        auto person = QOVA::Model::Character::Create(id);
        person->Gender = gender;
        auto& a = person->Appearance;
        a.BodyType = gender == Gender::Male ? QOVA::Model::BodyType::Masculine : QOVA::Model::BodyType::Feminine;
        a.Features = {{"head", 2}, {"eyes", 3},      {"eyebrows", 2},  {"nose", 2},    {"mouth", 2},
                      {"hair", 9}, {"hairColor", 3}, {"skinColor", 4}, {"eyeColor", 2}};
        a.Clothing = {{"clothesInner", 2}, {"clothesInnerColor", 7}, {"clothesInnerColor2", 6}};
        return person;
    }
    void SetupGame(D difficulty, const std::string& food = "bacon_salad") {
        QOVA::RuinedClothesMiniGameParams params;
        params.Difficulty = difficulty;
        params.Client = clientRig;
        params.Candidate = candidate;
        params.FoodName = food;
        game->Setup(params);
    }
    // The candidate's liking for an item of the table, as the design table scores it.
    std::int32_t Likelihood(const std::string& table, std::int32_t row, const char* style = "edgy") {
        auto view = QOVA::Model::GenerationTable::Get(table);
        auto* column = view.IntColumn(style);
        // A missing column gives -99, which fails both the minimum for a right outfit and the
        // exact 0 for a wrong one, so a misspelt style cannot pass unnoticed.
        return column ? QOVA::Model::GenerationTable::IntAt(*column, row) : -99;
    }
    QOVA::RuinedClothesButton* Outfit(std::size_t i) { return game->GetParts().buttons[i]; }
    // Calls the click handler directly; what follows after a delay still needs RunSeconds.
    void Click(QOVA::RuinedClothesButton* b) { b->GetParts().button->Button()->onClick.Invoke(); }

    RuinedClothesMiniGame* game = nullptr;
    QOVA::SceneCharacter* clientRig = nullptr;
    std::shared_ptr<QOVA::Model::Character> candidate, client;
    std::vector<Result> results;
};

TEST(RuinedClothesColours, HtmlColoursParseAndMenReadTheirOwnColumns) {
    struct Case {
        const char* text;
        bool ok;
        Platform::Color colour;
    };
    // Short forms double each digit: #0f08 becomes 00, ff, 00 and 88, so its alpha is 136/255,
    // about 0.53. Without alpha digits the colour is opaque. Five digits, a digit beyond F, an
    // unknown name and empty text are all refused.
    for (Case c :
         {Case{"#FF0000", true, {1, 0, 0, 1}}, Case{"#0f08", true, {0, 1, 0, 0x88 / 255.0f}},
          Case{"#00000080", true, {0, 0, 0, 0x80 / 255.0f}},
          Case{"#abc", true, {0xaa / 255.0f, 0xbb / 255.0f, 0xcc / 255.0f, 1}}, Case{"Yellow", true, {1, 1, 0, 1}},
          Case{"#12345", false, {}}, Case{"#GG0000", false, {}}, Case{"tomato-ish", false, {}}, Case{"", false, {}}}) {
        SCOPED_TRACE(c.text);
        // The nines lie outside the range of a colour, so a parser that reports success without
        // writing its result fails the comparisons.
        Platform::Color parsed{9, 9, 9, 9};
        EXPECT_EQ(RuinedClothesMiniGame::TryParseHtmlColor(c.text, parsed), c.ok);
        if (c.ok) {
            EXPECT_NEAR(parsed.r, c.colour.r, 1e-3);
            EXPECT_NEAR(parsed.g, c.colour.g, 1e-3);
            EXPECT_NEAR(parsed.b, c.colour.b, 1e-3);
            EXPECT_NEAR(parsed.a, c.colour.a, 1e-3);
        }
    }
    // Of the three genders only Male gets the m_ prefix; NonBinary shares the plain column with
    // Female.
    EXPECT_EQ(RuinedClothesMiniGame::ColourColumn(QOVA::Model::Stereotype::Geeky, Gender::Male), "m_geeky");
    EXPECT_EQ(RuinedClothesMiniGame::ColourColumn(QOVA::Model::Stereotype::Geeky, Gender::Female), "geeky");
    EXPECT_EQ(RuinedClothesMiniGame::ColourColumn(QOVA::Model::Stereotype::Geeky, Gender::NonBinary), "geeky");
}

TEST_F(RuinedClothesMiniGameTest, OutfitsAreLayeredByDifficultyAndRankedForTheCandidate) {
    struct Case {
        D difficulty;
        bool accessories;
        std::int32_t rightMin, rightMax;
    };
    // On Easy and Medium the right outfit has a liking of 2 or more, with 99 as an open upper end.
    // On Hard it is exactly 1, just one step above the 0 of the wrong ones. Accessories come in
    // from Medium on.
    for (Case c : {Case{D::Easy, false, 2, 99}, Case{D::Medium, true, 2, 99}, Case{D::Hard, true, 1, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        // The outfits may differ from one set-up to the next, so each difficulty is dealt three
        // times.
        for (int round = 0; round < 3; ++round) {
            SetupGame(c.difficulty);
            std::set<std::int32_t> inner, accessories;
            for (std::size_t i = 0; i < 3; ++i) {
                const auto& look = Outfit(i)->Character()->Appearance;
                EXPECT_EQ(Outfit(i)->Character()->Gender, Gender::Female) << "the client's gender";
                EXPECT_FALSE(look.Clothing.count("clothesOuter"));
                EXPECT_EQ(look.Features.at("skinColor"), 4);
                // The next line reads the entry with at(), which throws when it is missing, so the
                // test stops here instead.
                ASSERT_TRUE(look.Clothing.count("clothesInner"));
                const std::int32_t row = look.Clothing.at("clothesInner");
                inner.insert(row);
                EXPECT_NE(row, 2) << "neither the client's nor the candidate's own top";
                const std::int32_t liking = Likelihood("inner_clothes", row);
                if (Outfit(i)->IsCorrect()) {
                    EXPECT_GE(liking, c.rightMin);
                    EXPECT_LE(liking, c.rightMax);
                } else {
                    EXPECT_EQ(liking, 0);
                }
                // The entry is there on Easy too, where 0 stands for no accessory. On the other
                // levels several outfits may have 0, so just the positive values are checked for
                // repeats.
                const std::int32_t accessory = look.Clothing.at("innerBodyAcc");
                if (!c.accessories) {
                    EXPECT_EQ(accessory, 0);
                } else if (accessory > 0) {
                    EXPECT_TRUE(accessories.insert(accessory).second) << "never the same accessory twice";
                }
                // The right outfit wears its most liked colours, a wrong one its least liked.
                auto ranked = RuinedClothesMiniGame::RankedColourCombinations(row, "inner_clothes_clothes_colors",
                                                                              "edgy");
                // front() and back() are undefined on an empty list. Entries 1, 2 and 3 of a
                // combination are the two inner colours and the overlay colour. The column is the
                // plain edgy one because the client is a woman, although the candidate is a man.
                ASSERT_FALSE(ranked.empty());
                const auto& expected = Outfit(i)->IsCorrect() ? ranked.front() : ranked.back();
                EXPECT_EQ(look.Clothing.at("clothesInnerColor"), expected[1]);
                EXPECT_EQ(look.Clothing.at("clothesInnerColor2"), expected[2]);
                EXPECT_EQ(look.Clothing.at("clothesInnerOverlayColor"), expected[3]);
            }
            EXPECT_EQ(inner.size(), 3u) << "no two outfits share an item";
            if (c.accessories) {
                EXPECT_FALSE(accessories.empty());
            }
            EXPECT_EQ(game->GetParts().easyWallsGO->ActiveSelf(), c.difficulty == D::Easy);
            EXPECT_EQ(game->GetParts().hardWallsGO->ActiveSelf(), c.difficulty == D::Hard);
        }
    }
    // A style that likes no top just a little: the hard right outfit falls back to a well-liked one.
    candidate->Stereotype = QOVA::Model::Stereotype::Sporty;
    // Sporty has no top with a liking of exactly 1, so the usual Hard range does not apply and 2
    // is the minimum.
    SetupGame(D::Hard);
    EXPECT_GE(Likelihood("inner_clothes", game->CorrectButton()->Character()->Appearance.Clothing.at("clothesInner"),
                         "sporty"),
              2);
    // A difficulty without walls of its own must also switch off the hard walls left by the set-up
    // above.
    SetupGame(D::Unknown);
    EXPECT_FALSE(game->GetParts().easyWallsGO->ActiveSelf() || game->GetParts().mediumWallsGO->ActiveSelf() ||
                 game->GetParts().hardWallsGO->ActiveSelf());
}

TEST_F(RuinedClothesMiniGameTest, AMaleClientsOutfitsReadTheMenColumns) {
    client = Person(Gender::Male, 9);
    // The rig still shows the woman from SetUp, so it is given the new client before the game
    // reads it.
    clientRig->Setup(client);
    SetupGame(D::Easy);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& look = Outfit(i)->Character()->Appearance;
        auto ranked = RuinedClothesMiniGame::RankedColourCombinations(look.Clothing.at("clothesInner"),
                                                                      "inner_clothes_clothes_colors", "m_edgy");
        ASSERT_FALSE(ranked.empty());
        // The candidate and his style are unchanged; the client's gender alone moves the lookup to
        // the m_ column.
        EXPECT_EQ(look.Clothing.at("clothesInnerColor"), (Outfit(i)->IsCorrect() ? ranked.front() : ranked.back())[1]);
    }
}

TEST_F(RuinedClothesMiniGameTest, TheSpillTakesTheFoodsColourAndAnUnknownFoodSpillsBlack) {
    SetupGame(D::Easy, "bacon_salad");
    Platform::Color expected;
    // Red is 0x9C, that is 156/255 or about 0.61, well away from the 0 that an unknown food gives
    // below.
    ASSERT_TRUE(RuinedClothesMiniGame::TryParseHtmlColor("#9C6B3E", expected));
    EXPECT_NEAR(game->FoodColor().r, expected.r, 1e-3);
    // Capturing starts after the known food, so the warning found below belongs to the unknown
    // one.
    QOVATest::LogCapture log;
    SetupGame(D::Easy, "no_such_dish");
    EXPECT_TRUE(log.Contains("Food color table does not contain a row for no_such_dish"));
    EXPECT_EQ(game->FoodColor().r, 0);
    EXPECT_EQ(game->FoodColor().a, 1);

    bool spilt = false;
    // The callback refers to a local variable, so it must not run after this test has ended.
    game->onFoodSpilled = [&] { spilt = true; };
    // Show is not called in this test, so the game is switched on by hand before the spill starts.
    game->GetGameObject()->SetActive(true);
    game->StartSpill();
    EXPECT_TRUE(log.Contains("Spilling food"));
    // After one second the splat is visible but the callback has not run; by 2.5 seconds in all it
    // must have.
    RunSeconds(1.0);
    auto* splat = game->GetParts().clientFoodSplat;
    ASSERT_TRUE(splat->GetGameObject()->ActiveSelf());
    EXPECT_EQ(splat->Colour().r, 0);
    EXPECT_FALSE(spilt);
    RunSeconds(1.5);
    EXPECT_TRUE(spilt);
}

TEST_F(RuinedClothesMiniGameTest, TheClientKeepsTheChosenOutfitWithoutAnOuterLayer) {
    // Medium is used because its outfits can include an accessory, which the client has to take
    // over as well.
    SetupGame(D::Medium);
    game->Show(true);
    // Waits until the slide is over, with 0.2 seconds to spare, so the picture shows the game in
    // place.
    RunSeconds(RuinedClothesMiniGame::SlideSeconds + 0.2);
    Shot("minigame_ruined_clothes.png");
    QOVA::RuinedClothesButton* right = game->CorrectButton();
    // This is a copy taken before the click, so the client is compared with the outfit as it was
    // offered.
    const auto outfit = right->Character()->Appearance;
    Click(right);
    RunSeconds(0.5);
    Shot("minigame_ruined_clothes_chosen.png");
    const auto& look = client->Appearance;
    // The entries must be gone altogether, not just set to 0.
    for (const char* gone : {"clothesOuter", "clothesOuterColor", "skinBodyAcc", "outerBodyAcc"})
        EXPECT_FALSE(look.Clothing.count(gone)) << gone;
    EXPECT_EQ(look.Clothing.at("clothesInner"), outfit.Clothing.at("clothesInner"));
    EXPECT_EQ(look.Clothing.at("clothesInnerColor"), outfit.Clothing.at("clothesInnerColor"));
    EXPECT_EQ(look.Clothing.at("innerBodyAcc"), outfit.Clothing.at("innerBodyAcc"));
    EXPECT_EQ(look.Features.at("hair"), 9) << "only the clothes change";
    // The figure on screen has to change along with the character's data.
    EXPECT_EQ(clientRig->Appearance()->Clothing.at("clothesInner"), outfit.Clothing.at("clothesInner"));
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Outfit(i)->GetParts().shadow->ActiveSelf(), Outfit(i) == right)
            << "only the right one keeps its shadow";
    // A second click during the wait must be ignored: the list below holds one Success and no
    // Fail. Half a second has already passed since the first click, so waiting EndDelay more is
    // enough.
    Click(Outfit(right == Outfit(0) ? 1 : 0));
    RunSeconds(RuinedClothesMiniGame::EndDelay);
    EXPECT_EQ(results, std::vector<Result>{Result::Success});
    EXPECT_TRUE(state->Date->EndDateMinigameSuccess);
    EXPECT_FALSE(game->GetGameObject()->ActiveSelf());
}

TEST_F(RuinedClothesMiniGameTest, AWrongOutfitFailsAndDarkensTheOthers) {
    SetupGame(D::Easy);
    game->Show(false);
    // Takes outfit 0 unless that is the right one, and then outfit 1, so the pick is wrong
    // wherever the right outfit stands.
    QOVA::RuinedClothesButton* wrong = Outfit(game->CorrectButton() == Outfit(0) ? 1 : 0);
    Click(wrong);
    RunSeconds(RuinedClothesMiniGame::EndDelay + 0.1);
    EXPECT_EQ(results, std::vector<Result>{Result::Fail});
    EXPECT_FALSE(state->Date->EndDateMinigameSuccess);
    // Darken moves a colour 55 percent of the way to opaque black. Red goes from 1 to 0.45 and
    // green from 0.5 to 0.225, while alpha rises from 0.5 to 0.5 * 0.45 + 0.55 = 0.775.
    const Platform::Color dark = QOVA::RuinedClothesButton::Darken({1, 0.5f, 0.2f, 0.5f});
    EXPECT_NEAR(dark.r, 0.45f, 1e-4);
    EXPECT_NEAR(dark.g, 0.225f, 1e-4);
    EXPECT_NEAR(dark.a, 0.775f, 1e-4);
}

TEST_F(RuinedClothesMiniGameTest, HintsHideWrongOutfitsOnly) {
    game->SetTimesCanCheat(-1);
    SetupGame(D::Easy);
    game->Show(false);
    // There are two wrong outfits to hide, so the last two calls have nothing left to do and must
    // not touch the right one.
    for (int i = 0; i < 4; ++i) game->OnCheat();
    int shown = 0;
    for (std::size_t i = 0; i < 3; ++i) shown += Outfit(i)->GetGameObject()->ActiveSelf();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(game->CorrectButton()->GetGameObject()->ActiveSelf());
}

} // namespace RuinedClothesMiniGameTests
} // namespace MiniGameTest
