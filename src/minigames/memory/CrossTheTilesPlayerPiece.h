#pragma once
#include <array>
#include <map>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace QOVA {

class SceneCharacter;
class UICharacter;

// A step on the floor: (column step, row step upward).
struct CrossTheTilesDirection {
    int column = 0;
    int up = 0;
    bool operator==(const CrossTheTilesDirection&) const = default;
    bool operator<(const CrossTheTilesDirection& other) const {
        return std::pair{column, up} < std::pair{other.column, other.up};
    }
};

// The client's piece: their portrait, the number of bad tiles touching it and arrows to the moves.
class CrossTheTilesPlayerPiece : public Engine::Component {
public:
    static constexpr float WarningPulseScale = 1.1f;
    static constexpr float WarningPulseSeconds = 0.4f;
    // Up, down, left, right, up-left, up-right, down-left, down-right.
    static const std::array<CrossTheTilesDirection, 8>& Directions();

    Engine::ObjectRef<UICharacter> uiCharacter;
    Engine::ObjectRef<Engine::UI::Label> text;
    Engine::ObjectRef<Engine::GameObject> warningSign;
    // The part that hops when the piece jumps.
    Engine::ObjectRef<Engine::GameObject> body;
    // In the order of Directions().
    std::array<Engine::ObjectRef<Engine::UI::Image>, 8> arrows;
    std::array<Engine::ObjectRef<Engine::GameObject>, 8> arrowShadows;

    void Setup(SceneCharacter* character);
    void ShowWarning(bool shown);
    void TurnOffAllArrows();
    void UpdateArrowVisuals(const std::vector<CrossTheTilesDirection>& visitable,
                            const std::vector<CrossTheTilesDirection>& good);
    void PlayJumpAnimation(float time, bool loop);
    void StopJumpAnimation();
    int IncorrectTilesNearby() const { return _incorrectTilesNearby; }
    void SetIncorrectTilesNearby(int count);

    bool IsWarningPulsing() const { return _warningPulse && _warningPulse->IsActive(); }
    bool IsJumpLooping() const { return _jumpLooping; }
    Engine::UI::Image* ArrowFor(CrossTheTilesDirection direction) const;

private:
    std::map<CrossTheTilesDirection, Engine::ObjectRef<Engine::UI::Image>> _arrowMap;
    std::map<CrossTheTilesDirection, Engine::ObjectRef<Engine::GameObject>> _shadowMap;
    Engine::TweenPtr _warningPulse;
    int _incorrectTilesNearby = 0;
    bool _jumpLooping = false;
};

} // namespace QOVA
