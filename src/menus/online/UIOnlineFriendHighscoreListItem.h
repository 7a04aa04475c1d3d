#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "platform/Math.h"

namespace Engine {
class GameObject;
namespace UI {
class Image;
class Label;
} // namespace UI
} // namespace Engine

namespace QOVA {

class OnlineManager;
class OnlinePlayer;
class UIButton;
class UIImage;
class UIOnlinePortrait;

// One row of the friends' highscore table: rank, portrait, pin, name and score.
class UIOnlineFriendHighscoreListItem : public Engine::Component {
public:
    // What the row shows for someone who did not play this week.
    static constexpr int Unranked = -1;
    // The player's own row reads this with the hide-name setting on.
    static constexpr const char* HiddenOwnName = "You";

    struct Parts {
        Engine::UI::Label* nameLabel = nullptr;
        Engine::UI::Label* rankLabel = nullptr;
        Engine::UI::Label* scoreLabel = nullptr;
        UIImage* belvyPinImage = nullptr;
        Engine::GameObject* belvyPinBackground = nullptr;
        UIButton* button = nullptr;
        // The button's face, coloured by whose row it is.
        Engine::UI::Image* face = nullptr;
        UIOnlinePortrait* portrait = nullptr;
    };
    Platform::Color regularColour{0.97f, 0.93f, 0.98f, 1};
    Platform::Color ownPlayerColour{1, 0.86f, 0.5f, 1};

    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }
    UIButton* Button() const { return _parts.button; }
    const std::string& FriendId() const { return _friendId; }

    void Setup(const std::shared_ptr<OnlinePlayer>& friendPlayer, int rank, int score, OnlineManager* online);
    void Clicked();

private:
    Parts _parts;
    std::string _friendId;
};

} // namespace QOVA
