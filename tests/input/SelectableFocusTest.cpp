/*
 * Checks how selectable candidates receive the focus while the gamepad is the current input type.
 * Candidates register as they wake, and the choice between them falls in a later frame, so the
 * tests create objects, run frames and then compare the event system's selection. They also cover
 * forced registration, loss of the selection, frozen input and leaving the shared candidate list.
 */
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "input/InputGameFixture.h"
#include "input/UISelectableCandidate.h"

using namespace QOVA;
using Engine::UI::EventSystem;
using Engine::UI::Selectable;

namespace {

class SelectableFocusTest : public QOVATest::InputGameFixture {
protected:
    void SetUp() override {
        InputGameFixture::SetUp();
        AddAllDevices();
        CreateRoot();
        events = Engine::GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        // A pad press makes the gamepad the current input type. The focus tests depend on it,
        // because mouse input leaves the focus where it is.
        Tap(pad->ButtonSouth());
        ASSERT_EQ(manager->CurrentInputType(), InputType::Gamepad);
    }
    // A selectable with a candidate, enabled at once (it registers as it wakes).
    UISelectableCandidate* MakeCandidate(const std::string& name) {
        auto* go = Engine::GameObject::Create(name);
        // The object stays inactive while its components are added, so the candidate wakes only
        // when the Selectable is already beside it.
        go->SetActive(false);
        go->AddComponent<Selectable>();
        auto* candidate = go->AddComponent<UISelectableCandidate>();
        go->SetActive(true);
        return candidate;
    }
    Engine::GameObject* Selected() const { return events->CurrentSelectedGameObject(); }
    EventSystem* events = nullptr;
};

} // namespace

TEST_F(SelectableFocusTest, NewestCandidateOfAFrameWinsOneFrameLater) {
    auto* first = MakeCandidate("First");
    auto* second = MakeCandidate("Second");
    // Registering selects nothing by itself; the choice waits for the next frame, by which time
    // both candidates are in the list and the newer one wins.
    EXPECT_EQ(Selected(), nullptr);
    app.RunFrame();
    EXPECT_EQ(Selected(), second->GetGameObject());
    (void)first;
}

TEST_F(SelectableFocusTest, ValidSelectionIsKeptUnlessForced) {
    auto* first = MakeCandidate("First");
    app.RunFrame();
    ASSERT_EQ(Selected(), first->GetGameObject());
    auto* second = MakeCandidate("Second");
    app.RunFrame();
    EXPECT_EQ(Selected(), first->GetGameObject());
    // MakeCandidate has already registered this one, so the call is a repeat, now with the force
    // flag that lets it replace a valid selection.
    manager->RegisterSelectable(second, true);
    app.RunFrame();
    EXPECT_EQ(Selected(), second->GetGameObject());
    // Registered twice, it keeps one place in the list.
    EXPECT_EQ(
        std::count(InputManager::SelectableCandidates().begin(), InputManager::SelectableCandidates().end(), second),
        1);
}

TEST_F(SelectableFocusTest, FocusMovesOnWhenTheSelectionStopsBeingInteractable) {
    auto* older = MakeCandidate("Older");
    auto* hidden = MakeCandidate("Hidden");
    auto* chosen = MakeCandidate("Chosen");
    app.RunFrame();
    ASSERT_EQ(Selected(), chosen->GetGameObject());
    // Hidden is newer than Older and would come first if it were still listed, so the focus
    // reaching Older also shows that Hidden has left.
    hidden->GetGameObject()->SetActive(false); // unregisters
    chosen->GetSelectable()->SetInteractable(false);
    app.RunFrames(2);
    EXPECT_EQ(Selected(), older->GetGameObject());
    // Under mouse input nothing moves the focus.
    MoveMouse({3, 3});
    older->GetSelectable()->SetInteractable(false);
    chosen->GetSelectable()->SetInteractable(true);
    app.RunFrames(2);
    EXPECT_NE(Selected(), chosen->GetGameObject());
}

TEST_F(SelectableFocusTest, FreezingStopsNavigationEvents) {
    manager->FreezeInput();
    EXPECT_FALSE(events->sendNavigationEvents);
    manager->UnfreezeInput();
    EXPECT_TRUE(events->sendNavigationEvents);
}

TEST_F(SelectableFocusTest, CandidatesLeaveTheListWhenDisabledWithoutAManager) {
    auto* candidate = MakeCandidate("Lonely");
    // Disabling the candidate must take it out of the list even when the root has no manager to
    // ask. The list is reached through a static call, so it can still be read, and a leftover
    // entry would show up there.
    root->manager = nullptr;
    candidate->GetGameObject()->SetActive(false);
    root->manager = manager;
    auto& list = InputManager::SelectableCandidates();
    EXPECT_EQ(std::find(list.begin(), list.end(), candidate), list.end());
}
