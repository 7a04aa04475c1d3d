/*
 * Checks the game in which the player picks the date out of three darkened figures: how the two
 * decoys are chosen, what stays visible in the dark, and what a pick reports. The fixture gives
 * the candidate a fixed look, so decoys can be compared with known values. Play runs Setup and
 * Show, Click presses a figure's button, and the verdict arrives once RevealSeconds have passed.
 * The callback fills two lists in step, the result and the person picked.
 */
#include <gtest/gtest.h>

#include <set>

#include "characters/CharacterAppearanceChanger.h"
#include "characters/SceneCharacter.h"
#include "characters/UICharacter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "minigames/AppearanceGameFixture.h"
#include "minigames/appearance/FindInTheDarkMiniGame.h"
#include "minigames/appearance/FindInTheDarkMiniGameSubScene.h"
#include "model/characters/CharacterClothingStrings.h"
#include "model/dates/Date.h"
#include "ui/UIButton.h"
#include "ui/UIImage.h"

namespace MiniGameTest {
namespace FindInTheDarkMiniGameTests {

using QOVA::FindInTheDarkButton;
using QOVA::FindInTheDarkMiniGame;
using Result = QOVA::FindInTheDarkMiniGameResult;
using D = QOVA::Model::Difficulty;
using QOVA::Model::Gender;

// Keeps just the keys listed in allClothing, so other entries of the clothing map do not count as
// a kind. The values are ignored: two people in different glasses wear the same kinds.
std::set<std::string> WornKinds(const QOVA::Model::CharacterAppearance& a) {
    std::set<std::string> kinds;
    for (auto& key : QOVA::Model::CharacterClothingStrings::allClothing)
        if (a.Clothing.count(key)) kinds.insert(key);
    return kinds;
}

// The hair feature serves as the row number in the hairstyles table, and the tags come from that
// row. A character without a hair feature makes at() throw.
std::vector<std::string> HairTags(const QOVA::Model::Character& c) {
    auto table = QOVA::Model::GenerationTable::Get("hairstyles");
    return QOVA::CharacterAppearanceChanger::ParseTags(
        table.Cell(c.Appearance.Features.at("hair"), table.ColumnIndex("Hair Tags")));
}

class FindInTheDarkMiniGameTest : public AppearanceGameFixture {
protected:
    void SetUp() override {
        AppearanceGameFixture::SetUp();
        strings->AddString("#uiHidden01", "???");
        strings->AddString("#minigameResultCorrect", "Correct!");
        strings->AddString("#minigameResultWrong", "Wrong!");
        strings->AddString("#belvyfindInDark", "Lights out! Find your date in the dark.");
        state->Date = std::make_shared<QOVA::Model::Date>();
        state->Date->MidDateDilemma = FindInTheDarkMiniGame::SuccessKey;
        Player().AddCoins(100);
        // The game is built directly, without loading a scene, so OnSceneLoaded has to be called
        // by hand before the first Setup.
        game = QOVA::FindInTheDarkMiniGameSubScene::BuildGame(canvas->GetGameObject());
        game->OnSceneLoaded();
        // Both lists grow together, so the entry at an index in one belongs to the same report as
        // that index in the other.
        game->OnComplete = [this](Result r, std::shared_ptr<QOVA::Model::Character> picked) {
            results.push_back(r);
            pickedPeople.push_back(picked);
        };
        candidate = Person(Gender::Female);
    }
    static std::shared_ptr<QOVA::Model::Character> Person(Gender gender) {
        auto person = QOVA::Model::Character::Create(7);
        person->Gender = gender;
        auto& a = person->Appearance;
        // Male alone gets the masculine body; a non-binary person made here has the feminine one.
        a.BodyType = gender == Gender::Male ? QOVA::Model::BodyType::Masculine : QOVA::Model::BodyType::Feminine;
        // The hairstyle is fixed at 9, and the decoy test relies on that number when it asks for
        // the free hair tags and when it rules out the same hairstyle.
        a.Features = {{"head", 2}, {"eyes", 3},      {"eyebrows", 2},  {"nose", 2},    {"mouth", 2},
                      {"hair", 9}, {"hairColor", 3}, {"skinColor", 3}, {"eyeColor", 2}};
        a.Clothing = {{"clothesInner", 2},
                      {"clothesInnerColor", 7},
                      {"clothesInnerColor2", 6},
                      {"glasses", 2},
                      {"glassesColor", 1}};
        return person;
    }
    void Play(D difficulty, bool animate = false) {
        QOVA::CharacterMiniGameParams params;
        params.Difficulty = difficulty;
        params.Character = candidate;
        game->Setup(params);
        game->Show(animate);
        // The extra tenth of a second takes the game past the end of the slide, so an animated
        // start leaves the figures in place.
        if (animate) RunSeconds(FindInTheDarkMiniGame::SlideSeconds + 0.1);
    }
    std::vector<std::shared_ptr<QOVA::Model::Character>> Decoys() const {
        std::vector<std::shared_ptr<QOVA::Model::Character>> decoys;
        // The comparison is by pointer: the game keeps the very object it was given, so a decoy
        // with an identical look would still count as a decoy.
        for (auto& c : game->Characters())
            if (c != candidate) decoys.push_back(c);
        return decoys;
    }
    FindInTheDarkButton* Place(std::size_t i) { return game->GetParts().buttons[i]; }
    std::size_t CorrectIndex() {
        for (std::size_t i = 0; i < 3; ++i)
            if (Place(i) == game->CorrectButton()) return i;
        // There are places 0 to 2, so 9 stands for "no button is the correct one".
        return 9;
    }
    void Click(std::size_t i) { Place(i)->GetParts().button->Button()->onClick.Invoke(); }

