#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace QOVA {

// A keyboard shortcut of the preview screens: runs its actions in the frame its key goes down.
class KeyEvent : public Engine::Component {
public:
    void Setup(std::string keyCode, std::vector<std::function<void()>> onDown) {
        _keyCode = std::move(keyCode);
        _onDown = std::move(onDown);
    }
    const std::string& KeyCode() const { return _keyCode; }

protected:
    void Update() override;

private:
    std::string _keyCode;
    std::vector<std::function<void()>> _onDown;
};

} // namespace QOVA
