#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"

namespace Engine {
class GameObject;
namespace UI {
class Image;
}
} // namespace Engine

namespace QOVA {

// One strike icon of the date: unlit at half alpha until a strike lights it.
class UIDateStrike : public Engine::Component {
public:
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

// The red flag that pops up over the candidate when a strike is added.
class UICandidateRedFlagAnimation : public Engine::Component {
public:
    float startMoveTime = 0.5f;
    float startMoveRotation = 5;
    float startMovePosYAmount = 10;
    float holdTime = 0.25f;
    float disappearTime = 0.5f;

    void SetParts(Engine::UI::Image* flagImage, Engine::UI::Image* glowImage);
    void Play(std::function<void()> onComplete);
    float TotalSeconds() const { return startMoveTime + holdTime + disappearTime; }

private:
    Engine::ObjectRef<Engine::UI::Image> _flagImage;
    Engine::ObjectRef<Engine::UI::Image> _glowImage;
    int _plays = 0;
};

// One chemistry vial: a fill from 0 to 1 and a cork once full.
class UIChemistryVial : public Engine::Component {
public:
    void SetParts(Engine::UI::Image* fillImage, Engine::UI::Image* corkImage, Engine::UI::Image* glowImage);
    void Setup(float fillAmount);
    void UpdateValue(float previous, float value, std::function<void()> onAnimationComplete = {});
    float Fill() const { return _fill; }
    bool HasCork() const;

private:
    void Show(float fill);
    Engine::ObjectRef<Engine::UI::Image> _fillImage;
    Engine::ObjectRef<Engine::UI::Image> _corkImage;
    Engine::ObjectRef<Engine::UI::Image> _glowImage;
    float _fill = 0;
};

// Three vials that fill with the chemistry of the current client and candidate.
class UIChemistryDisplay : public Engine::Component {
public:
    void SetVials(std::vector<UIChemistryVial*> vials);
    // Hidden for the whole scene while chemistry is locked.
    void OnSceneLoaded();
    void Setup();
    int CurrentPoints() const { return _currentPoints; }
    UIChemistryVial* Vial(int index) const;

protected:
    void OnDestroy() override;

private:
    void OnValueChanged(float previous, float value);
    void OnPointRemoved(int remaining);

    std::vector<Engine::ObjectRef<UIChemistryVial>> _vials;
    int _currentPoints = 0;
    Engine::Subscription _valueChanged;
    Engine::Subscription _pointRemoved;
};

} // namespace QOVA
