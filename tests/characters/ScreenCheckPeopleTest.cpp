/*
 * Runs the screen check on small staged scenes and compares what it says about people with what
 * was drawn. Each test builds a scene in a headless 800 by 450 window, with a camera for the world
 * and a canvas for the interface. Findings then draws a frame, takes a shot and returns the
 * findings that concern people. Most scenes are checked both in a good state and in a broken one,
 * so the check must neither miss a fault nor report a whole person.
 */
#include <gtest/gtest.h>

#include "support/screen/ScreenCheck.h"
#include "characters/ColorData.h"
#include "characters/CustomizationCatalogue.h"
#include "characters/CustomizationManager.h"
#include "characters/SceneCharacterBuilder.h"
#include "characters/UICharacter.h"
#include "engine/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "model/characters/generation/GenerationTestSupport.h"

using namespace QOVA;

namespace {

// The screen check on people: whole people pass; a person without a head or a face, in the world
// or mirrored into the interface, and a stand-in box where a person should be, are found.
class ScreenCheckPeopleTest : public GenerationTest::ShippedPackTest {
protected:
    // The shipped pack comes first and the window after the colours; TearDown undoes this in
    // reverse order. If the window can't be opened, the fatal assertion in SetUp keeps the test
    // body from running. The camera and canvas are made last, since they need the running
    // application.
    void SetUp() override {
        GenerationTest::ShippedPackTest::SetUp();
        ColorData::Clear();
        ColorData::Init();
        Engine::Application::Options options;
        options.headless = true;
        options.width = 800;
        options.height = 450;
        ASSERT_TRUE(app.Init(options));
        auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->orthographicSize = 2.5f;
        camera->GetTransform().SetPosition({0, 1.8f, -10});
        camera->SetMain(true);
        canvasObject = Engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<Engine::UI::Canvas>()->referenceResolution = {1920, 1080};
        canvasObject->AddComponent<Engine::UI::RectTransform>();
    }
    void TearDown() override {
        app.Shutdown();
        ColorData::Clear();
        GenerationTest::ShippedPackTest::TearDown();
    }
    // The look is fixed, not random, and has a head, eyes and a mouth. Each part that a test hides
    // was therefore really there before, and the whole person has nothing missing.
    static std::shared_ptr<Model::Character> Person() {
        auto person = Model::Character::Create(3);
        person->Appearance.BodyType = Model::BodyType::Feminine;
        person->Appearance.Features = {{"head", 2}, {"eyes", 2}, {"mouth", 2}, {"hair", 13}, {"skinColor", 2}};
        person->Appearance.Clothing = {{"clothesInner", 3}};
        return person;
    }
    // Hides each record in the slot's first set of renderers, with the address of kind as the
    // token of the one who hides. No Show follows here, so the part stays hidden. The kind must
    // name a slot of the rig, because the lookup result is used without a null check.
    static void HideSlot(SceneCharacter* person, const std::string& kind) {
        for (auto& record : person->GetCharacterCustomizer()->GetCustomizationManager()->FindSlotByTypeName(kind)->SpriteRenderers())
            record->Hide(&kind);
    }
    // The frame has to run before the shot, so that changes made just before the call are in the
    // picture. The shot and the check must use the same screen name. Findings whose reason lacks
    // the word "person" are dropped, so other complaints about these bare scenes don't disturb the
    // counts. Each result reads "object: reason".
    std::vector<std::string> Findings(const std::string& screen) {
        app.RunFrame();
        QOVATest::Screen::ShotUnchecked(screen);
        std::vector<std::string> about;
        for (const auto& finding : QOVATest::Screen::Check(screen))
            if (finding.reason.find("person") != std::string::npos) about.push_back(finding.object + ": " + finding.reason);
        return about;
    }

    Engine::Application app;
    Engine::GameObject* canvasObject = nullptr;
};

} // namespace

