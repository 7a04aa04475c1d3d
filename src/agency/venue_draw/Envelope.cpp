#include "agency/venue_draw/Envelope.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "model/dates/DifficultyHelper.h"
#include "platform/EnumInfo.h"
#include "ui/FlagSprites.h"
#include "ui/UIButton.h"

namespace QOVA {

Platform::Color Envelope::DifficultyColour(Model::Difficulty difficulty) {
    if (difficulty == Model::Difficulty::Hard) return {0.85f, 0.1f, 0.1f, 1};
    if (difficulty == Model::Difficulty::Medium) return {0.8f, 0.55f, 0.0f, 1};
    return {0.1f, 0.55f, 0.2f, 1};
}

void Envelope::SetParts(const Parts& parts) {
    _parts = parts;
    if (auto* button = _parts.button) {
        Engine::ObjectRef<Envelope> self(this);
        button->AssignOnClick([self] {
            if (auto* envelope = self.Get()) envelope->OnEnvelopeClicked();
        });
    }
}

Engine::UI::RectTransform* Envelope::Rect() const { return GetGameObject()->GetComponent<Engine::UI::RectTransform>(); }

void Envelope::Setup(std::shared_ptr<const RestaurantAsset> restaurant, Model::Difficulty difficulty, bool visited) {
    _restaurant = std::move(restaurant);
    _venue = _restaurant ? _restaurant->GetNationality() : Model::DateVenue::Unknown;
    _visited = visited;
    SetInteractable(false);
    if (auto* flag = _parts.flagImage)
        flag->sprite = FlagSprites::Get(Platform::EnumInfo<Model::DateVenue>::ToString(_venue));
    if (auto* text = _parts.difficultyText) {
        text->SetText(Model::DifficultyHelper::GetStringForDifficulty(difficulty));
        text->SetColor(DifficultyColour(difficulty));
    }
    if (_parts.visitedWarning) _parts.visitedWarning->SetActive(visited);
    OpenEnvelope();
}

void Envelope::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (auto* button = _parts.button)
        if (auto* selectable = button->Button()) selectable->SetInteractable(interactable);
}

void Envelope::CloseEnvelope() {
    _closed = true;
    if (_parts.closedImage) _parts.closedImage->GetGameObject()->SetActive(true);
    if (_parts.flagImage) _parts.flagImage->GetGameObject()->SetActive(false);
    if (_parts.difficultyText) _parts.difficultyText->GetGameObject()->SetActive(false);
    if (_parts.visitedWarning) _parts.visitedWarning->SetActive(false);
}

void Envelope::OpenEnvelope() {
    _closed = false;
    if (_parts.closedImage) _parts.closedImage->GetGameObject()->SetActive(false);
    if (_parts.flagImage) _parts.flagImage->GetGameObject()->SetActive(true);
    if (_parts.difficultyText) _parts.difficultyText->GetGameObject()->SetActive(true);
    if (_parts.visitedWarning) _parts.visitedWarning->SetActive(_visited);
}

void Envelope::FadeOut() {
    SetInteractable(false);
    if (_parts.flagImage) _parts.flagImage->GetGameObject()->SetActive(false);
    Engine::GameObject* object = GetGameObject();
    Engine::ObjectTweens::Alpha(object, 0, 0.5f)->OnComplete([ref = Engine::ObjectRef<Engine::GameObject>(object)] {
        if (auto* o = ref.Get()) Engine::Destroy(o);
    });
}

void Envelope::OnEnvelopeClicked() {
    if (!_interactable) return;
    if (onEnvelopeClicked) onEnvelopeClicked(*this);
}

} // namespace QOVA