    FindInTheDarkMiniGame* game = nullptr;
    std::shared_ptr<QOVA::Model::Character> candidate;
    std::vector<Result> results;
    std::vector<std::shared_ptr<QOVA::Model::Character>> pickedPeople;
};

TEST(FindInTheDarkEyes, OnlyEyesAndIrisesShineInTheDark) {
    struct Case {
        const char* name;
        bool keeps;
    };
    // The names show that matching on "Eye" would be too wide: Eyebrows, Eyeshadow and EyeSkin
    // start that way and must go dark, while eye_L in lower case keeps its light.
    for (Case c : {Case{"Eyes first Default 0 Default", true}, Case{"Irises first Default 1 Default", true},
                   Case{"eye_L", true}, Case{"Eyebrows first Default 0 Default", false},
                   Case{"Eyeshadow first Default 0 Default", false}, Case{"EyeSkin", false},
                   Case{"Head first Default 0 Default", false}, Case{"Mouth first Default 0 Default", false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindInTheDarkButton::KeepsMaterialInTheDark(c.name), c.keeps);
    }
}

TEST_F(FindInTheDarkMiniGameTest, DecoysLookMoreLikeTheCandidateTheHarderTheGame) {
    const auto free = FindInTheDarkMiniGame::FreeHairTags(9);
    ASSERT_FALSE(free.empty()) << "the candidate's hairstyle leaves a hair shape free";
    for (D difficulty : {D::Easy, D::Medium, D::Hard}) {
        SCOPED_TRACE(static_cast<int>(difficulty));
        // Decoys can differ from play to play, so each difficulty is tried four times, twelve
        // plays in all.
        for (int round = 0; round < 4; ++round) {
            Play(difficulty);
            ASSERT_EQ(game->Characters().size(), 3u);
            auto decoys = Decoys();
            ASSERT_EQ(decoys.size(), 2u);
            int otherGender = 0;
            std::set<std::int32_t> ids;
            for (auto& decoy : decoys) {
                // The gender and the id are recorded before the Easy case skips on, because those
                // two checks apply to each difficulty. The likeness rules below hold for Medium
                // and Hard.
                otherGender += decoy->Gender != candidate->Gender;
                ids.insert(decoy->ID());
                if (difficulty == D::Easy) continue;
                EXPECT_EQ(WornKinds(decoy->Appearance), WornKinds(candidate->Appearance));
                auto tags = HairTags(*decoy);
                // One tag in common with the free ones is enough. It gives the player a hair shape
                // to go by even when the clothes match in kind.
                EXPECT_TRUE(std::any_of(free.begin(), free.end(), [&](const std::string& t) {
                    return std::find(tags.begin(), tags.end(), t) != tags.end();
                })) << "a hair shape the candidate lacks";
                EXPECT_NE(decoy->Appearance.Features.at("hair"), 9);
                int shared = 0;
                // Counts the kinds in which both wear the same item. If the candidate has item 2
                // of a kind and the decoy has item 2 as well, that kind adds 1; a decoy with item
                // 5 adds nothing.
                for (auto& key : WornKinds(candidate->Appearance))
                    shared += decoy->Appearance.Clothing.at(key) == candidate->Appearance.Clothing.at(key);
                if (difficulty == D::Hard) {
                    EXPECT_GE(shared, 1) << "one of the candidate's own pieces";
                }
            }
            EXPECT_EQ(otherGender, difficulty == D::Easy ? 1 : 0);
            EXPECT_EQ(ids.size(), 2u) << "fresh ids";
        }
    }
}

TEST_F(FindInTheDarkMiniGameTest, ANonBinaryCandidatesDecoysAreNonBinaryBeyondEasy) {
    candidate = Person(Gender::NonBinary);
    Play(D::Medium);
    for (auto& decoy : Decoys()) EXPECT_EQ(decoy->Gender, Gender::NonBinary);
    Play(D::Easy);
    int binary = 0;
    // Easy puts exactly one person of another gender among the two decoys, and for a non-binary
    // candidate that one is binary.
    for (auto& decoy : Decoys()) binary += decoy->Gender != Gender::NonBinary;
    EXPECT_EQ(binary, 1);
}

TEST_F(FindInTheDarkMiniGameTest, InTheDarkOnlyTheEyesKeepTheirLightUntilAPick) {
    Play(D::Medium, true);
    EXPECT_TRUE(game->CanCheat());
    RunSeconds(0.5);
    Shot("minigame_find_in_the_dark.png");
    for (std::size_t i = 0; i < 3; ++i) {
        int eyes = 0, dark = 0;
        for (auto* r : game->GetParts().gameSceneCharacters[i]->GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
            if (FindInTheDarkButton::KeepsMaterialInTheDark(r->GetGameObject()->Name())) {
                ++eyes;
                // An eye renderer has no material set on it, while the rest of the figure carries
                // the shared dark material.
                EXPECT_FALSE(r->GetMaterial());
            } else {
                ++dark;
                EXPECT_EQ(r->GetMaterial(), game->GetParts().sceneCharacterDarkMaterial);
            }
        }
        // Without these two counts, a rig with no renderers would pass the loop above unnoticed.
        EXPECT_GT(eyes, 0);
        EXPECT_GT(dark, eyes);
    }
    // The figure on the button shows the rig dark.
    auto* mirror = Place(0)->GetParts().uiCharacter;
    bool darkImage = false;
    // The button shows images that mirror the rig's renderers. Renderers without an image, without
    // a sprite or fully transparent are passed over, so the darkness is judged on something the
    // player can see.
    for (auto* r : mirror->SortedSpriteRenderers())
        if (auto* image = mirror->ImageFor(r); image && r->GetSprite() && image->GetColor().a > 0 &&
                                               !FindInTheDarkButton::KeepsMaterialInTheDark(r->GetGameObject()->Name()))
            darkImage = darkImage || image->GetColor().r < 0.15f;
    EXPECT_TRUE(darkImage);

    // Gives a place that is not the candidate's: 1 when the candidate is at 0, otherwise 0.
    const std::size_t wrong = CorrectIndex() == 0 ? 1 : 0;
    Click(wrong);
    RunSeconds(0.5);
    Shot("minigame_find_in_the_dark_wrong.png");
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Place(i)->IsLit(), i == wrong) << "only the picked figure is lit";
    EXPECT_FALSE(game->CanCheat());
    // The candidate's button gets the accept mark even though another figure was picked, so the
    // player learns the right answer.
    EXPECT_EQ(Place(CorrectIndex())->GetParts().resultImage->sprite->Name(), "IC_Accept");
    EXPECT_EQ(Place(wrong)->GetParts().captionLabel->Text(), "Wrong!");
    RunSeconds(FindInTheDarkMiniGame::RevealSeconds);
    ASSERT_EQ(results, std::vector<Result>{Result::Fail});
    // Figures and buttons share their order, so the button at an index stands for the character at
    // that index.
    EXPECT_EQ(pickedPeople.front(), game->Characters()[wrong]) << "the story gets the decoy picked";
    EXPECT_NE(pickedPeople.front(), candidate);
    EXPECT_FALSE(state->Date->MidDateMinigameSuccess);
}

TEST_F(FindInTheDarkMiniGameTest, PickingTheCandidateSucceedsOnce) {
    Play(D::Easy);
    Click(CorrectIndex());
    // A second pick during the reveal must not count. Were it accepted, the results would hold
    // another entry or the wrong person.
    Click(CorrectIndex() == 0 ? 1 : 0);
    RunSeconds(FindInTheDarkMiniGame::RevealSeconds + 0.1);
    EXPECT_EQ(results, std::vector<Result>{Result::Success});
    EXPECT_EQ(pickedPeople.front(), candidate);
    EXPECT_TRUE(state->Date->MidDateMinigameSuccess);
    EXPECT_FALSE(game->GetGameObject()->ActiveSelf());
}

TEST_F(FindInTheDarkMiniGameTest, HintsHideOnlyDecoys) {
    game->SetTimesCanCheat(-1);
    Play(D::Easy);
    // Four hints are asked for although there are two decoys, so the surplus calls would hide the
    // candidate if the game did not spare the correct button.
    for (int i = 0; i < 4; ++i) game->OnCheat();
    EXPECT_TRUE(game->CorrectButton()->GetGameObject()->ActiveSelf());
    int shown = 0;
    for (std::size_t i = 0; i < 3; ++i) shown += Place(i)->GetGameObject()->ActiveSelf();
    EXPECT_EQ(shown, 1);
    // An active layout group would close the gaps left by hidden figures and move the remaining
    // one, so it is switched off.
    EXPECT_FALSE(game->GetParts().horizontalLayoutGroup->Enabled()) << "the others keep their places";
}

} // namespace FindInTheDarkMiniGameTests
} // namespace MiniGameTest
