#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace Engine {
class GameObject;
}

namespace QOVA {

class SceneCharacter;
class UICharacter;
namespace Model {
class Character;
}

// A person's portrait on the online screens: the hidden rig mirrored into the interface, or the
// missing-avatar picture while there is no character to show.
class OnlineManager;
class OnlinePlayer;

class UIOnlinePortrait : public Engine::Component {
public:
    Engine::ObjectRef<SceneCharacter> sceneCharacter;
    Engine::ObjectRef<UICharacter> uiCharacter;
    Engine::ObjectRef<Engine::GameObject> missingAvatar;

    void ShowCharacter(const std::shared_ptr<Model::Character>& character, const std::string& expression);
    void ShowMissing();
    // A player of the service: their character when it is known, else fetched for them. A fetch that lands
    // once `stillShowing` says the portrait is someone else's changes nothing.
    void ShowOnlinePlayer(const std::shared_ptr<OnlinePlayer>& player, OnlineManager* online,
                          std::function<bool()> stillShowing);
    // Neither the person nor the missing picture.
    void HideAll();
    bool ShowsCharacter() const { return _showsCharacter; }
    const std::string& Expression() const { return _expression; }

private:
    void SetPortraitOn(bool on);
    bool _showsCharacter = false;
    std::string _expression;
};

} // namespace QOVA
