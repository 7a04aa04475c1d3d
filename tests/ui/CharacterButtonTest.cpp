/*
 * Checks a button that shows either the character already placed in the scene or a mannequin made
 * from a template. The fixture gives the button a rig under a holder object; the first test swaps
 * between the two through SetupAsMannequin and Setup and reads which objects are active. The
 * second moves the event system's selection onto the button and off again and counts the events
 * raised.
 */
#include <gtest/gtest.h>

#include <memory>

#include "WidgetFixture.h"
#include "characters/SceneCharacter.h"
#include "engine/ObjectTemplate.h"
#include "model/characters/Character.h"
#include "support/LogCapture.h"
#include "ui/UICharacterButton.h"

namespace QOVATest {

class CharacterButtonTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        Engine::GameObject* go = NewObject("Button");
        button = go->AddComponent<QOVA::UICharacterButton>();
        holder = Engine::GameObject::Create("Rigs");
        auto* rig = Engine::GameObject::Create("Person", &holder->GetTransform());
        // Place and scale differ from the defaults, so a mannequin that reports x = 2 and scale
        // 0.5 must have taken them from this rig.
        rig->GetTransform().SetLocalPosition({2, 3, 0});
        rig->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
        button->sceneCharacter = rig->AddComponent<QOVA::SceneCharacter>();
        mannequin = Engine::ObjectTemplate{"Mannequin",
                                           [](Engine::GameObject& root) { root.AddComponent<QOVA::SceneCharacter>(); }};
    }
    // As a member it is constructed before SetUp runs, so it is already in place when the rig is
    // built.
    LogCapture log; // a bare rig logs on set-up
    QOVA::UICharacterButton* button = nullptr;
    Engine::GameObject* holder = nullptr;
    Engine::ObjectTemplate mannequin;
};

TEST_F(CharacterButtonTest, SetupAfterAMannequinHidesItAndShowsTheSceneCharacter) {
    auto first = std::make_shared<QOVA::Model::Character>();
    button->SetupAsMannequin(first, &first->Appearance, mannequin);
    QOVA::SceneCharacter* shown = button->SceneCharacter();
    ASSERT_NE(shown, button->sceneCharacter.Get());
    EXPECT_TRUE(shown->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(button->sceneCharacter->GetGameObject()->ActiveSelf());
    EXPECT_EQ(shown->GetTransform().Parent(), &holder->GetTransform());
    EXPECT_FLOAT_EQ(shown->GetTransform().LocalPosition().x, 2);
    EXPECT_FLOAT_EQ(shown->GetTransform().LocalScale().x, 0.5f);

    auto second = std::make_shared<QOVA::Model::Character>();
    button->Setup(second);
    EXPECT_FALSE(shown->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(button->sceneCharacter->GetGameObject()->ActiveSelf());
    EXPECT_EQ(button->Character(), second);
    EXPECT_EQ(button->SceneCharacter(), shown) << "the mannequin stays the reported character once made";

    // Setup only deactivated the mannequin, so the same pointer comes back and the holder keeps
    // two children, the rig and one mannequin. A new instance per call would make three.
    button->SetupAsMannequin(first, &first->Appearance, mannequin);
    EXPECT_EQ(button->SceneCharacter(), shown) << "made once and kept";
    EXPECT_EQ(holder->GetTransform().ChildCount(), 2);
}

TEST_F(CharacterButtonTest, SelectAndDeselectRaiseTheirEvents) {
    int selected = 0, deselected = 0;
    auto a = button->OnSelected.Subscribe([&] { ++selected; });
    auto b = button->OnDeselected.Subscribe([&] { ++deselected; });
    events->SetSelectedGameObject(button->GetGameObject());
    events->SetSelectedGameObject(nullptr);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(deselected, 1);
}

} // namespace QOVATest
