/*
 * Shows a "correct" or "wrong" message, either standing still until hidden or moving to a position
 * and fading out. Both ways start with ShowRectangles, which activates the matching message and
 * hides the other. The animated way captures the starting position and colour first, because its
 * closing step may need them to reset the label for another showing.
 */
#include "ui/UIResultLabel.h"

#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Label.h"
#include "ui/UISoundEvents.h"

namespace QOVA {

namespace {
Engine::UI::Label* LabelOf(Engine::UI::RectTransform* rect) {
    return rect ? rect->GetComponentInChildren<Engine::UI::Label>(true) : nullptr;
}
} // namespace

Engine::UI::RectTransform* UIResultLabel::ShowRectangles(ResultLabelType type) {
    if (auto* wrong = _wrongRectTransform.Get()) wrong->GetGameObject()->SetActive(type == ResultLabelType::Wrong);
    if (auto* correct = _correctRectTransform.Get())
        correct->GetGameObject()->SetActive(type == ResultLabelType::Correct);
    GetGameObject()->SetActive(true);
    // Every type except Wrong yields the correct rectangle, and the result is null if that one is
    // not set.
    return type == ResultLabelType::Wrong ? _wrongRectTransform.Get() : _correctRectTransform.Get();
}

void UIResultLabel::ShowResult(ResultLabelType type, std::function<void()> onComplete, const std::string& messageText) {
    Engine::UI::RectTransform* message = ShowRectangles(type);
    if (!messageText.empty())
        if (auto* label = LabelOf(message)) label->SetText(messageText);
    // Nothing is animated here, so completion is reported at once while the message stays visible.
    if (onComplete) onComplete();
}

void UIResultLabel::ShowResultMoveToPositionFadeOut(ResultLabelType type, Platform::Vector2 endPosition,
                                                    bool resetPositionToInitial, std::function<void()> onComplete,
                                                    const std::string& messageText) {
    Engine::UI::RectTransform* message = ShowRectangles(type);
    UISoundEvents::Play(type == ResultLabelType::Wrong ? "NegativeResultSFX" : "PositiveResultSFX");
    auto* rect = Engine::UI::RectTransform::Of(GetGameObject());
    Engine::UI::Label* label = LabelOf(message);
    Platform::Vector2 initial = rect ? rect->AnchoredPosition() : Platform::Vector2{};
    // Read before the label is made transparent, since this colour is the target of the fade-in
    // and the base for the reset.
    Platform::Color colour = label ? label->GetColor() : Platform::Color::White();
    Platform::Color clear{colour.r, colour.g, colour.b, 0};
    Engine::GameObject* labelObject = label ? label->GetGameObject() : nullptr;
    if (label) {
        label->SetColor(clear);
        Engine::ObjectTweens::Color(labelObject, colour, 0.1f);
    }
    // The callbacks run up to 1.5 seconds later, when these objects may be gone, so they hold
    // references that can be tested instead of raw pointers.
    Engine::ObjectRef<Engine::UI::Label> labelRef(label);
    Engine::ObjectRef<Engine::UI::RectTransform> rectRef(rect), messageRef(message);
    Engine::ObjectRef<Engine::GameObject> self(GetGameObject());
    // The steps run one after another: 1 second of movement, the new text, then 0.5 seconds of
    // fading. The 0.1 second fade-in above is not part of the sequence and overlaps the start of
    // the move.
    auto sequence = Engine::Tweens::Sequence();
    if (rect) {
        auto move = Engine::ObjectTweens::AnchoredPosition(GetGameObject(), endPosition, 1.0f);
        move->SetEase(Engine::Ease::OutCubic);
        sequence->Append(move);
    }
    sequence->AppendCallback([labelRef, messageText] {
        if (!messageText.empty() && labelRef) labelRef->SetText(messageText);
    });
    if (labelObject) sequence->Append(Engine::ObjectTweens::Color(labelObject, clear, 0.5f));
    sequence->AppendCallback([=] {
        if (resetPositionToInitial) {
            if (rectRef) rectRef->SetAnchoredPosition(initial);
            // The fade has left the label transparent, so full opacity is put back along with the
            // position.
            if (labelRef) labelRef->SetColor({colour.r, colour.g, colour.b, 1});
        }
        // Runs before the objects are hidden, and the references are tested after it because the
        // callback may destroy them.
        if (onComplete) onComplete();
        if (messageRef) messageRef->GetGameObject()->SetActive(false);
        if (self) self->SetActive(false);
    });
    Engine::ObjectTweens::Own(sequence, GetGameObject());
}

void UIResultLabel::Hide() { GetGameObject()->SetActive(false); }

} // namespace QOVA
