/*
 * Shows the personality traits of the client and the candidate as icon panels and slides the
 * panels in and out of view. Setup of the pair passes each character's personality to its panel,
 * which picks a sprite per trait from what is unlocked and revealed, and records the resting
 * positions the first time. The slides are computed from those positions, so setup must come
 * before a move. Backing colours mark matches while a panel is in view and are reset once it has
 * left.
 */
#include "date/conversation/PersonalityTraitPanels.h"

#include <algorithm>

#include "core/helpers/UIImageFilenamesHelper.h"
#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "model/characters/CharacterPersonality.h"
#include "model/progression/ConversationType.h"
#include "model/state/GameState.h"
#include "platform/Log.h"
#include "engine/render/Graphics.h"
#include "ui/UIImage.h"
#include "ui/UISafeArea.h"

namespace QOVA {

namespace {
// Gives the sprite name lookup something to return by reference when the index is out of range.
const std::string& NoName() {
    static const std::string none;
    return none;
}
bool ConversationUnlocked(Model::ConversationType type) {
    const auto& state = Model::GameState::Current();
    if (!state) return false;
    const auto& unlocked = state->Progression.ConversationsUnlocked;
    return std::find(unlocked.begin(), unlocked.end(), type) != unlocked.end();
}
} // namespace

// The name list is sized to the icons, with empty names until setup fills them, so both can share
// one index.
void UIPersonalityTraits::SetParts(std::vector<Engine::UI::Image*> backings, std::vector<UIImage*> icons) {
    _traitBackingImages.clear();
    _traitIconImages.clear();
    for (auto* b : backings) _traitBackingImages.emplace_back(b);
    for (auto* i : icons) _traitIconImages.emplace_back(i);
    _iconNames.assign(_traitIconImages.size(), std::string());
}

// A difference between traits, icons and backings is logged and then tolerated: the smaller of the
// trait and icon counts limits the loop. Backings are all reset first, which removes match colours
// left from an earlier character.
void UIPersonalityTraits::Setup(const Model::CharacterPersonality& personality) {
    const int traits = static_cast<int>(personality.Traits.size());
    if (traits != static_cast<int>(_traitIconImages.size()) || traits != static_cast<int>(_traitBackingImages.size()))
        Platform::Log::Error("Trait icons or backings not set up correctly");
    const int count = std::min({traits, static_cast<int>(_traitIconImages.size())});
    for (int i = 0; i < static_cast<int>(_traitBackingImages.size()); ++i)
        if (auto* backing = _traitBackingImages[static_cast<std::size_t>(i)].Get()) backing->SetColor(regularBackingColor);
    for (int i = 0; i < count; ++i) {
        // Trait i belongs to the conversation type i places after Activity, so trait 2 uses
        // Activity + 2. The enumerators from Activity onwards must keep the order of the traits.
        const auto type = static_cast<Model::ConversationType>(static_cast<int>(Model::ConversationType::Activity) + i);
        std::string name;
        // The lock wins over a revealed trait, and forcing overrides both the lock and the
        // question mark. A trait that is shown passes 1 or 0 for its true or false value, which
        // selects one of its two pictures.
        if (!ConversationUnlocked(type) && !forceShowTraits)
            name = LockSprite;
        else if (personality.TraitsRevealed[static_cast<std::size_t>(i)] || forceShowTraits)
            name = UIImageFilenamesHelper::GetPersonalityImage(i, personality.Traits[static_cast<std::size_t>(i)] ? 1 : 0);
        else
            name = QuestionMarkSprite;
        _iconNames[static_cast<std::size_t>(i)] = name;
        if (auto* icon = _traitIconImages[static_cast<std::size_t>(i)].Get()) icon->ChangeSprite(name);
    }
}

const std::string& UIPersonalityTraits::IconSpriteName(int index) const {
    return index >= 0 && index < static_cast<int>(_iconNames.size()) ? _iconNames[static_cast<std::size_t>(index)]
                                                                      : NoName();
}

Engine::UI::Image* UIPersonalityTraits::Backing(int index) const {
    return index >= 0 && index < static_cast<int>(_traitBackingImages.size())
               ? _traitBackingImages[static_cast<std::size_t>(index)].Get()
               : nullptr;
}

// An index without a backing is ignored. The colour stays until the backings are cleared, either
// directly, by a new setup or at the end of a slide out.
void UIPersonalityTraits::UpdateBackingForMatch(int index, bool match) {
    if (auto* backing = Backing(index)) backing->SetColor(match ? matchBackingColor : mismatchBackingColor);
}

void UIPersonalityTraits::ClearMatchBacking() {
    for (auto& ref : _traitBackingImages)
        if (auto* backing = ref.Get()) backing->SetColor(regularBackingColor);
}

void UIPersonalityTraits::PulseIcon(int index) {
    if (index < 0 || index >= static_cast<int>(_traitIconImages.size())) return;
    // One pulse at a time, so no icon is left scaled up.
    StopPulseIcons();
    auto* icon = _traitIconImages[static_cast<std::size_t>(index)].Get();
    if (!icon) return;
    // Grows to 1.2 in half a second, shrinks back in the next half and repeats without end, so it
    // must be ended through StopPulseIcons.
    Engine::ObjectTweens::Scale(icon->GetGameObject(), {1.2f, 1.2f, 1}, 0.5f)
        ->SetEase(Engine::Ease::OutQuad)
        .SetLoops(-1, Engine::LoopType::Yoyo);
    _pulsingIcon = index;
}

// Killing the tween leaves the icon at whatever size it had, so the scale is set back to 1. Does
// nothing when no icon pulses, which lets it be called freely, as on disabling the panel.
void UIPersonalityTraits::StopPulseIcons() {
    if (_pulsingIcon < 0) return;
    if (auto* icon = _traitIconImages[static_cast<std::size_t>(_pulsingIcon)].Get()) {
        Engine::Tweens::Kill(icon->GetGameObject());
        icon->GetGameObject()->GetTransform().SetLocalScale({1, 1, 1});
    }
    _pulsingIcon = -1;
}

void UIClientCandidatePersonalityTraits::SetParts(UIPersonalityTraits* client, UIPersonalityTraits* candidate,
                                                  float offscreenDistance) {
    _client = client;
    _candidate = candidate;
    _offscreenDistance = offscreenDistance;
}

void UIClientCandidatePersonalityTraits::Setup() {
    const auto& state = Model::GameState::Current();
    if (state && state->Client() && state->Client()->Personality)
        if (auto* panel = _client.Get()) panel->Setup(*state->Client()->Personality);
    if (state && state->Candidate() && state->Candidate()->Personality)
        if (auto* panel = _candidate.Get()) panel->Setup(*state->Candidate()->Personality);
    // The traits above are refreshed on each call, but the positions are taken once: a later call
    // may come while the panels are off the screen, and that place must not become the resting
    // one.
    if (_positionsRecorded) return;
    _positionsRecorded = true;
    if (auto* rect = _client ? Engine::UI::RectTransform::Of(_client->GetGameObject()) : nullptr)
        _onscreenClientPosition = rect->AnchoredPosition();
    if (auto* rect = _candidate ? Engine::UI::RectTransform::Of(_candidate->GetGameObject()) : nullptr)
        _onscreenCandidatePosition = rect->AnchoredPosition();
    const Platform::Rect safe = UISafeArea::GetSafeArea();
    const float width = static_cast<float>(Engine::Graphics::ScreenWidth());
    // Adds the wider side margin outside the safe area, so the panels also clear a screen with a
    // notch. With a screen width of 2400, a safe area from 120 and 2200 wide, the margins are 120
    // and 80; a distance of 600 becomes 720.
    _actualOffscreenDistance = _offscreenDistance + std::max(safe.x, width - (safe.x + safe.width));
}

// Shared by all the slides. A time of zero or less places the panel at once and clears the
// backings straight away if asked; otherwise clearing waits for the end of the tween, so the
// colours do not change while the panel is still in view.
void UIClientCandidatePersonalityTraits::Move(UIPersonalityTraits* panel, Platform::Vector2 to, float seconds,
                                              bool clearWhenDone, bool easeIn) {
    if (!panel) return;
    auto* rect = Engine::UI::RectTransform::Of(panel->GetGameObject());
    if (!rect) return;
    Engine::Tweens::Kill(rect);
    if (seconds <= 0) {
        rect->SetAnchoredPosition(to);
        if (clearWhenDone) panel->ClearMatchBacking();
        return;
    }
    Engine::ObjectRef<UIPersonalityTraits> ref(panel);
    auto tween = Engine::ObjectTweens::AnchoredPosition(panel->GetGameObject(), to, seconds);
    tween->SetEase(easeIn ? Engine::Ease::InCubic : Engine::Ease::OutCubic);
    if (clearWhenDone)
        tween->OnComplete([ref] {
            if (auto* p = ref.Get()) p->ClearMatchBacking();
        });
}

// The client leaves to the left and the candidate to the right, speeding up as they go. Pulses
// stop as the slide begins, whereas the match colours stay until it ends.
void UIClientCandidatePersonalityTraits::MoveOffscreen(bool animate) {
    const float seconds = animate ? 0.5f : 0;
    Move(_client.Get(), {_onscreenClientPosition.x - _actualOffscreenDistance, _onscreenClientPosition.y}, seconds,
         true, true);
    Move(_candidate.Get(), {_onscreenCandidatePosition.x + _actualOffscreenDistance, _onscreenCandidatePosition.y},
         seconds, true, true);
    for (auto* panel : {_client.Get(), _candidate.Get()})
        if (panel) panel->StopPulseIcons();
}

// Slows down into the recorded positions and takes twice as long as leaving. Match colours are
// kept, so a backing coloured beforehand arrives with its colour.
void UIClientCandidatePersonalityTraits::MoveOnscreen(bool animate) {
    const float seconds = animate ? 1.0f : 0;
    Move(_client.Get(), _onscreenClientPosition, seconds, false, false);
    Move(_candidate.Get(), _onscreenCandidatePosition, seconds, false, false);
}

// Moves the candidate's panel alone and leaves the client's where it is. Unlike the slide of both
// panels, it does not stop a pulsing icon.
void UIClientCandidatePersonalityTraits::MoveCandidateOffscreen(float animTime) {
    Move(_candidate.Get(), {_onscreenCandidatePosition.x + _actualOffscreenDistance, _onscreenCandidatePosition.y},
         animTime, true, true);
}

void UIClientCandidatePersonalityTraits::MoveCandidateOnscreen(float animTime) {
    Move(_candidate.Get(), _onscreenCandidatePosition, animTime, false, false);
}

} // namespace QOVA
