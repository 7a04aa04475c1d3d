#pragma once

namespace QOVA {

// Style data of the buttons' states. Only the prompt switch lives here for now.
struct UIButtonStateStyleData {
    // While true, applying a button's style hides its prompt icon (unless its state controller
    // ignores prompt suppression). Header-only so that the input reader can set it.
    static inline bool SuppressAllPrompts = false;
};

} // namespace QOVA
