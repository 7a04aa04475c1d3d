/*
 * Drives the look of the player's piece: its portrait, the arrows to possible moves, the hop and
 * the pulsing warning count. Setup must run first, as it builds the maps from direction to arrow
 * and shadow that UpdateArrowVisuals and ArrowFor look in. The hop and the warning pulse are
 * tweens on different objects, so stopping one leaves the other running.
 */
#include "minigames/memory/CrossTheTilesPlayerPiece.h"

#include <algorithm>

#include "characters/SceneCharacter.h"
#include "characters/UICharacter.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {

namespace {
// Used as a stretch upwards and, inverted, as a squeeze sideways: 1.18 high by about 0.85 wide,
// which keeps the area the same.
constexpr float JumpHeightScale = 1.18f;
const Platform::Color Green{0, 1, 0, 1};
} // namespace

// The order is a contract: the arrows and arrowShadows arrays are filled by the same index.
const std::array<CrossTheTilesDirection, 8>& CrossTheTilesPlayerPiece::Directions() {
    static const std::array<CrossTheTilesDirection, 8> directions{
        {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};
    return directions;
}

void CrossTheTilesPlayerPiece::Setup(SceneCharacter* character) {
    if (auto* mirror = uiCharacter.Get(); mirror && character && character->GetCharacterCustomizer())
        mirror->Setup(character->GetCharacterCustomizer());
    _arrowMap.clear();
    _shadowMap.clear();
    for (std::size_t i = 0; i < Directions().size(); ++i) {
        _arrowMap[Directions()[i]] = arrows[i];
        _shadowMap[Directions()[i]] = arrowShadows[i];
    }
}

// Null for a direction outside the eight, for an arrow that was never set, and for everything
// before Setup.
Engine::UI::Image* CrossTheTilesPlayerPiece::ArrowFor(CrossTheTilesDirection direction) const {
    auto found = _arrowMap.find(direction);
    return found == _arrowMap.end() ? nullptr : found->second.Get();
}

void CrossTheTilesPlayerPiece::ShowWarning(bool shown) {
    if (auto* sign = warningSign.Get()) sign->SetActive(shown);
}

void CrossTheTilesPlayerPiece::TurnOffAllArrows() {
    for (auto& arrow : arrows)
        if (arrow) arrow->GetGameObject()->SetActive(false);
    for (auto& shadow : arrowShadows)
        if (shadow) shadow->SetActive(false);
}

// Clears all arrows first, so nothing from the last position lingers, then lights those in
// visitable. A direction listed only in good stays dark, because good merely turns a visitable
// arrow green.
void CrossTheTilesPlayerPiece::UpdateArrowVisuals(const std::vector<CrossTheTilesDirection>& visitable,
                                                  const std::vector<CrossTheTilesDirection>& good) {
    for (auto& arrow : arrows)
        if (arrow) {
            arrow->GetGameObject()->SetActive(false);
            arrow->SetColor(Platform::Color::White());
        }
    for (auto& shadow : arrowShadows)
        if (shadow) shadow->SetActive(false);
    for (CrossTheTilesDirection direction : visitable) {
        if (Engine::UI::Image* arrow = ArrowFor(direction)) {
            arrow->GetGameObject()->SetActive(true);
            if (std::find(good.begin(), good.end(), direction) != good.end()) arrow->SetColor(Green);
        }
        if (auto found = _shadowMap.find(direction); found != _shadowMap.end() && found->second)
            found->second->SetActive(true);
    }
}

void CrossTheTilesPlayerPiece::PlayJumpAnimation(float time, bool loop) {
    Engine::GameObject* hop = body ? body.Get() : GetGameObject();
    Engine::Tweens::Kill(hop);
    hop->GetTransform().SetLocalScale({1, 1, 1});
    _jumpLooping = loop;
    // Each leg takes half the time and a single hop is two legs, out and back: 0.2 seconds gives
    // 0.1 up and 0.1 down. With loop set it repeats until StopJumpAnimation.
    auto tween = Engine::ObjectTweens::Scale(hop, {1 / JumpHeightScale, JumpHeightScale, 1}, time * 0.5f);
    tween->SetEase(Engine::Ease::OutQuad).SetLoops(loop ? -1 : 2, Engine::LoopType::Yoyo);
    OneShotAudio::Event("CrossTheTilesJumpSFX")();
}

void CrossTheTilesPlayerPiece::StopJumpAnimation() {
    _jumpLooping = false;
    Engine::GameObject* hop = body ? body.Get() : GetGameObject();
    // Killing the tween can leave the body half stretched, so its scale is put back by hand.
    Engine::Tweens::Kill(hop);
    hop->GetTransform().SetLocalScale({1, 1, 1});
}

// Updates the number and the pulse but not whether the sign is visible, which is left to
// ShowWarning.
void CrossTheTilesPlayerPiece::SetIncorrectTilesNearby(int count) {
    _incorrectTilesNearby = count;
    Engine::GameObject* sign = warningSign.Get();
    if (sign) sign->GetTransform().SetLocalScale({1, 1, 1});
    if (auto* label = text.Get()) label->SetText(std::to_string(count));
    if (count > 0) {
        // A pulse that is still running is kept, so a change from 2 to 3 does not start a second
        // tween on the same sign.
        if ((!_warningPulse || !_warningPulse->IsActive()) && sign) {
            _warningPulse = Engine::ObjectTweens::Scale(sign, {WarningPulseScale, WarningPulseScale, 1},
                                                        WarningPulseSeconds);
            _warningPulse->SetLoops(-1, Engine::LoopType::Yoyo);
        }
        return;
    }
    if (_warningPulse) {
        Engine::Tweens::Kill(_warningPulse->Id());
        _warningPulse.reset();
    }
    if (sign) sign->GetTransform().SetLocalScale({1, 1, 1});
}

} // namespace QOVA
