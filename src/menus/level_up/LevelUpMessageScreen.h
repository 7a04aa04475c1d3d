#pragma once
#include <functional>
#include <string>
#include <vector>

#include "menus/level_up/LevelUpPopup.h"
#include <tsl/ordered_map.h>

namespace QOVA {

class AmbientRaysAnimation;
class SceneCharacter;
class UIButton;
class UICharacter;

// The hostess's line over a picture chosen by a visual key (a feature, a trait, a stereotype, her
// own match, or the generic picture). A line shown without animating out stays up, and the next
// line changes it in place.
class LevelUpMessageScreen : public LevelUpPopup {
public:
    static constexpr const char* GenericKey = "#generic";
    // The hostess drawn whole, for her own lines (the introduction).
    static constexpr const char* HostessKey = "#hostess";
    // The player's own level: the player drawn in their look of the moment.
    static constexpr const char* PlayerKey = "#levelUp";

    Engine::ObjectRef<UISpeechBubble> _ownSpeechBubble;
    Engine::ObjectRef<UIButton> _nextButton;
    Engine::ObjectRef<AmbientRaysAnimation> _raysAnimation;
    Engine::ObjectRef<Engine::GameObject> _softBacking;
    // Picture objects by visual key, as the scene sets them.
    std::vector<std::pair<std::string, Engine::ObjectRef<Engine::GameObject>>> _pictures;
    std::vector<Engine::ObjectRef<Engine::GameObject>> _genericHeads;
    // The rig and mirror of the player's picture, set up with the player's avatar when it shows.
    Engine::ObjectRef<SceneCharacter> _playerRig;
    Engine::ObjectRef<UICharacter> _playerMirror;

    void Setup();
    void Show(const std::string& visualKey, const std::string& lineKey, const std::string& messageText,
              std::function<void()> onClose, bool animateIn, bool animateOut);
    void AnimateIn(std::vector<Engine::ObjectRef<Engine::GameObject>> objects, UISpeechBubble* speechBubble,
                   const std::string& speechText, std::function<void()> onComplete) override;
    void Close() override;

    const std::string& ShownKey() const { return _shownKey; }
    Engine::GameObject* ShownPicture() const;

private:
    void ShowContent(const std::string& shownKey, const std::string& lineKey, const std::string& text, bool animateIn,
                     bool animateOut);
    void SetNextButton(bool on);
    void ShowPlayer();
    void BuildMapping();

    tsl::ordered_map<std::string, Engine::ObjectRef<Engine::GameObject>> _mapping;
    std::string _shownKey;
};

} // namespace QOVA
