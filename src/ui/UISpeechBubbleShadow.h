#pragma once
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/RectTransform.h"

namespace QOVA {

// Keeps a shadow rectangle congruent with whichever part of a speech bubble is showing.
class UISpeechBubbleShadow : public Engine::Component {
public:
    void SetParts(Engine::UI::RectTransform* speechBubble, Engine::UI::RectTransform* thoughtBubble);
    void Adjust();

protected:
    void OnEnable() override { Adjust(); }
    void LateUpdate() override { Adjust(); }

private:
    Engine::ObjectRef<Engine::UI::RectTransform> _rectTransform;
    Engine::ObjectRef<Engine::UI::RectTransform> _speechBubble;
    Engine::ObjectRef<Engine::UI::RectTransform> _thoughtBubble;
};

} // namespace QOVA
