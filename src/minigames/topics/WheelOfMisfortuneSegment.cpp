/*
 * Dresses one wedge of the wheel for its result and tells the game when the pointer moves onto it.
 * Setup stores the result that SetSprite later uses to choose between lit and unlit pictures, so
 * it has to run first.
 */
#include "minigames/topics/WheelOfMisfortuneSegment.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "minigames/topics/WheelOfMisfortuneMiniGame.h"

namespace QOVA {

void WheelOfMisfortuneSegment::Setup(Result result, WheelOfMisfortuneMiniGame* game) {
    _game = game;
    _result = result;
    const bool extra = result == Result::Bonus || result == Result::Jackpot;
    // Bonus and jackpot share one icon and the good background; the label alone tells them apart,
    // showing +5 or +20 with the default tuning.
    if (_parts.iconImage)
        _parts.iconImage->sprite = result == Result::Fail      ? _parts.badIcon
                                   : result == Result::Success ? _parts.goodIcon
                                                               : _parts.bonusIcon;
    if (_parts.backgroundImage)
        _parts.backgroundImage->sprite = result == Result::Fail ? _parts.badSection : _parts.goodSection;
    if (extra && game) _extraCoins = result == Result::Bonus ? game->BonusCoins() : game->JackpotCoins();
    if (_parts.label) {
        _parts.label->GetGameObject()->SetActive(extra);
        if (extra) _parts.label->SetText("+" + std::to_string(_extraCoins));
    }
}

void WheelOfMisfortuneSegment::SetSprite(bool isLit) {
    if (!_parts.backgroundImage) return;
    if (_result == Result::Fail)
        _parts.backgroundImage->sprite = isLit ? _parts.badLitSection : _parts.badSection;
    else
        _parts.backgroundImage->sprite = isLit ? _parts.goodLitSection : _parts.goodSection;
}

void WheelOfMisfortuneSegment::OnTriggerEnter2D(Engine::Collider2D* other) {
    WheelOfMisfortuneMiniGame* game = _game.Get();
    // Pegs and other colliders are ignored. Testing other for null first keeps it from matching a
    // pointer collider that is not set.
    if (game && other && other == game->ArrowCollider()) game->ChangeCurrentResult(this);
}

} // namespace QOVA
