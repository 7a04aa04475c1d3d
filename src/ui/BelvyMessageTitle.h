#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "platform/EnumInfo.h"
#include "platform/Math.h"

namespace QOVA {

class BelvyFace;
class BelvyGlitzyBubble;

QOVA_ENUM(BelvyMessageTitleType, Regular = 0, Positive = 1, Negative = 2)

// The look of one title type: a four-corner colour gradient and the font's face and outline.
struct ColorGradientFontMaterialPair {
    struct ColorGradient {
        Platform::Color topLeft = Platform::Color::White(), topRight = Platform::Color::White();
        Platform::Color bottomLeft = Platform::Color::White(), bottomRight = Platform::Color::White();
    };
    struct TitleFontMaterial {
        Platform::Color faceColor = Platform::Color::White();
        int outlineWidth = 0;
        Platform::Color outlineColor = Platform::Color::Black();
    };
    ColorGradient gradient;
    TitleFontMaterial fontMaterial;
    const ColorGradient& Gradient() const { return gradient; }
    const TitleFontMaterial& FontMaterial() const { return fontMaterial; }
};

// The hostess's title banner: a short line in large type whose look and face follow its type,
// bouncing in, fitted to its text and framed by a chasing-light border.
class BelvyMessageTitle : public Engine::Component {
public:
    bool useGlitzyBubble = true;
    bool shouldAutoSizeWidth = true;
    float autoMinWidth = 300;
    float autoMaxWidth = 1400;
    // A title wider than autoMaxWidth at its label's size is drawn smaller, down to this, to stay one line.
    float minFittedFontSize = 36;
    ColorGradientFontMaterialPair regularColorData, positiveColorData, negativeColorData;

    void SetParts(Engine::UI::Label* titleLabel, Engine::UI::LayoutElement* titleLayoutElement, BelvyFace* face,
                  BelvyGlitzyBubble* glitzyBubble);
    void SetCanvasGroup(Engine::UI::CanvasGroup* group) { _canvasGroup = group; }
    Engine::UI::Label* TitleLabel() const { return _titleLabel.Get(); }
    BelvyFace* Face() const { return _belvyFace.Get(); }
    BelvyGlitzyBubble* GlitzyBubble() const { return _glitzyBubble.Get(); }

    void Show(BelvyMessageTitleType messageType, const std::string& titleText);
    void Show(const std::string& titleText) { Show(BelvyMessageTitleType::Regular, titleText); }
    virtual void ShowWithPreviousValues();
    void Hide(bool animate);

    const std::string& CurrentTitleText() const { return _currentTitleText; }
    BelvyMessageTitleType CurrentMessageType() const { return _currentMessageType; }

protected:
    void ApplyTitle(BelvyMessageTitleType messageType, const std::string& titleText);

private:
    Engine::Routine DelayedShowRoutine();

    void FitTitleToOneLine(Engine::UI::Label& label);

    Engine::ObjectRef<Engine::UI::Label> _titleLabel;
    float _titleFontSize = 0; // the label's own size, taken at the first show
    Engine::ObjectRef<Engine::UI::LayoutElement> _titleLayoutElement;
    Engine::ObjectRef<BelvyFace> _belvyFace;
    Engine::ObjectRef<BelvyGlitzyBubble> _glitzyBubble;
    Engine::ObjectRef<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::TweenPtr _currentTween;
    Engine::RoutineHandle _delayedShowRoutine;
    std::string _currentTitleText;
    BelvyMessageTitleType _currentMessageType = BelvyMessageTitleType::Regular;
};

} // namespace QOVA
