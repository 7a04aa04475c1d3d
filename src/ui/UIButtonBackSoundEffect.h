/*
 * Supplies the "BackSFX" event that the base class's click listener plays.
 */
#pragma once
#include "ui/UIButtonSoundEffect.h"
#include "ui/UISoundEvents.h"

namespace QOVA {

class UIButtonBackSoundEffect : public UIButtonSoundEffect {
public:
    void CallOneShotSFX() override { UISoundEvents::Play("BackSFX"); }
};

} // namespace QOVA
