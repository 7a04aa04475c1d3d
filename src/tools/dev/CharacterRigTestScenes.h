/*
 * Two engine components put a character's rig through its paces: one rebuilds a person, the other
 * steps through animation clips. Both get their objects through Setup and keep them as ObjectRef
 * members. The walk scene alone overrides Update, and it keeps the clip name, time and hold state
 * between frames.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace Engine {
// This header names these classes through pointers and ObjectRef, so declarations are enough; code
// that calls into them needs their full headers.
class Animation;
class GameObject;
namespace UI {
class CanvasGroup;
class Dropdown;
class Label;
} // namespace UI
} // namespace Engine

namespace QOVA {
class SceneCharacter;
}

namespace QOVA::Tools {

// Rebuilds one person while it is active, inactive, or under an inactive parent.
class CharacterSetupTestScene : public Engine::Component {
public:
    static constexpr const char* SceneName = "CharacterSetupTestScene";
    static constexpr float ReactivateSeconds = 0.25f;
    static void Register();

    void Setup(SceneCharacter* character, Engine::UI::CanvasGroup* buttons, Engine::GameObject* charactersParent);
    void OnLoaded();
    void ReloadActiveCharacter();
    void ReloadInactiveCharacter();
    void ReloadInactiveHierarchyCharacter();

    // Passes on whatever Get() returns, so check for null before use, as the stress test scene
    // does with its own reference.
    SceneCharacter* Character() const { return _sceneCharacter.Get(); }
    Engine::UI::CanvasGroup* Buttons() const { return _buttonsCanvasGroup.Get(); }

private:
    void SetButtonsUsable(bool usable);
    void SetupNewTestCharacter();

    Engine::ObjectRef<SceneCharacter> _sceneCharacter;
    Engine::ObjectRef<Engine::UI::CanvasGroup> _buttonsCanvasGroup;
    Engine::ObjectRef<Engine::GameObject> _charactersParent;
};

// Steps through the person's clips frame by frame: the arrow keys move a frame, held they run.
class CharacterWalkTestScene : public Engine::Component {
public:
    static constexpr const char* SceneName = "CharacterWalkTestScene";
    static constexpr const char* ClipPrefix = "characterAnim_";
    // One frame lasts about 0.0167 seconds, so HoldSeconds spans twelve of them (0.2 * 60).
    static constexpr float FrameTime = 1.f / 60.f;
    static constexpr float HoldSeconds = 0.2f;
    static void Register();

    // The clip list is taken by value, so the caller's vector is left as it was.
    void Setup(SceneCharacter* character, Engine::UI::Dropdown* dropdown, Engine::UI::Label* timeLabel,
               std::vector<std::string> clips);
    void OnLoaded();
    void OnAnimationDropdownValueChanged(int index);
    void MoveAnimationIndex(int step);
    static int GetMovedIndexOnDropDown(int current, int count, int step);
    void UpdateAnimTime(float seconds);
    // "02:50s / 150": seconds and hundredths, then the frame at 60 a second.
    static std::string TimeText(float seconds);

    float AnimTime() const { return _animTime; }
    const std::string& CurrentAnimName() const { return currentAnimName; }
    std::string TimeLabelText() const;

    // Public and writable: a direct write changes what CurrentAnimName() returns, with no setter
    // to react to it.
    std::string currentAnimName;

protected:
    void Update() override;

private:
    Engine::ObjectRef<SceneCharacter> _sceneCharacter;
    Engine::ObjectRef<Engine::UI::Dropdown> _animationDropdown;
    Engine::ObjectRef<Engine::UI::Label> _animationTimeFrameLabel;
    std::vector<std::string> _animationClips;
    Engine::ObjectRef<Engine::Animation> _clipPlayer;
    float _animTime = 0;
    float _holdTimer = 0;
    bool _isHolding = false;
};

} // namespace QOVA::Tools
