/*
 * Runs a single envelope: laying it out with its flag, folding it shut, opening it to reveal the
 * flag, and fading it away. Setup puts the parts in their starting state, then the close and open
 * animations run as coroutines that share one _sequence slot, so starting one stops the other.
 * Both move the flag between the front of the envelope and its pocket through PutFlag, and take
 * their waits from the clip lengths PlayClip returns. Clicks and the end of the opening are
 * reported through callbacks.
 */
#include "agency/venue_draw/Envelope.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Wait.h"
#include "engine/animation/Animation.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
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

namespace {
void SetActive(Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
// Serves components by switching their owning object. For a plain GameObject pointer both
// overloads match exactly, and the non-template one above wins.
template <class T>
void SetActive(T* component, bool active) {
    if (component) component->GetGameObject()->SetActive(active);
}
Engine::UI::RectTransform* RectOf(Engine::Component* component) {
    return component ? Engine::UI::RectTransform::Of(component->GetGameObject()) : nullptr;
}
} // namespace

Platform::Color Envelope::DifficultyColour(Model::Difficulty difficulty) {
    if (difficulty == Model::Difficulty::Hard) return {0.85f, 0.1f, 0.1f, 1};
    if (difficulty == Model::Difficulty::Medium) return {0.8f, 0.55f, 0.0f, 1};
    // Green covers Easy and any value other than Hard or Medium.
    return {0.1f, 0.55f, 0.2f, 1};
}

void Envelope::SetParts(const Parts& parts) {
    _parts = parts;
    // Keeps the flag's travel time usable: 0.05 becomes 0.2 and 5 becomes 2. CloseSequence spends
    // half of it lifting the flag and half lowering it.
    _parts.closeEnvelopTime = std::clamp(parts.closeEnvelopTime, 0.2f, 2.0f);
    if (auto* rect = RectOf(_parts.flagImage)) {
        // The flag's current place and size are recorded as its rest state, which Setup restores
        // and CloseSequence measures from. Call this while the flag is still where the layout put
        // it.
        _flagRest = rect->AnchoredPosition();
        _flagSize = rect->SizeDelta();
    }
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
    // A null restaurant gives the Unknown venue, and the flag sprite is then looked up under that
    // name.
    _venue = _restaurant ? _restaurant->GetNationality() : Model::DateVenue::Unknown;
    _visited = visited;
    _closed = false;
    SetInteractable(false);
    ShowOpenEnvelopeImages(false);
    SetActive(_parts.closedImage, true);
    if (auto* flag = _parts.flagImage) {
        flag->sprite = FlagSprites::Get(Platform::EnumInfo<Model::DateVenue>::ToString(_venue));
        SetActive(flag, true);
        // An earlier opening leaves the flag moved and enlarged, so both values are put back.
        if (auto* rect = RectOf(flag)) {
            rect->SetAnchoredPosition(_flagRest);
            rect->SetSizeDelta(_flagSize);
        }
    }
    // The flag lies on the closed envelope, readable, until the draw starts.
    PutFlag(true);
    if (auto* text = _parts.difficultyText) {
        text->SetText(Model::DifficultyHelper::GetStringForDifficulty(difficulty));
        text->SetColor(DifficultyColour(difficulty));
        SetActive(text, true);
    }
    SetActive(_parts.visitedWarning, visited);
}

void Envelope::SetInteractable(bool interactable) {
    // Remembered here as well as on the button, because OnEnvelopeClicked checks this flag itself
    // and it has to hold even when there is no button.
    _interactable = interactable;
    if (auto* button = _parts.button)
        if (auto* selectable = button->Button()) selectable->SetInteractable(interactable);
}

void Envelope::ShowOpenEnvelopeImages(bool show) {
    SetActive(_parts.insideImage, show);
    SetActive(_parts.flapUp, show);
    SetActive(_parts.closedImage, !show);
}

float Envelope::PlayClip(const char* clip) {
    Engine::Animation* animation = _parts.animation;
    // A missing clip counts as zero seconds, so the sequences that wait on the result carry on
    // instead of stalling.
    if (!animation || !animation->HasClip(clip)) return 0;
    animation->Play(clip);
    if (Engine::AnimationState* state = animation->GetState(clip)) {
        // Rewinds the clip so it plays from the start and the full length returned matches what
        // the caller will wait for.
        state->time = 0;
        return state->Length();
    }
    return 0;
}

// The flag goes in front of the whole envelope (just after its folded flap), or inside it, just
// behind the pocket.
void Envelope::PutFlag(bool inFront) {
    if (!_parts.flagImage || !_parts.frontImage) return;
    Engine::Transform& flag = _parts.flagImage->GetGameObject()->GetTransform();
    Engine::Transform* mark = &_parts.frontImage->GetGameObject()->GetTransform();
    if (inFront && _parts.closedImage) mark = &_parts.closedImage->GetTransform();
    Engine::Transform* parent = mark->Parent();
    // Sibling indices only compare under one parent, so a flag placed elsewhere in the hierarchy
    // is left alone.
    if (flag.Parent() != parent) return;
    int markIndex = 0, flagIndex = 0;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        if (parent->GetChild(i) == mark) markIndex = i;
        if (parent->GetChild(i) == &flag) flagIndex = i;
    }
    // Taking the flag out first moves what follows it down one place.
    if (flagIndex < markIndex) --markIndex;
    // With the mark at 4 and the flag at 1, the mark drops to 3: in front puts the flag at 4, just
    // after it, and behind puts it at 3, pushing the mark back to 4.
    flag.SetSiblingIndex(inFront ? markIndex + 1 : markIndex);
}

