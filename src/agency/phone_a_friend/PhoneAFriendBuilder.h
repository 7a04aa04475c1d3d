#pragma once

namespace Engine {
class GameObject;
}

namespace QOVA {

class UIPhoneAFriendMenu;

// Builds the phone-a-friend menu over the given canvas, switched off.
class PhoneAFriendBuilder {
public:
    static UIPhoneAFriendMenu* Build(Engine::GameObject* canvas);
};

} // namespace QOVA
