#pragma once

namespace QOVA {

// While true, buttons hide their prompt icons (unless their state controller ignores it). The
// input reader sets it while clicks are kept from passing through; the button styles read it.
struct PromptSuppression {
    static inline bool SuppressAllPrompts = false;
};

} // namespace QOVA
