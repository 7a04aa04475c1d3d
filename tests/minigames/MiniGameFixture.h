/*
 * Gives mini-game tests a current game, shipped texts and a fake display for the messages about
 * missing coins or pearls. SetUp connects these to shared game objects and TearDown disconnects
 * them, so a derived fixture should call the base SetUp first and the base TearDown last. The
 * fakes stand in for the hostess's message and the restaurant, and the button helpers build small
 * widgets on the test canvas.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "minigames/frame/IMiniGameRestaurant.h"
#include "minigames/frame/InsufficientFundsMessage.h"
#include "minigames/frame/PlayerCoinsController.h"
#include "model/progression/PlayerPearlsController.h"
#include "model/state/GameState.h"
#include "shell/SubSceneRoot.h"
#include "shell/TutorialMessageDisplay.h"
#include "support/LogCapture.h"
#include "support/ShippedTexts.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"
#include "ui/WidgetFixture.h"

namespace MiniGameTest {

// The hostess's message as a test sees it: the last text and the close action.
class FakeMessageDisplay : public QOVA::TutorialMessageDisplay {
public:
    int shown = 0;
    std::string text;
    std::function<void()> onFinished;
    // Nothing closes by itself: the callback is kept until the test calls Close. A second message
    // replaces the first one's callback without running it.
    void ShowMessage(QOVA::BelvyFaceType, const std::string& message, QOVA::BelvyMessagePosition,
                     std::function<void()> finished, bool) override {
        ++shown;
        text = message;
        onFinished = std::move(finished);
    }
    void Close() {
        // The callback is taken out before it runs, so it may show another message whose own
        // callback is then kept. A second Close finds nothing and does nothing.
        auto finished = std::move(onFinished);
        onFinished = nullptr;
        if (finished) finished();
    }
};

// What the date's restaurant offers the games.
class FakeRestaurant : public QOVA::SubSceneRoot, public QOVA::IMiniGameRestaurant {
public:
    // Both pointers stay null until a test sets them.
    Engine::UI::Image* darken = nullptr;
    Engine::UI::RectTransform* uiParent = nullptr;
    bool IsLoaded() override { return true; }
    Engine::UI::Image* FullscreenDarkenImage() const override { return darken; }
    Engine::UI::RectTransform* UIMinigameParentRT() const override { return uiParent; }
};

// A headless screen with a current game, both currency messages on a fake display.
class MiniGameFixture : public QOVATest::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // The game's own texts, so a screenshot shows what a player reads.
        QOVATest::UseShippedTexts();
        state = std::make_shared<QOVA::Model::GameState>();
        QOVA::Model::GameState::Set(state);
        for (auto* message : {&QOVA::InsufficientFundsMessage::Coins(), &QOVA::InsufficientFundsMessage::Pearls()}) {
            message->SetDisplay(&display);
            // The two message objects outlast a test, so a message left showing by an earlier one
            // is cleared here. Otherwise the next purchase would be ignored.
            message->SetInsufficientFundsMessageShowing(false);
        }
        QOVA::InsufficientFundsMessage::InstallBoth();
    }
    void TearDown() override {
        for (auto* message : {&QOVA::InsufficientFundsMessage::Coins(), &QOVA::InsufficientFundsMessage::Pearls()}) {
            // The display is a member of this fixture, so the messages must drop its address
            // before the fixture is destroyed.
            message->SetDisplay(nullptr);
            message->SetInsufficientFundsMessageShowing(false);
        }
        QOVA::PlayerCoinsController::SetFeedback(nullptr);
        QOVA::Model::PlayerPearlsController::SetFeedback(nullptr);
        QOVA::Model::GameState::Set(nullptr);
        WidgetFixture::TearDown();
    }

    // Reads the fixture's own state, not the current game, so the two differ if a test installs
    // another game.
    QOVA::Model::Player& Player() { return state->Player; }

    // A button with a caption; `fill` tells the options apart by colour.
    QOVA::UIButton* NewButton(const std::string& name, Engine::GameObject* parent, const std::string& caption,
                              Engine::Color fill) {
        Engine::GameObject* go = NewObject(name, parent);
        auto* image = go->AddComponent<Engine::UI::Image>();
        image->SetColor(fill);
        go->AddComponent<Engine::UI::Button>();
        auto* button = go->AddComponent<QOVA::UIButton>();
        Engine::GameObject* text = NewObject(name + "Label", go);
        // NewObject is expected to supply the RectTransform, since it is used without a check.
        auto* rect = text->GetComponent<Engine::UI::RectTransform>();
        rect->Stretch();
        auto* label = text->AddComponent<Engine::UI::Label>();
        label->SetText(caption);
        label->alignment = Engine::TextAlignment::Center;
        button->SetLabel(label);
        return button;
    }

    QOVA::UICheatButton* NewCheatButton(Engine::GameObject* parent) {
        QOVA::UIButton* button = NewButton("CheatButton", parent, "Hint", {0.95f, 0.8f, 0.2f, 1});
        // The hint component goes on the same object as the UIButton, which has to be there first.
        return button->GetGameObject()->AddComponent<QOVA::UICheatButton>();
    }

    FakeMessageDisplay display;
    std::shared_ptr<QOVA::Model::GameState> state;
};

} // namespace MiniGameTest
