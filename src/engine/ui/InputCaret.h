#pragma once
#include "engine/ObjectRef.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

class InputField;

// Draws a text field's caret and selection over its text.
class InputCaret : public Graphic {
public:
    ObjectRef<InputField> field;
    void Submit(UIDrawContext& context) override;
};

} // namespace Engine::UI
