#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"

namespace QOVA {

// The hook for a handheld's own system keyboard. This build has none: it always declines, and a
// ShowKeyboard call completes at once.
class SteamDeckKeyboardManager : public Engine::Component {
public:
    static SteamDeckKeyboardManager* Instance();
    static bool IsSteamManagerReady() { return false; }
    static bool ShouldUseSteamKeyboard() { return false; }
    void ShowKeyboard(const std::string& existingText, const std::string& description, int maximumLength,
                      std::function<void()> onComplete);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static inline SteamDeckKeyboardManager* _instance = nullptr;
    std::function<void()> _onComplete;
};

} // namespace QOVA
