#pragma once
#include "input/PromptSuppression.h"

namespace QOVA {

// Style data of the buttons' states. Only the prompt switch lives here for now.
struct UIButtonStateStyleData {
    // While true, applying a button's style hides its prompt icon (unless its state controller
    // ignores prompt suppression). The flag itself lives with the input reader, which sets it.
    static inline bool& SuppressAllPrompts = PromptSuppression::SuppressAllPrompts;
};

} // namespace QOVA
