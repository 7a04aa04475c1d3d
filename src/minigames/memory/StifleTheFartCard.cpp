/*
 * Draws a playing card from a number, a suit and a facing, and turns it over. A deck code is
 * parsed by one Setup and passed to the other, which rewrites the whole look, so a card object can
 * be dealt again and again. The flip reuses that Setup with the stored number and suit, changing
 * just the facing.
 */
#include "minigames/memory/StifleTheFartCard.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "platform/Log.h"

namespace QOVA {

std::string StifleTheFartCard::IndexText(int cardNumber) {
    switch (cardNumber) {
    case 1:
        return "A";
    case 11:
        return "J";
    case 12:
        return "Q";
    case 13:
        return "K";
    default:
        return std::to_string(cardNumber);
    }
}

bool StifleTheFartCard::IsRed(StifleTheFartCardSuit suit) {
    return suit == StifleTheFartCardSuit::Planet || suit == StifleTheFartCardSuit::Sun;
}

// For example, "h12" becomes Star and 12. An unknown letter is logged and falls back to Moon.
void StifleTheFartCard::Setup(const std::string& cardCode, bool faceUp) {
    Platform::Log::Message("Card: <b>" + cardCode + "</b>");
    StifleTheFartCardSuit suit = StifleTheFartCardSuit::Moon;
    const char first = cardCode.empty() ? '\0' : cardCode[0];
    if (first == 'h')
        suit = StifleTheFartCardSuit::Star;
    else if (first == 'd')
        suit = StifleTheFartCardSuit::Planet;
    else if (first == 'c')
        suit = StifleTheFartCardSuit::Moon;
    else if (first == 's')
        suit = StifleTheFartCardSuit::Sun;
    else
        Platform::Log::Warning("Error with card suit: " + cardCode);
    // std::stoi throws on text that is no number or is out of range; the card then keeps number 1.
    int number = 1;
    try {
        number = cardCode.size() > 1 ? std::stoi(cardCode.substr(1)) : 1;
    } catch (...) {
        Platform::Log::Warning("Error with card number: " + cardCode);
    }
    Setup(number, suit, faceUp);
}

void StifleTheFartCard::Setup(int cardNumber, StifleTheFartCardSuit suit, bool faceUp) {
    _cardNumber = cardNumber;
    _suit = suit;
    _isFaceUp = faceUp;
    const SuitArt& art = suitArt[static_cast<std::size_t>(suit)];
    // The card may have shown another number before, so its old pips are cleared first.
    for (auto& layout : pipLayouts)
        if (layout) layout->SetActive(false);
    for (auto& mark : suits) {
        if (!mark) continue;
        mark->SetText(art.mark);
        mark->SetColor(IsRed(suit) ? redColor : blackColor);
        mark->GetGameObject()->SetActive(faceUp);
    }
    for (auto& letter : letters) {
        if (!letter) continue;
        letter->SetText(IndexText(cardNumber));
        letter->SetColor(IsRed(suit) ? redColor : blackColor);
        letter->GetGameObject()->SetActive(faceUp);
    }
    const bool court = cardNumber >= 11 && cardNumber <= 13;
    if (auto* figure = courtFigure.Get()) {
        // Number 12 takes courtNames[1], with the suit mark on the line below; other numbers clear
        // the text.
        figure->SetText(court ? courtNames[static_cast<std::size_t>(cardNumber - 11)] + "\n" + art.mark : "");
        figure->SetColor(IsRed(suit) ? redColor : blackColor);
        figure->GetGameObject()->SetActive(court && faceUp);
    }
    if (auto* face = background.Get()) face->SetColor(court ? Platform::Color{0.98f, 0.92f, 0.7f, 1} : art.background);
    // The second bound allows for a card built with fewer than ten layouts; number 7 needs entry
    // 6.
    if (cardNumber >= 1 && cardNumber <= 10 && cardNumber <= static_cast<int>(pipLayouts.size())) {
        if (Engine::GameObject* layout = pipLayouts[static_cast<std::size_t>(cardNumber - 1)].Get()) {
            layout->SetActive(true);
            for (auto* pip : layout->GetComponentsInChildren<Engine::UI::Label>(true)) {
                pip->SetText(art.mark);
                pip->SetColor(IsRed(suit) ? redColor : blackColor);
            }
        }
    }
    if (auto* face = background.Get()) face->SetEnabled(faceUp);
    if (auto* cover = back.Get()) cover->GetGameObject()->SetActive(!faceUp);
}

void StifleTheFartCard::PlayFlipAnimation(std::function<void()> onComplete) {
    // A turn about the vertical axis, drawn flat: the card narrows to an edge and widens again.
    Engine::GameObject* object = GetGameObject();
    // Ends a turn still under way, so two tweens do not pull at the same scale.
    Engine::Tweens::Kill(object);
    Engine::ObjectRef<StifleTheFartCard> self(this);
    Engine::ObjectTweens::Scale(object, {0, 1, 1}, FlipSeconds)->OnComplete([self, onComplete] {
        if (!self) return;
        // The face changes while the card has no width, so the swap is not seen. The caller hears
        // back after the second half, 0.6 seconds from the start.
        self->Setup(self->_cardNumber, self->_suit, !self->_isFaceUp);
        Engine::ObjectTweens::Scale(self->GetGameObject(), {1, 1, 1}, FlipSeconds)->OnComplete(onComplete);
    });
}

int CompareCards(const StifleTheFartCard* a, const StifleTheFartCard* b) {
    // A missing card sorts below a present one: null against a card gives 0 - 1 = -1.
    if (!a || !b) return (a ? 1 : 0) - (b ? 1 : 0);
    return a->CardNumber() - b->CardNumber();
}

} // namespace QOVA
