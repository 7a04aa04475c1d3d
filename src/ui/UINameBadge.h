#pragma once
#include <functional>
#include <memory>

#include "core/helpers/ISceneLoadedCallback.h"
#include "characters/SceneCharacter.h"
#include "characters/UICharacter.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "model/progression/Reputation.h"
#include "ui/ReputationLabelChanger.h"
#include "ui/ReputationMeter.h"
#include "ui/ReputationStyleSheet.h"
#include "ui/UIImage.h"

namespace QOVA {
namespace Model {
class Player;
}

// The player's badge: name, rank title and catchphrase of the level, level and experience,
// prestige heart, reputation gauge and title, and the main hostess pin.
class UINameBadge : public Engine::Component, public ISceneLoadedCallback {
public:
    Engine::ObjectRef<Engine::UI::Label> nameLabel, jobTitleLabel, catchphraseLabel, levelLabel;
    Engine::ObjectRef<Engine::GameObject> titleHeart;
    Engine::ObjectRef<Engine::UI::Label> prestigeLevelLabel;
    Engine::ObjectRef<Engine::UI::Label> reputationLabel;
    Engine::ObjectRef<Engine::UI::Slider> xpSlider;
    Engine::ObjectRef<Engine::UI::Image> prestigeHeartImage;
    Engine::ObjectRef<ReputationMeter> reputationMeter;
    Engine::ObjectRef<ReputationLabelChanger> reputationLabelChanger;
    Engine::ObjectRef<Engine::GameObject> belvyPinContainer;
    Engine::ObjectRef<UIImage> belvyPinImage;
    // The portrait: a hidden rig built from the avatar, mirrored into the interface.
    Engine::ObjectRef<UICharacter> uiCharacter;
    Engine::ObjectRef<SceneCharacter> sceneCharacter;
    bool setupOnLoad = true;
    bool updateOnEnable = true;
    std::shared_ptr<ReputationStyleSheet> styleSheet;

    // The player given to Setup(player), else the current game's.
    Model::Player* Player() const;

    void OnSceneLoaded() override;
    void Setup();
    // Keeps showing this player (a friend's badge) from now on.
    void Setup(std::shared_ptr<Model::Player> player);
    void SetReputationAppearance(Model::Reputation reputation);
    void AnimateXPBar(float from, float to, float time, std::function<void()> onComplete);
    void AnimateLevelUp(int newLevel);
    void AnimateReputation(float from, float to, std::function<void()> onComplete);

    // The rank title and catchphrase keys of a level ("#levelRank05", "#levelPhrase05").
    static std::string RankKey(int level);
    static std::string PhraseKey(int level);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ShowRankAndPhrase(int level);
    void OnReputationChanged(Model::Reputation oldReputation, Model::Reputation newReputation);

    bool _hasCalledSceneLoaded = false;
    bool _setupPending = false;
    int _currentReputation = -1; // no look applied yet
    std::shared_ptr<Model::Player> _cachedPlayer;
};

} // namespace QOVA
