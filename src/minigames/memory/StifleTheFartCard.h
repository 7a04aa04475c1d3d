#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/EnumInfo.h"
#include "platform/Math.h"

namespace QOVA {

QOVA_ENUM(StifleTheFartCardSuit, Moon = 0, Planet = 1, Star = 2, Sun = 3)

// One card of the higher-or-lower deck: corner indices and suit marks, pips for one to ten and
// a court figure for eleven to thirteen, shown face up or as its back.
class StifleTheFartCard : public Engine::Component {
public:
    static constexpr float FlipSeconds = 0.3f;

    // The look of one suit: its mark and the colour of the face behind ace to ten.
    struct SuitArt {
        std::string mark;
        Platform::Color background = Platform::Color::White();
    };

    Engine::ObjectRef<Engine::UI::Image> background;
    Engine::ObjectRef<Engine::UI::Image> back;
    Engine::ObjectRef<Engine::UI::Label> courtFigure;
    std::vector<Engine::ObjectRef<Engine::UI::Label>> letters;
    std::vector<Engine::ObjectRef<Engine::UI::Label>> suits;
    // Entry n - 1 lays out the pips of number n; each label in it is one pip.
    std::vector<Engine::ObjectRef<Engine::GameObject>> pipLayouts;
    std::array<SuitArt, 4> suitArt{};
    std::array<std::string, 3> courtNames{"Knight", "Priestess", "Wizard"};
    Platform::Color redColor{0.8f, 0.1f, 0.15f, 1}, blackColor{0.08f, 0.08f, 0.1f, 1};

    void Setup(int cardNumber, StifleTheFartCardSuit suit, bool faceUp);
    void Setup(const std::string& cardCode, bool faceUp);
    void PlayFlipAnimation(std::function<void()> onComplete);

    int CardNumber() const { return _cardNumber; }
    StifleTheFartCardSuit Suit() const { return _suit; }
    bool IsFaceUp() const { return _isFaceUp; }
    // What a corner shows: "A", "J", "Q", "K" or the number.
    static std::string IndexText(int cardNumber);
    static bool IsRed(StifleTheFartCardSuit suit);

private:
    int _cardNumber = 1;
    StifleTheFartCardSuit _suit = StifleTheFartCardSuit::Moon;
    bool _isFaceUp = false;
};

// Cards compare by number (negative, 0, positive); a missing card equals only another missing one.
int CompareCards(const StifleTheFartCard* a, const StifleTheFartCard* b);

} // namespace QOVA
