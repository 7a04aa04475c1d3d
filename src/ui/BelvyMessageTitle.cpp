/*
 * Shows a title banner whose colours, font look and face depend on the message type. Show stores
 * the text and type for ShowWithPreviousValues, fits the label, restarts the bounce and, with the
 * light border in use, hides the banner until the end of the frame. DelayedShowRoutine then makes
 * it visible and starts the border, whose light counts come from the sizes of its sides.
 */
#include "ui/BelvyMessageTitle.h"

#include "core/helpers/GameTweenLibrary.h"
#include "core/helpers/UIToolbox.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/tween/Tweens.h"
#include "ui/BelvyFace.h"
#include "ui/BelvyGlitzyBubble.h"
#include "ui/UIBounceHide.h"

namespace QOVA {

namespace {
Platform::Color Mix(Platform::Color a, Platform::Color b) { return Platform::Color::Lerp(a, b, 0.5f); }
} // namespace

void BelvyMessageTitle::SetParts(Engine::UI::Label* titleLabel, Engine::UI::LayoutElement* titleLayoutElement,
                                 BelvyFace* face, BelvyGlitzyBubble* glitzyBubble) {
    _titleLabel = titleLabel;
    _titleLayoutElement = titleLayoutElement;
    _belvyFace = face;
    _glitzyBubble = glitzyBubble;
}

void BelvyMessageTitle::Show(BelvyMessageTitleType messageType, const std::string& titleText) {
    if (!_canvasGroup) _canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
    if (_canvasGroup) _canvasGroup->alpha = 1;
    // These defaults serve Regular, whose face is Positive; the Positive type goes one step
    // further, to SuperPositive.
    const ColorGradientFontMaterialPair* look = &regularColorData;
    BelvyFaceType face = BelvyFaceType::Positive;
    if (messageType == BelvyMessageTitleType::Negative) {
        look = &negativeColorData;
        face = BelvyFaceType::Negative;
    } else if (messageType == BelvyMessageTitleType::Positive) {
        look = &positiveColorData;
        face = BelvyFaceType::SuperPositive;
    }
    GetGameObject()->SetActive(true);
    _currentTitleText = titleText;
    _currentMessageType = messageType;
    if (Engine::UI::Label* label = _titleLabel.Get()) {
        label->SetText(titleText);
        const auto& g = look->Gradient();
        // The text renderer shades from top to bottom; each edge takes the mean of its corners.
        label->gradient = std::make_pair(Mix(g.topLeft, g.topRight), Mix(g.bottomLeft, g.bottomRight));
        label->SetColor(look->FontMaterial().faceColor);
        label->outlineWidth = look->FontMaterial().outlineWidth;
        label->outlineColor = look->FontMaterial().outlineColor;
        if (shouldAutoSizeWidth && _titleLayoutElement) {
            // The font size is settled before the width is worked out from the label, so that the
            // two agree.
            FitTitleToOneLine(*label);
            VXToolbox::UIToolbox::AutoSizeTextWidth(label, _titleLayoutElement.Get(), autoMinWidth, autoMaxWidth);
        }
    }
    if (_belvyFace) _belvyFace->ChangeFace(face);
    if (_currentTween) Engine::Tweens::Kill(_currentTween->Id(), false);
    _currentTween = GameTweenLibrary::BounceAppear(GetGameObject());
    // A routine left from an earlier show could reveal the banner before the new text has been
    // laid out.
    if (_delayedShowRoutine.IsValid()) StopRoutine(_delayedShowRoutine);
    _delayedShowRoutine = {};
    if (useGlitzyBubble) {
        if (_canvasGroup) _canvasGroup->alpha = 0;
        _delayedShowRoutine = StartRoutine(DelayedShowRoutine());
    }
}

void BelvyMessageTitle::FitTitleToOneLine(Engine::UI::Label& label) {
    // Taken once, so each show starts from the label's own size rather than one already shrunk for
    // an earlier title. The size then drops in steps of 1 and never passes the minimum: with a
    // minimum of 36, 37 may become 36 but not 35, even if the text is still too wide.
    if (_titleFontSize <= 0) _titleFontSize = label.fontSize;
    label.fontSize = _titleFontSize;
    // Capped at the widest banner, a longer line would wrap out of its one-line box.
    while (label.PreferredWidth() > autoMaxWidth && label.fontSize - 1 >= minFittedFontSize) label.fontSize -= 1;
}

Engine::Routine BelvyMessageTitle::DelayedShowRoutine() {
    // The layout fits the banner to the new text during this frame; the lights follow its size.
    co_await Engine::Wait::EndOfFrame();
    if (_canvasGroup) _canvasGroup->alpha = 1;
    if (_glitzyBubble) _glitzyBubble->Show();
}

// Show gets a reference to _currentTitleText itself, so its assignment there is a self-assignment,
// which std::string allows.
void BelvyMessageTitle::ShowWithPreviousValues() { Show(_currentMessageType, _currentTitleText); }

void BelvyMessageTitle::Hide(bool animate) { UIBounceHide::Hide(GetGameObject(), animate, _currentTween); }

} // namespace QOVA
