/*
 * Builds complete characters from real game data and checks what ends up on their renderers: face
 * shapes, clothes, skin colour and running clips. The fixture loads the data and colours and
 * starts a headless application; a test then creates a character, calls Setup with a person, runs
 * frames where needed and searches the sprite names in a slot. The colours, the look mode, the
 * voice callback and the catalogue are static or shared, so what a test changes there must be put
 * back or cleared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "support/screen/ScreenCheck.h"
#include "characters/CharacterIdling.h"
#include "characters/CharacterSecretModeHelper.h"
#include "characters/ColorData.h"
#include "characters/CustomizationCatalogue.h"
#include "characters/SceneCharacterBuilder.h"
#include "engine/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "model/characters/generation/GenerationTestSupport.h"
#include "support/LogCapture.h"

using namespace QOVA;
using Platform::Color;

namespace SceneCharacterShippedTests {

// Whole people built from the shipped rig, catalogue, tables, expressions and clips.
class SceneCharacterShippedTest : public GenerationTest::ShippedPackTest {
protected:
    void SetUp() override {
        GenerationTest::ShippedPackTest::SetUp();
        // The colour tables are static. Clearing them before Init drops whatever an earlier test
        // registered, so the lookups below see what Init loads.
        ColorData::Clear();
        ColorData::Init();
        Engine::Application::Options options;
        options.headless = true;
        options.width = 1500;
        options.height = 420;
        // A failed assertion here makes the framework skip the test body, so no test runs on an
        // application that did not start.
        ASSERT_TRUE(app.Init(options));
    }
    void TearDown() override {
        // The callback is static and a test may have stored a lambda that refers to its own local
        // variables. Those are gone by now, so it is dropped before the shutdown can reach it.
        SceneCharacter::VoicePlayer() = nullptr;
        app.Shutdown();
        ColorData::Clear();
        GenerationTest::ShippedPackTest::TearDown();
    }
    // The numbers are table rows counted from 1, not sprite indices. A test that needs another
    // look changes the returned person before Setup, and each call gives a separate person.
    static std::shared_ptr<Model::Character> Person() {
        auto person = Model::Character::Create(5);
        person->Gender = Model::Gender::Female;
        auto& a = person->Appearance;
        a.BodyType = Model::BodyType::Feminine;
        a.Features = {{"head", 2}, {"eyes", 3},      {"eyebrows", 2},  {"nose", 2},     {"mouth", 2},
                      {"hair", 9}, {"hairColor", 3}, {"skinColor", 3}, {"eyeColor", 2}, {"lipstickColor", 2}};
        a.Clothing = {{"clothesInner", 2}, {"clothesInnerColor", 7}, {"clothesInnerColor2", 6}};
        return person;
    }
    // Joins the sprite names with a space after each, so callers search for a fragment instead of
    // comparing the whole text. A slot that is not found gives an empty string, which makes a
    // search for a shape fail as a normal expectation instead of a null access.
    static std::string Shown(SceneCharacter* c, const std::string& kind) {
        auto* slot = c->GetCharacterCustomizer()->GetCustomizationManager()->FindSlotByTypeName(kind);
        std::string names;
        if (!slot) return names;
        for (auto& record : slot->SpriteRenderers())
            if (auto& sprite = record->SpriteRenderer()->GetSprite()) names += sprite->Name() + " ";
        return names;
    }

    // Constructed with the fixture, so it exists before SetUp runs. Being declared before the
    // application, it is also destroyed after it.
    QOVATest::LogCapture log;
    Engine::Application app;
};

// The six characters share one person, so any difference between their faces comes from the
// expression and not from the features.
TEST_F(SceneCharacterShippedTest, OnePersonShowsSixExpressions) {
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->orthographicSize = 2.1f;
    camera->backgroundColor = Color(0.85f, 0.9f, 0.93f);
    camera->GetTransform().SetPosition({0, 1.9f, -10});
    camera->SetMain(true);
    const char* faces[] = {"default player", "happy player",     "sad",
                           "stunned player", "irritated player", "ecstatic player"};
    auto person = Person();
    std::vector<SceneCharacter*> people;
    for (int i = 0; i < 6; ++i) {
        auto* c = SceneCharacterBuilder::Create(nullptr, faces[i]);
        // The x positions run from -5.5 in steps of 2.2: -5.5, -3.3, -1.1, 1.1, 3.3 and 5.5. That
        // centres the row on the camera, which stands at x 0.
        c->GetTransform().SetPosition({-5.5f + i * 2.2f, 0, 0});
        // Idling and blinking act on their own as frames pass. Both are stopped so that neither
        // can change a face or close the eyes during the frames run below.
        c->GetComponent<CharacterIdling>()->StopIdling();
        c->Emote()->GetEyesController()->StopBlinking();
        c->Setup(person);
        c->Emote()->ChangeExpression(faces[i]);
        people.push_back(c);
    }
    app.RunFrames(40); // the pupils ease to their targets
    // The leading underscore matters in these searches: "_BigSmile" does not contain "_Smile", so
    // the two mouth shapes cannot be mistaken for each other.
    EXPECT_EQ(Shown(people[0], "Mouth").find("_Smile"), std::string::npos);
    EXPECT_NE(Shown(people[1], "Mouth").find("_Smile"), std::string::npos);
    EXPECT_NE(Shown(people[2], "Mouth").find("_Frown"), std::string::npos);
    EXPECT_NE(Shown(people[3], "Mouth").find("_Oh"), std::string::npos);
    EXPECT_NE(Shown(people[3], "Eyes").find("_WideOpen"), std::string::npos);
    EXPECT_NE(Shown(people[5], "Mouth").find("_BigSmile"), std::string::npos);
    EXPECT_EQ(people[4]->Character(), person);
    app.RunFrame();
    QOVATest::Screen::Shot("scene_character_expressions");
    EXPECT_FALSE(log.Contains("No expression with name"));
    EXPECT_FALSE(log.Contains("shape found"));
    EXPECT_FALSE(log.Contains("found for"));
}

TEST_F(SceneCharacterShippedTest, EveryClipLoadsAndPlaysWithTheVoiceFirst) {
    auto& clips = SceneCharacterBuilder::GameClips();
    std::set<std::string> names;
    for (auto& clip : clips) {
        // A reverse search that starts at position 0 can match only there, so a result of 0 means
        // the name begins with the prefix.
        EXPECT_EQ(clip->name.rfind("characterAnim_", 0), 0u) << clip->name;
        EXPECT_GT(clip->length, 0) << clip->name;
        names.insert(clip->name);
    }
    // The loop above accepts any set of well-formed clips, even an empty one. This list is what
    // makes the test fail when a clip is lost or renamed.
    for (const char* needed :
         {"characterAnim_poked01", "characterAnim_happy01", "characterAnim_worried_player", "characterAnim_kissing",
          "characterAnim_enter_neutral", "characterAnim_exit_sad_postdate", "characterAnim_thinking_speech",
          "characterAnim_idle", "characterAnim_taxi_exit", "characterAnim_RPS_paper"})
        EXPECT_TRUE(names.count(needed)) << needed;

    auto* c = SceneCharacterBuilder::Create();
    c->GetComponent<CharacterIdling>()->StopIdling();
    c->Setup(Person());
    std::vector<std::string> voiced;
    // The lambda writes to a local vector by reference, so it must not be called after this test
    // ends; TearDown clears it.
    SceneCharacter::VoicePlayer() = [&](const Model::Character&, const std::string& clip) { voiced.push_back(clip); };
    float duration = c->PlayAnimation("characterAnim_happy01", true, 0.5f);
    EXPECT_FLOAT_EQ(duration, 1.6f);
    // Checked before any frame runs, which shows that the voice is called inside PlayAnimation
    // itself and does not wait for the clip to advance.
    EXPECT_EQ(voiced, std::vector<std::string>{"characterAnim_happy01"});
    app.RunFrames(3);
    EXPECT_NE(Shown(c, "Mouth").find("_Smile"), std::string::npos); // the clip's face event
    c->PlayAnimation("characterAnim_indifferent", false);
    // The count stays at 1 because the second argument was false: the clip plays without calling
    // the voice.
    EXPECT_EQ(voiced.size(), 1u);
}

// The face sets are kept between characters; after the catalogue is read again (as the preview
// tools do) a new face must still find its shapes.
TEST_F(SceneCharacterShippedTest, AFaceBuiltAfterTheCatalogueIsReadAgainStillChangesExpression) {
    auto expressed = [&] {
        auto* c = SceneCharacterBuilder::Create(nullptr, "happy player");
        c->GetComponent<CharacterIdling>()->StopIdling();
        c->Setup(Person());
        c->Emote()->ChangeExpression("happy player");
        app.RunFrames(2);
        return c;
    };
    auto* before = expressed();
    EXPECT_NE(Shown(before, "Mouth").find("_Smile"), std::string::npos);
    // The first character is still alive at this point. The second is built from a catalogue that
    // has to be read anew, while face sets made for the first may still be held.
    CustomizationCatalogue::Instance().Forget();
    auto* after = expressed();
    EXPECT_NE(Shown(after, "Mouth").find("_Smile"), std::string::npos) << Shown(after, "Mouth");
    EXPECT_FALSE(log.Contains("found for"));
}

TEST_F(SceneCharacterShippedTest, AClickOnTheInterfaceDoesNotPokeTheCharacterUnderIt) {
    Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    auto* canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
    canvas->scaleMode = Engine::UI::ScaleMode::ConstantPixelSize;
    auto* go = Engine::GameObject::Create("Panel", &canvas->GetTransform());
    auto* rect = go->AddComponent<Engine::UI::RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    // With anchors and pivot at zero, the panel covers x 0 to 600 over the full 420 pixels of
    // height. The press at x 100 is therefore on it, and the one at x 1200 is beside it but still
    // inside the 1500 pixel wide screen.
    rect->SetSizeDelta({600, 420});
    rect->SetAnchoredPosition({0, 0});
    go->AddComponent<Engine::UI::Image>();
    app.RunFrames(1);

    auto* c = SceneCharacterBuilder::Create();
    c->GetComponent<CharacterIdling>()->StopIdling();
    c->PressAt({100, 200}); // on the panel
    EXPECT_FALSE(c->AnimationPlayer()->GetAnimation()->IsPlaying("characterAnim_poked01"));
    c->PressAt({1200, 200});
    EXPECT_TRUE(c->AnimationPlayer()->GetAnimation()->IsPlaying("characterAnim_poked01"));
}

// The look modes move the skin row by a fixed step: the shipped table holds each ordinary row's
// alien and elf variant there, so nobody is drawn black.
TEST_F(SceneCharacterShippedTest, AlienAndElfPeopleTakeTheirOrdinaryRowsVariant) {
    struct Case {
        CharacterSecretMode mode;
        int offset;
    };
    auto person = Person();
    // Row 3, for example, is compared with row 9 for aliens and row 15 for elves. Rows 1 and 6
    // check both ends: the offsets take them to 7 and 12, then to 13 and 18.
    for (int ordinary : {1, 3, 6}) {
        person->Appearance.Features["skinColor"] = ordinary;
        for (const Case& c : {Case{CharacterSecretMode::None, 0}, Case{CharacterSecretMode::Alien, 6},
                              Case{CharacterSecretMode::Elf, 12}}) {
            // Assigning the static directly changes the mode without setting anyone up again, so
            // it has to come before this character's Setup.
            CharacterSecretModeHelper::SecretMode = c.mode;
            auto* character = SceneCharacterBuilder::Create();
            character->Setup(person);
            const Color expected = ColorData::GetColor("skin_colour", ordinary + c.offset);
            const Color shown = character->GetCharacterCustomizer()->GetCharacterSkin()->Color;
            EXPECT_EQ(shown, expected) << "row " << ordinary << " offset " << c.offset;
            // The equality above would also hold if both sides were the same fallback colour. The
            // checks on alpha and brightness rule out a clear or black one, and the check below
            // rules out a variant equal to its ordinary row.
            EXPECT_GT(expected.a, 0.5f) << "row " << ordinary + c.offset << " missing";
            EXPECT_GT(expected.r + expected.g + expected.b, 0.3f) << "row " << ordinary + c.offset;
            if (c.offset > 0) {
                EXPECT_NE(expected, ColorData::GetColor("skin_colour", ordinary));
            }
        }
    }
    // The mode is static and would otherwise carry over into the next test.
    CharacterSecretModeHelper::SecretMode = CharacterSecretMode::None;
}

// Waiters and stylists are dressed from their own tables, with the rows their creators pick.
TEST_F(SceneCharacterShippedTest, WaitersAndStylistsWearTheirTablesRows) {
    auto waiterLook = Person();
    waiterLook->Appearance.BodyType = Model::BodyType::Masculine;
    // The rows show up in the names: inner row 3 with a masculine body becomes InnerClothes03M,
    // and outer row 5 becomes OuterClothes05.
    waiterLook->Appearance.Clothing = {{"clothesInner", 3}, {"clothesOuter", 5}};
    auto* waiter = SceneCharacterBuilder::Create(nullptr, "Waiter", SceneCharacter::CharacterType::Waiter);
    waiter->Setup(waiterLook);
    EXPECT_NE(Shown(waiter, "InnerClothes").find("InnerClothes03M"), std::string::npos)
        << Shown(waiter, "InnerClothes");
    EXPECT_NE(Shown(waiter, "OuterClothes").find("OuterClothes05"), std::string::npos)
        << Shown(waiter, "OuterClothes");

    auto stylistLook = Person();
    // Row 1 is used for both people below. The stylist gets InnerClothes10F and the regular person
    // InnerClothes01F, so the character type alone decides which table is read.
    stylistLook->Appearance.Clothing = {{"clothesInner", 1}};
    auto* stylist = SceneCharacterBuilder::Create(nullptr, "Stylist", SceneCharacter::CharacterType::Stylist);
    stylist->Setup(stylistLook);
    EXPECT_NE(Shown(stylist, "InnerClothes").find("InnerClothes10F"), std::string::npos)
        << Shown(stylist, "InnerClothes");
    // A regular person with the same row wears the ordinary table's item.
    auto* regular = SceneCharacterBuilder::Create();
    regular->Setup(stylistLook);
    EXPECT_NE(Shown(regular, "InnerClothes").find("InnerClothes01F"), std::string::npos)
        << Shown(regular, "InnerClothes");
}

} // namespace SceneCharacterShippedTests