TEST_F(ScreenCheckPeopleTest, AWholePersonPassesAndAHeadlessOrFacelessOneIsFound) {
    struct Case {
        const char* hidden; // slot kind hidden, none for a whole person
        const char* expected;
    };
    for (const Case& c : {Case{nullptr, nullptr}, Case{"Head", "no head"}, Case{"Eyes", "no eyes"},
                          Case{"Mouth", "no mouth"}}) {
        auto* person = SceneCharacterBuilder::Create(nullptr, "Client");
        person->Setup(Person());
        if (c.hidden) HideSlot(person, c.hidden);
        const auto findings = Findings(std::string("check_person_") + (c.hidden ? c.hidden : "whole"));
        if (!c.expected) {
            // The message is evaluated only when the expectation fails, and then the list has a
            // first entry.
            EXPECT_TRUE(findings.empty()) << findings.front();
        } else {
            ASSERT_EQ(findings.size(), 1u) << c.hidden;
            EXPECT_NE(findings[0].find("Client: person drawn without a head/face"), std::string::npos) << findings[0];
            EXPECT_NE(findings[0].find(c.expected), std::string::npos) << findings[0];
        }
        // Removed at once, so that the next case has a single person in view. A headless one left
        // over would add a second finding and break the count of one.
        Engine::DestroyImmediate(person->GetGameObject());
    }
}

TEST_F(ScreenCheckPeopleTest, AMirroredPersonNeedsItsFaceTooAndAParkedRigIsNotLookedAt) {
    // The rig is parked out of every camera's sight; only its mirror is seen.
    auto* rig = SceneCharacterBuilder::Create(nullptr, "ParkedRig");
    rig->GetTransform().SetPosition({0, -5000, 0});
    rig->Setup(Person());
    auto* mirrorObject = Engine::GameObject::Create("ClientMirror", &canvasObject->GetTransform());
    auto* rect = mirrorObject->AddComponent<Engine::UI::RectTransform>();
    rect->SetAnchoredPosition({0, -400});
    auto* mirror = mirrorObject->AddComponent<UICharacter>();
    mirror->BuildImagePool(96);
    mirror->positionScale = 200;
    mirror->Setup(rig->GetCharacterCustomizer());
    app.RunFrame();
    EXPECT_TRUE(Findings("check_mirror_whole").empty());
    HideSlot(rig, "Mouth");
    HideSlot(rig, "Eyes");
    const auto findings = Findings("check_mirror_faceless");
    // The rig has lost its eyes and mouth too, yet the one finding names the mirror: the parked
    // rig adds none. The missing parts are listed as eyes, mouth although the mouth was hidden
    // first.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_NE(findings[0].find("Canvas/ClientMirror: person drawn without a head/face (no eyes, mouth)"),
              std::string::npos)
        << findings[0];
}

TEST_F(ScreenCheckPeopleTest, AStandInBoxWherePersonShouldBeIsFound) {
    auto* box = Engine::GameObject::Create("WaiterStandIn", &canvasObject->GetTransform());
    box->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({300, 500});
    auto* image = box->AddComponent<Engine::UI::Image>();
    image->sprite = Engine::ShapeSprites::RoundedPanel("CheckStandIn", 20, 0);
    const auto findings = Findings("check_stand_in");
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0], "Canvas/WaiterStandIn: person drawn by a box, not by the character rig");
    // Switching the box off must clear the finding. It also keeps the box out of the portrait
    // check below, which expects exactly one finding.
    box->SetActive(false);
    EXPECT_TRUE(Findings("check_stand_in_gone").empty());

    // A head shape beside a body shape, drawn in a portrait instead of a person.
    auto* portrait = Engine::GameObject::Create("Portrait", &canvasObject->GetTransform());
    portrait->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({400, 600});
    for (const char* part : {"Head", "Body"}) {
        auto* shape = Engine::GameObject::Create(part, &portrait->GetTransform());
        shape->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({200, 200});
        shape->AddComponent<Engine::UI::Image>()->sprite = Engine::ShapeSprites::RoundedPanel("CheckStandIn", 20, 0);
    }
    const auto portraitFindings = Findings("check_head_and_body");
    // Two shapes give one finding, and it names their parent, not Head or Body.
    ASSERT_EQ(portraitFindings.size(), 1u);
    EXPECT_EQ(portraitFindings[0], "Canvas/Portrait: person drawn by a box, not by the character rig");
}
