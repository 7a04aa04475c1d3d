#pragma once
#include <functional>
#include <string>

#include "engine/render/Sprite.h"
#include "menus/level_up/LevelUpPopup.h"

namespace Engine::UI {
class Image;
}

namespace QOVA {

class AmbientRaysAnimation;
class GenericHeartsAnimation;
class UIButton;

// The pop-up that presents a newly unlocked feature (sending clients away, the radio, chemistry,
// juicy secrets, the panic button), with the hostess's tutorial for it before Continue shows.
class LevelUpGenericUnlock : public LevelUpPopup {
public:
    static constexpr float ContinueDelay = 0.5f;

    Engine::ObjectRef<Engine::UI::Image> _heartImage, _unlockImage;
    Engine::ObjectRef<UIButton> _continueButton;
    Engine::ObjectRef<GenericHeartsAnimation> _heartsAnimation;
    Engine::ObjectRef<AmbientRaysAnimation> _raysAnimation;
    Engine::SpritePtr _kickIcon, _radioIcon, _chemistryIcon, _juicySecretsIcon, _panicButtonIcon;

    // False for a key that is not one of the five features.
    static bool IsFeatureKey(const std::string& key);
    // The hostess's tutorial for the feature, empty when it has none.
    static std::string TutorialFor(const std::string& key);

    void Show(const std::string& key, std::function<void()> onClose);
    void Close() override;

private:
    void ShowContinue();
    Engine::SpritePtr IconFor(const std::string& key) const;
};

} // namespace QOVA
