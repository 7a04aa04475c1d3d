/*
 * Gives the mini-games their outside services, either a set chosen through Use or a stateless
 * forwarder to the shell's root. The forwarder looks the root up on each call and keeps no pointer
 * to it.
 */
#include "minigames/frame/MiniGameServices.h"

#include "shell/Top.h"

namespace QOVA::MiniGameServices {

namespace {
// The shell's root, asked anew each time, since it can go and come back between scenes.
class RootServices final : public IMiniGameServices {
public:
    void ShowTutorial(const std::string& tutorialKey, std::function<void()> onTutorialFinished) override {
        if (Top* top = Top::Instance()) top->ShowTutorial(tutorialKey, std::move(onTutorialFinished));
    }
    TutorialMessageDisplay* GetTutorialDisplay() const override {
        Top* top = Top::Instance();
        return top ? top->GetTutorialDisplay() : nullptr;
    }
    VocalTools* GetVocalTools() const override {
        Top* top = Top::Instance();
        return top ? top->GetVocalTools() : nullptr;
    }
    InputReader* GetInputReader() const override {
        Top* top = Top::Instance();
        return top ? top->GetInputReader() : nullptr;
    }
};

RootServices rootServices;
// Not owned: whoever calls Use must keep the object alive until it is replaced or cleared.
IMiniGameServices* chosen = nullptr;
} // namespace

IMiniGameServices* Current() {
    if (chosen) return chosen;
    // Null without a root, so callers check the services first and then each getter's result.
    return Top::Instance() ? &rootServices : nullptr;
}

void Use(IMiniGameServices* services) { chosen = services; }

} // namespace QOVA::MiniGameServices
