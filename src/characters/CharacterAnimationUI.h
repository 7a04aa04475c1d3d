/*
 * Declares the preview component, which ties a rig's parts and dropdowns to the data they choose
 * from. Setup hands in both; from then on each dropdown index is a position in the matching vector
 * here. The six move calls differ only in the dropdown and list length they pass to Move, which
 * shifts the index and applies the result even while the component is disabled.
 */
#pragma once
#include <vector>

#include "characters/CharacterAnimation.h"
#include "characters/CharacterAnimationPlayer.h"
#include "characters/CharacterIdling.h"
#include "characters/ExpressionData.h"
#include "characters/FaceShapes.h"
#include "engine/ui/Dropdown.h"

namespace QOVA {

// The animation preview: plays any clip, expression, single face shape or gaze on a rig, and
// switches idling and blinking.
class CharacterAnimationUI : public Engine::Component {
public:
    // Plain pointers that are never deleted here, so the objects must outlive their use by the
    // component. Each may be null, and what depends on it is then skipped.
    struct Parts {
        EyesController* eyesController = nullptr;
        CharacterIdling* characterIdling = nullptr;
        CharacterAnimation* characterAnimation = nullptr;
        CharacterAnimationPlayer* characterAnimationPlayer = nullptr;
        Engine::UI::Dropdown* expressionDropdown = nullptr;
        Engine::UI::Dropdown* animationDropdown = nullptr;
        Engine::UI::Dropdown* eyebrowsDropdown = nullptr;
        Engine::UI::Dropdown* eyesDropdown = nullptr;
        Engine::UI::Dropdown* mouthDropdown = nullptr;
        Engine::UI::Dropdown* eyesDirectionsDropdown = nullptr;
    };
    // Fills the six lists.
    void Setup(const Parts& parts, std::vector<ExpressionDataPtr> expressionDatas,
               std::vector<Engine::AnimationClipPtr> animationClips);

    void StopAnimation();
    void PlayCurrentAnimation();
    // The length comes from the stored data, not from the dropdown's own options; with an empty
    // list Move does nothing.
    void MoveAnimationIndex(int toMove) {
        Move(_parts.animationDropdown, static_cast<int>(_animationClips.size()), toMove);
    }
    void MoveExpressionIndex(int toMove) {
        Move(_parts.expressionDropdown, static_cast<int>(_expressionDatas.size()), toMove);
    }
    void MoveEyebrowsIndex(int toMove) {
        Move(_parts.eyebrowsDropdown, static_cast<int>(_eyebrowsShapesOrder.size()), toMove);
    }
    void MoveEyesIndex(int toMove) { Move(_parts.eyesDropdown, static_cast<int>(_eyesShapesOrder.size()), toMove); }
    void MoveMouthIndex(int toMove) { Move(_parts.mouthDropdown, static_cast<int>(_mouthShapesOrder.size()), toMove); }
    void MoveEyesDirectionIndex(int toMove) {
        Move(_parts.eyesDirectionsDropdown, static_cast<int>(_eyesDirectionsOrder.size()), toMove);
    }
    static int GetMovedIndexOnDropDown(const Engine::UI::Dropdown* dropdown, int length, int toMove);
    void ToggleIdle();

    const Parts& GetParts() const { return _parts; }
    const std::vector<MouthShape>& MouthShapesOrder() const { return _mouthShapesOrder; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Move(Engine::UI::Dropdown* dropdown, int length, int toMove);
    void Apply(Engine::UI::Dropdown* dropdown, int index);

    Parts _parts;
    // Held in the order the dropdown shows them; null entries keep their place.
    std::vector<ExpressionDataPtr> _expressionDatas;
    std::vector<Engine::AnimationClipPtr> _animationClips;
    std::vector<EyebrowsShape> _eyebrowsShapesOrder;
    std::vector<EyesDirection> _eyesDirectionsOrder;
    std::vector<EyesShape> _eyesShapesOrder;
    std::vector<MouthShape> _mouthShapesOrder;
    // Each dropdown with the id its AddListener answered. Keeping the pointer lets OnDisable
    // unhook the right dropdown whatever _parts holds by then.
    std::vector<std::pair<Engine::UI::Dropdown*, int>> _listeners;
};

} // namespace QOVA
