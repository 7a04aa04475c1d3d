#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace Engine::UI {
class Label;
}

namespace QOVA {

class UIImage;

// The small tip card under a character after a date: the tipper's stars (one to three, or the VIP
// stars of the richest) over the coins they tipped.
class UIPlayerTip : public Engine::Component {
public:
    // The atlas and sprite names the card asks for: the same affluence stars as the bio card's.
    static constexpr const char* Atlas = "BioIcons";
    static constexpr const char* OneStarSprite = "IC_Stars_1";
    static constexpr const char* TwoStarsSprite = "IC_Stars_2";
    static constexpr const char* ThreeStarsSprite = "IC_Stars_3";
    static constexpr const char* VipSprite = "ic_vip_star_360";
    static constexpr float ShowSeconds = 0.5f;

    struct Parts {
        Engine::UI::Label* coinAmountText = nullptr;
        UIImage* starImage = nullptr;
    };
    void SetParts(const Parts& parts);

    // Shown from nothing; grows in when animated, else at full size at once.
    void Show(int stars, int coins, bool animate);
    // Hidden at nothing, ready to grow in.
    void ResetScale();
    // The sprite for the tipper's affluence: 3, 2 or 1 stars, anything else the VIP stars.
    static const char* StarSpriteName(int stars);
    const std::string& ShownSprite() const { return _shownSprite; }
    int ShownCoins() const { return _shownCoins; }

private:
    Engine::ObjectRef<Engine::UI::Label> _coinAmountText;
    Engine::ObjectRef<UIImage> _starImage;
    std::string _shownSprite;
    int _shownCoins = 0;
};

} // namespace QOVA
