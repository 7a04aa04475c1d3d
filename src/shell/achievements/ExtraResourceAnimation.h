#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "platform/Math.h"

namespace Engine::UI {
class Canvas;
class CanvasGroup;
class Label;
class RectTransform;
} // namespace Engine::UI

namespace QOVA::Model {
class Player;
}

namespace QOVA {

// A "+N" reward that rises, flies to its counter at the top of the screen, fades and only then
// pays the player. Coins and pearls each bind it to their counter.
class ExtraResourceAnimation : public Engine::Component {
public:
    static constexpr float RiseDistance = 100;
    static constexpr float RiseSeconds = 0.5f;
    static constexpr float FadeSeconds = 0.2f;
    static constexpr float TextFadeDelay = 0.4f;

    void SetParts(Engine::UI::CanvasGroup* canvasGroup, Engine::UI::Label* resourceText);
    // Canvas units per second, 500 to 3000.
    void SetTravelSpeed(float speed);
    float TravelSpeed() const { return _travelSpeed; }
    Platform::Vector2 DefaultEndPosition() const { return _defaultEndPosition; }
    // An achievement's coins are paid when it unlocks, so its flight only shows them.
    void SetPaysOnArrival(bool pays) { _paysOnArrival = pays; }

    void SetAmount(int amount);
    void PlayAnimation(Platform::Vector3 worldPoint, int amount, std::function<void()> onComplete,
                       bool animateInAlpha = false);
    void PlayAnimationFromUI(Engine::UI::RectTransform* startingElement, int amount, std::function<void()> onComplete,
                             bool animateInAlpha = false);
    void PlayAnimationFromScreenPoint(Platform::Vector2 screenPoint, int amount, std::function<void()> onComplete,
                                      bool animateInAlpha = false);
    void PlayAnimationFromCurrentPosition(int amount, std::function<void()> onComplete, bool animateInAlpha = false);
    static Platform::Vector2 GetRectTransformScreenPoint(Engine::UI::RectTransform* rect);

    virtual Engine::UI::RectTransform* TargetRectTransform() const = 0;
    // Makes the counter sparkle on arrival; counters without an effect do nothing.
    virtual void PlayTargetSparkleEffect() {}
    virtual void AwardResource(Model::Player& player, int amount) = 0;
    virtual std::string ClassName() const = 0;

    // The widget's rectangle of a counter object, none without one.
    static Engine::UI::RectTransform* RectOfDisplay(Engine::GameObject* display);

protected:
    void Awake() override;
    // The placeholder look: a bold "+N" in the currency's colour, built inactive so that its
    // parts are in place when it wakes.
    template <class T>
    static T* BuildFlight(Engine::GameObject* parent, const char* name, Platform::Color colour) {
        T* flight = static_cast<T*>(
            BuildParts(parent, name, colour,
                       [](Engine::GameObject& o) -> ExtraResourceAnimation* { return o.AddComponent<T>(); }));
        return flight;
    }
    static ExtraResourceAnimation* BuildParts(Engine::GameObject* parent, const char* name, Platform::Color colour,
                                              const std::function<ExtraResourceAnimation*(Engine::GameObject&)>& add);

private:
    bool PreparePlay(int amount, const std::function<void()>& onComplete);
    Platform::Vector2 WorldToCanvas(Platform::Vector3 world) const;
    void ExecuteAnimation(Platform::Vector2 start, int amount, std::function<void()> onComplete, bool animateInAlpha);

    Engine::ObjectRef<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::ObjectRef<Engine::UI::Label> _resourceText;
    float _travelSpeed = 1500;
    Model::Player* _player = nullptr;
    Engine::ObjectRef<Engine::UI::Canvas> _canvas;
    Engine::ObjectRef<Engine::UI::RectTransform> _rectTransform;
    Platform::Vector2 _defaultEndPosition{-854, 365};
    bool _paysOnArrival = true;
};

} // namespace QOVA
