/*
 * Fills a tip card with a star sprite and a coin amount and scales it up from nothing, either by
 * tween or at once. Show restarts the card from zero scale each time, so it can be called again
 * without ResetScale.
 */
#include "date/analysis/UIPlayerTip.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "model/text/GameText.h"
#include "ui/UIImage.h"

namespace QOVA {

void UIPlayerTip::SetParts(const Parts& parts) {
    _coinAmountText = parts.coinAmountText;
    _starImage = parts.starImage;
}

const char* UIPlayerTip::StarSpriteName(int stars) {
    switch (stars) {
    case 3: return ThreeStarsSprite;
    case 2: return TwoStarsSprite;
    case 1: return OneStarSprite;
    // Any count outside 1 to 3 lands here, 0 as well as 4.
    default: return VipSprite;
    }
}

void UIPlayerTip::ResetScale() {
    // A grow-in still running would overwrite the zero scale on its next step, so it is stopped
    // first.
    Engine::Tweens::Kill(GetGameObject());
    GetGameObject()->GetTransform().SetLocalScale({0, 0, 1});
}

void UIPlayerTip::Show(int stars, int coins, bool animate) {
    Engine::GameObject* card = GetGameObject();
    Engine::Tweens::Kill(card);
    card->SetActive(true);
    card->GetTransform().SetLocalScale({0, 0, 1});
    _shownSprite = StarSpriteName(stars);
    if (auto* image = _starImage.Get()) image->ChangeSprite(_shownSprite);
    _shownCoins = coins;
    if (auto* text = _coinAmountText.Get())
        text->SetText(fmt::format(fmt::runtime(Model::GameText::GetString("#postDateTipCoins")), coins));
    if (animate)
        Engine::ObjectTweens::Scale(card, {1, 1, 1}, ShowSeconds)->SetEase(Engine::Ease::OutBack);
    else
        card->GetTransform().SetLocalScale({1, 1, 1});
}

} // namespace QOVA
