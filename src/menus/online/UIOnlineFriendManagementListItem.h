#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"

namespace Engine::UI {
class Label;
}

namespace QOVA {

class OnlineManager;
class OnlinePlayer;
class UIButton;
class UIOnlinePortrait;

// One row of friend management: a friend with the day they became friends, or a request waiting.
class UIOnlineFriendManagementListItem : public Engine::Component {
public:
    struct Parts {
        Engine::UI::Label* nameLabel = nullptr;
        Engine::UI::Label* dateAddedLabel = nullptr;
        UIButton* button = nullptr;
        UIOnlinePortrait* portrait = nullptr;
    };
    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }
    UIButton* Button() const { return _parts.button; }
    const std::string& FriendId() const { return _friendId; }

    void Setup(const std::shared_ptr<OnlinePlayer>& friendPlayer, OnlineManager* online);
    void Clicked();

private:
    Parts _parts;
    std::string _friendId;
};

} // namespace QOVA
