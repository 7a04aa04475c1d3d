/*
 * Supplies the "GenericGUISelectSFX" event that the base class's click listener plays while
 * enabled.
 */
#pragma once
#include "ui/UIButtonSoundEffect.h"
#include "ui/UISoundEvents.h"

namespace QOVA {

class UIButtonGenericSelectSoundEffect : public UIButtonSoundEffect {
public:
    void CallOneShotSFX() override { UISoundEvents::Play("GenericGUISelectSFX"); }
};

} // namespace QOVA
