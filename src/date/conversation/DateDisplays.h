#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/render/Sprite.h"
#include "platform/Math.h"

namespace Engine {
class GameObject;
namespace UI {
class Image;
}
} // namespace Engine

namespace QOVA {

// One strike icon of the date: unlit at half alpha until a strike lights it. A new strike pops in
// from half its size; a removed one swells and goes out.
class UIDateStrike : public Engine::Component {
public:
    static constexpr float AddSeconds = 0.3f;
    static constexpr float AddOvershoot = 2;

    void SetParts(Engine::UI::Image* inactiveImage, Engine::UI::Image* activeImage);
    void Setup();
    void AnimateAddStrike();
    void AnimateRemoveStrike();
    bool IsLit() const;

private:
    Engine::ObjectRef<Engine::UI::Image> _inactiveImage;
    Engine::ObjectRef<Engine::UI::Image> _activeImage;
};

// The row of the date's strike icons, one per strike the candidate allows.
class UIDateStrikes : public Engine::Component {
public:
    void SetStrikes(std::vector<UIDateStrike*> strikes, bool autoUpdate);
    // Reads the date's maximum once, as the scene loads.
    void OnSceneLoaded();
    void DoAddStrikeUpdate();
    void DoRemoveStrikeUpdate();
    UIDateStrike* CurrentStrike() const { return _currentStrike.Get(); }
    int MaxStrikes() const { return _maxStrikes; }
    const std::vector<Engine::ObjectRef<UIDateStrike>>& Strikes() const { return _strikes; }

private:
    std::vector<Engine::ObjectRef<UIDateStrike>> _strikes;
    bool _autoUpdate = true;
    int _maxStrikes = 0;
    Engine::ObjectRef<UIDateStrike> _currentStrike;
    Engine::Subscription _added;
    Engine::Subscription _removed;
};

// The red flag that pops up over the candidate when a strike is added: it grows in lowered while it
// rises and tilts, is raised, then shrinks away.
class UICandidateRedFlagAnimation : public Engine::Component {
public:
    float startMoveTime = 0.5f;
    float startMoveRotation = 5;
    float startMovePosYAmount = 10;
    float holdTime = 0.25f;
    float disappearTime = 0.5f;

    struct Parts {
        Engine::UI::Image* flagImage = nullptr;
        Engine::UI::Image* glowImage = nullptr;
        Engine::GameObject* animParent = nullptr; // what moves, turns and scales
        Engine::SpritePtr redFlagUp, redFlagDown, flagUpGlow, flagDownGlow;
    };
    void SetParts(const Parts& parts);
    void Play(std::function<void()> onComplete);
    float TotalSeconds() const { return startMoveTime + holdTime + disappearTime; }
    // The flag is raised (from the hold on) rather than lowered.
    bool IsRaised() const;
    Engine::GameObject* AnimParent() const { return _animParent.Get(); }

private:
    Engine::Routine Sequence(int play, std::function<void()> onComplete);

    Engine::ObjectRef<Engine::UI::Image> _flagImage;
    Engine::ObjectRef<Engine::UI::Image> _glowImage;
    Engine::ObjectRef<Engine::GameObject> _animParent;
    Engine::SpritePtr _redFlagUp, _redFlagDown, _flagUpGlow, _flagDownGlow;
    int _plays = 0;
};

// One chemistry vial: a fill from 0 to 1 and a cork once full. A change fills it up over time with
// its glow lit, a rising note at every tenth.
class UIChemistryVial : public Engine::Component {
public:
    void SetParts(Engine::UI::Image* fillImage, Engine::UI::Image* corkImage, Engine::UI::Image* glowImage);
    void Setup(float fillAmount);
    void UpdateValue(float previous, float value, std::function<void()> onAnimationComplete = {});
    float Fill() const { return _fill; }
    bool HasCork() const;
    bool IsFilling() const { return _filling; }
    // Seconds a fill from `previous` to `value` takes.
    static float FillSeconds(float previous, float value);

private:
    void Show(float fill);
    void PlayMilestones(float value);
    Engine::ObjectRef<Engine::UI::Image> _fillImage;
    Engine::ObjectRef<Engine::UI::Image> _corkImage;
    Engine::ObjectRef<Engine::UI::Image> _glowImage;
    float _fill = 0;
    float _nextMilestone = 0;
    bool _filling = false;
};

// Three vials that fill with the chemistry of the current client and candidate. On a narrow screen
// they can step aside towards the middle and come back.
class UIChemistryDisplay : public Engine::Component {
public:
    static constexpr float NARROW_ASPECT_TARGET_X = -248.0f;

    void SetVials(std::vector<UIChemistryVial*> vials);
    // Hidden for the whole scene while chemistry is locked.
    void OnSceneLoaded();
    void Setup();
    int CurrentPoints() const { return _currentPoints; }
    UIChemistryVial* Vial(int index) const;

    void AnimateToNarrowAspectPosition(float duration, std::function<void()> onComplete = {});
    // Re-anchored to the top centre where it stands, then across to `targetX`.
    void AnimateToCenterPos(float targetX, float duration, std::function<void()> onComplete = {});
    // Back to the anchors and place it was set up with.
    void AnimateToOriginalPosition(float duration, std::function<void()> onComplete = {});

protected:
    void OnDestroy() override;

private:
    void OnValueChanged(float previous, float value);
    Engine::Routine ValueChanged(float previous, float value);
    void OnPointRemoved(int remaining);
    void RecordPlacement();

    std::vector<Engine::ObjectRef<UIChemistryVial>> _vials;
    int _currentPoints = 0;
    bool _placementRecorded = false;
    Platform::Vector2 _originalAnchoredPosition, _originalAnchorMin, _originalAnchorMax;
    Engine::Subscription _valueChanged;
    Engine::Subscription _pointRemoved;
};

} // namespace QOVA
