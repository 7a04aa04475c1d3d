/*
 * Shows and hides the counts printed on the paper under a chocolate. Setup makes the group
 * transparent for a new play, and ShowResultAround fills in the numbers and fades the group in; it
 * may be called again whenever the counts change.
 */
#include "minigames/prizes/ChocolateBoxChocolateWrap.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace QOVA {

void ChocolateBoxChocolateWrap::SetParts(Engine::UI::CanvasGroup* resultAround, Engine::UI::Label* correctAround,
                                         Engine::UI::Label* wrongAround) {
    _resultAroundCanvasGroup = resultAround;
    _correctAroundText = correctAround;
    _wrongAroundText = wrongAround;
}

void ChocolateBoxChocolateWrap::Setup() {
    if (auto* group = _resultAroundCanvasGroup.Get()) {
        Engine::Tweens::Kill(group->GetGameObject());
        group->alpha = 0;
    }
    if (auto* favourite = _correctAroundText.Get()) favourite->GetGameObject()->SetActive(false);
}

void ChocolateBoxChocolateWrap::ShowResultAround(int favoriteAround, int wrongAround) {
    if (auto* favourite = _correctAroundText.Get()) {
        favourite->SetText(std::to_string(favoriteAround));
        // The favourite's label is shown only above zero, while the number of wrong ones is
        // written even when it is 0.
        favourite->GetGameObject()->SetActive(favoriteAround > 0);
    }
    if (auto* wrong = _wrongAroundText.Get()) wrong->SetText(std::to_string(wrongAround));
    if (auto* group = _resultAroundCanvasGroup.Get()) {
        // Ends an earlier fade, so repeated updates don't leave two tweens driving the same alpha.
        Engine::Tweens::Kill(group->GetGameObject());
        Engine::ObjectTweens::Alpha(group->GetGameObject(), 1, FadeSeconds);
    }
}

} // namespace QOVA
