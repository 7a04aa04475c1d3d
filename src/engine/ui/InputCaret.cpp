/*
 * Draws either a selection bar or a blinking caret for a focused text field, as a plain quad
 * without a texture. Positions are code point indices taken from the field, measured by its label
 * and converted into this graphic's space. It draws nothing without a focused field, a label and a
 * rectangle.
 */
#include "engine/ui/InputCaret.h"

#include <algorithm>

#include "engine/render/RichText.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void InputCaret::Submit(UIDrawContext& context) {
    InputField* f = field.Get();
    if (!f || !f->IsFocused()) return;
    Label* label = f->textComponent.Get();
    RectTransform* rt = Rectangle();
    if (!label || !rt) return;
    Platform::Rect local = rt->GetRect();
    float h = std::min(label->LineHeight(), local.height);
    float y = label->verticalAlignment == TextVerticalAlignment::Top      ? local.yMax() - h
              : label->verticalAlignment == TextVerticalAlignment::Middle ? local.Center().y - h / 2
                                                                          : local.yMin();
    // The label measures in its own space; this graphic may be placed differently.
    auto toLocal = [&](float labelX) {
        return GetTransform().InverseTransformPoint(label->GetTransform().TransformPoint({labelX, 0, 0})).x;
    };
    // The label already shows the composition at the caret, so the drawn caret goes after it:
    // position 3 with 2 composed characters is drawn at 5.
    int composition = static_cast<int>(Utf8::CountCodePoints(f->Composition()));
    int caret = f->CaretPosition() + composition;
    int anchor = f->SelectionAnchor();
    // The selection is hidden while composing, as its indices would no longer match the shown
    // text.
    if (anchor != f->CaretPosition() && composition == 0) {
        float a = toLocal(label->CaretX(std::min(anchor, caret))), b = toLocal(label->CaretX(std::max(anchor, caret)));
        Color c = f->selectionColor;
        c.a *= context.alpha;
        AddQuad(context, nullptr, {a, y, b - a, h}, {0, 0, 1, 1}, c);
        return;
    }
    // Blinking is checked only here, so a selection stays steady.
    if (!f->CaretVisible()) return;
    Color c = f->caretColor;
    c.a *= context.alpha;
    float x = toLocal(label->CaretX(caret));
    // Just after the glyph before it, never over it.
    AddQuad(context, nullptr, {x, y, f->caretWidth, h}, {0, 0, 1, 1}, c);
}

} // namespace Engine::UI
