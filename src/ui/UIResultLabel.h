#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/RectTransform.h"
#include "platform/EnumInfo.h"

namespace QOVA {

QOVA_ENUM(ResultLabelType, Wrong = -1, Correct = 1)

// The Correct or Wrong verdict at the end of a mini-game, with an optional message, a sound and
// a move-and-fade animation.
class UIResultLabel : public Engine::Component {
public:
    void SetRectangles(Engine::UI::RectTransform* wrong, Engine::UI::RectTransform* correct) {
        _wrongRectTransform = wrong;
        _correctRectTransform = correct;
    }

    void ShowResult(ResultLabelType type, std::function<void()> onComplete, const std::string& messageText = {});
    void ShowResultMoveToPositionFadeOut(ResultLabelType type, Platform::Vector2 endPosition,
                                         bool resetPositionToInitial, std::function<void()> onComplete,
                                         const std::string& messageText = {});
    void Hide();

private:
    Engine::UI::RectTransform* ShowRectangles(ResultLabelType type);
    Engine::ObjectRef<Engine::UI::RectTransform> _wrongRectTransform;
    Engine::ObjectRef<Engine::UI::RectTransform> _correctRectTransform;
};

} // namespace QOVA
