#include "date/flow/DateStandInSubScenes.h"

#include <fmt/format.h>

#include "characters/SceneCharacter.h"
#include "date/flow/DateSceneRoot.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "model/characters/Character.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/EnumInfo.h"
#include "shell/Top.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "ui/UIButton.h"

namespace QOVA {

namespace {
using Model::GameText;

const std::shared_ptr<Model::Date>& CurrentDate() {
    static const std::shared_ptr<Model::Date> none;
    const auto& state = Model::GameState::Current();
    return state ? state->Date : none;
}

std::string OutcomeText(Model::DateOutcome outcome) {
    return GameText::GetString("#dateStandInOutcome" + Platform::EnumInfo<Model::DateOutcome>::ToString(outcome));
}
} // namespace

void DateStandInSubSceneRoot::SetParts(const Parts& parts) {
    _caption = parts.caption;
    _continueButton = parts.continueButton;
    if (auto* button = _continueButton.Get()) {
        Engine::ObjectRef<DateStandInSubSceneRoot> self(this);
        button->AssignOnClick([self] {
            if (auto* root = self.Get()) root->Continue();
        });
    }
}

void DateStandInSubSceneRoot::Continue() {
    _padSubmit.Reset();
    OnContinue();
    DateSceneRoot* date = nullptr;
    if (Top* top = Top::Instance(); top && top->TryGetSceneRoot(date)) date->GoToNextScreen();
}

void DateStandInSubSceneRoot::FocusContinue() {
    if (auto* button = _continueButton.Get())
        if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(button->GetGameObject());
}

void DateStandInSubSceneRoot::OnDisable() {
    _padSubmit.Reset();
    SubSceneRoot::OnDisable();
}

void DateStandInSubSceneRoot::SceneBegin() {
    SubSceneRoot::SceneBegin();
    if (auto* caption = _caption.Get()) caption->SetText(Describe());
    // The one control takes the focus, so keys and pad work at once.
    FocusContinue();
    // The keyboard reaches the focused button through the event system; the pad's Submit comes as
    // the interface action.
    Top* top = Top::Instance();
    if (InputReader* reader = top ? top->GetInputReader() : nullptr) {
        Engine::ObjectRef<DateStandInSubSceneRoot> self(this);
        _padSubmit = reader->OnUISubmit.Subscribe([self] {
            auto* root = self.Get();
            auto* manager = Top::Instance() ? Top::Instance()->GetInputManager() : nullptr;
            if (!root || !manager || manager->CurrentInputType() != InputType::Gamepad) return;
            auto* button = root->_continueButton.Get();
            auto* events = Engine::UI::EventSystem::Current();
            // A hidden button (a screen still playing its opening) does not answer.
            if (button && events && button->GetGameObject()->ActiveInHierarchy() &&
                events->CurrentSelectedGameObject() == button->GetGameObject())
                root->Continue();
        });
    }
}

void RestaurantSubSceneRoot::SetCouple(SceneCharacter* client, SceneCharacter* candidate) {
    _client = client;
    _candidate = candidate;
}

void RestaurantSubSceneRoot::SceneActivatedBeforeBegin() {
    DateStandInSubSceneRoot::SceneActivatedBeforeBegin();
    const auto& state = Model::GameState::Current();
    if (!state) return;
    if (auto* c = _client.Get(); c && state->Client()) c->Setup(state->Client());
    if (auto* c = _candidate.Get(); c && state->Candidate()) c->Setup(state->Candidate());
}

std::string RestaurantSubSceneRoot::Describe() const {
    const auto& date = CurrentDate();
    return fmt::format(fmt::runtime(GameText::GetString("#dateStandInRestaurant")), date ? date->Strikes : 0,
                       date ? date->MaxStrikes : 0);
}

} // namespace QOVA