void Envelope::CloseEnvelopeAnimation() {
    // Set as the animation starts, not when the envelope is finally shut.
    _closed = true;
    _sequence.Stop();
    _sequence = StartRoutine(CloseSequence());
}

Engine::Routine Envelope::CloseSequence() {
    ShowOpenEnvelopeImages(true);
    SetActive(_parts.difficultyText, false);
    SetActive(_parts.visitedWarning, false);
    const float open = PlayClip(OpenClip);
    co_await Engine::Wait::Seconds(open * 0.5f);
    const float half = _parts.closeEnvelopTime * 0.5f;
    if (_parts.flagImage) {
        Engine::ObjectTweens::AnchoredY(_parts.flagImage->GetGameObject(), _flagRest.y + FlagLift, half)
            ->SetEase(Engine::Ease::OutSine);
        co_await Engine::Wait::Seconds(half);
        // Done at the top of the lift, so the flag comes down behind the pocket instead of sliding
        // over its front.
        PutFlag(false);
        Engine::ObjectTweens::AnchoredY(_parts.flagImage->GetGameObject(), _flagRest.y, half)->SetEase(Engine::Ease::InSine);
        co_await Engine::Wait::Seconds(half);
    }
    const float close = PlayClip(CloseClip);
    co_await Engine::Wait::Seconds(close);
    // Folded shut: only the seal shows, every envelope alike.
    ShowOpenEnvelopeImages(false);
    SetActive(_parts.flagImage, false);
}

void Envelope::OpenEnvelopeAnimation() {
    _closed = false;
    _sequence.Stop();
    _sequence = StartRoutine(OpenSequence());
}

Engine::Routine Envelope::OpenSequence() {
    SetActive(_parts.difficultyText, false);
    Engine::ObjectTweens::AnchoredPosition(GetGameObject(), {0, -100}, 1)->SetEase(Engine::Ease::InOutSine);
    co_await Engine::Wait::Seconds(1);
    if (auto* flag = _parts.flagImage) {
        // CloseSequence ends by hiding the flag, so it is switched on again inside the pocket
        // before the envelope opens.
        SetActive(flag, true);
        PutFlag(false);
    }
    const float open = PlayClip(OpenClip);
    co_await Engine::Wait::Seconds(open * 0.5f);
    if (_parts.flagImage)
        Engine::ObjectTweens::AnchoredPosition(_parts.flagImage->GetGameObject(), {0, 200}, 0.5f)
            ->SetEase(Engine::Ease::InOutSine);
    // The flag's rise takes 0.5 seconds, so the wait is never shorter. An open clip of 0.6 has
    // only 0.3 left and still waits 0.5; one of 2 seconds waits its remaining 1.
    co_await Engine::Wait::Seconds(std::max(0.5f, open * 0.5f));
    // The envelope falls away round the flag.
    std::vector<Engine::UI::Graphic*> paper{_parts.body, _parts.frontImage};
    for (Engine::GameObject* part : {_parts.insideImage, _parts.flapUp, _parts.closedImage})
        if (part)
            for (auto* graphic : part->GetComponentsInChildren<Engine::UI::Graphic>(true)) paper.push_back(graphic);
    for (Engine::UI::Graphic* graphic : paper) {
        if (!graphic) continue;
        Engine::ObjectRef<Engine::UI::Graphic> ref(graphic);
        // Starts from each graphic's current alpha, so a part that is already translucent does not
        // flash to full strength first.
        Engine::ObjectTweens::Value(graphic->GetGameObject(), graphic->GetColor().a, 0.0f, 0.35f, [ref](float a) {
            if (auto* g = ref.Get()) g->SetAlpha(a);
        });
    }
    co_await Engine::Wait::Seconds(0.35f);
    if (auto* flag = _parts.flagImage) {
        // Moves the flag after all its siblings, so it is drawn over them while it grows.
        flag->GetGameObject()->GetTransform().SetAsLastSibling();
        Engine::GameObject* object = flag->GetGameObject();
        Engine::ObjectTweens::Size(object, {302, 277}, 0.5f)->SetEase(Engine::Ease::OutBack);
        Engine::ObjectTweens::AnchoredY(object, 76, 0.5f)->SetEase(Engine::Ease::OutBack);
    }
    co_await Engine::Wait::Seconds(0.5f);
    // Comes last, after the flag has settled. Stopping the sequence earlier, as FadeOut does,
    // means the callback is not made.
    if (onEnvelopeOpened) onEnvelopeOpened(*this);
}

// Ends this envelope's life: clicks are refused and the flag vanishes at once, the rest fades for
// half a second, then the whole object is destroyed. Anyone keeping the envelope needs an
// ObjectRef.
void Envelope::FadeOut() {
    SetInteractable(false);
    _sequence.Stop();
    if (_parts.flagImage) _parts.flagImage->GetGameObject()->SetActive(false);
    Engine::GameObject* object = GetGameObject();
    // Holds a weak reference because something else may destroy the object during the fade.
    Engine::ObjectTweens::Alpha(object, 0, 0.5f)->OnComplete([ref = Engine::ObjectRef<Engine::GameObject>(object)] {
        if (auto* o = ref.Get()) Engine::Destroy(o);
    });
}

void Envelope::OnEnvelopeClicked() {
    if (!_interactable) return;
    if (onEnvelopeClicked) onEnvelopeClicked(*this);
}

} // namespace QOVA
