#pragma once

namespace Engine {
class GameObject;
namespace UI {
class Image;
class RectTransform;
} // namespace UI
} // namespace Engine

namespace QOVA {

// The date screen's client and candidate personality-trait panels, as the topic picker moves them.
class IPersonalityTraitPanels {
public:
    virtual ~IPersonalityTraitPanels() = default;
    virtual void Setup() = 0;
    virtual void MoveOnscreen(bool animate) = 0;
    virtual void MoveOffscreen(bool animate) = 0;
};

// What the mini-games need of the date's restaurant sub-scene; its root implements this.
class IMiniGameRestaurant {
public:
    virtual ~IMiniGameRestaurant() = default;
    // The full-screen image that dims the restaurant behind a game; may be none.
    virtual Engine::UI::Image* FullscreenDarkenImage() const = 0;
    // Where interface-only games are placed; may be none.
    virtual Engine::UI::RectTransform* UIMinigameParentRT() const = 0;
    // The personality-trait panels; none when the restaurant shows none.
    virtual IPersonalityTraitPanels* PersonalityTraits() const { return nullptr; }
    // The dining room drawn behind the restaurant; none when it is not loaded.
    virtual Engine::GameObject* BackgroundRoot() const { return nullptr; }

    // The first loaded sub-scene root that is a restaurant, none without a root or restaurant.
    static IMiniGameRestaurant* Find();
};

} // namespace QOVA
