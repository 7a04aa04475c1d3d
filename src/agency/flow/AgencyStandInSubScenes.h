#pragma once
#include <memory>
#include <string>

#include "agency/gift_shop/GiftShop.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "platform/EnumInfo.h"
#include "shell/SubSceneRoot.h"

namespace Engine::UI {
class Label;
}

namespace QOVA {

class UIButton;
class DatingAgencySceneRoot;

// Stand-ins for the agency's screens that are still to be built (the town map): a caption saying what
// belongs here and a forward button (and optionally a back button). Each keeps the type name the
// agency's root looks for.
class AgencyStandInSubSceneRoot : public SubSceneRoot {
public:
    struct Parts {
        Engine::UI::Label* caption = nullptr;
        UIButton* forwardButton = nullptr;
        UIButton* backButton = nullptr;
    };
    void SetParts(const Parts& parts);

    bool IsLoaded() override { return true; }
    void SceneBegin() override;
    void Forward();
    void Back();
    UIButton* ForwardButton() const { return _forwardButton.Get(); }
    UIButton* BackButton() const { return _backButton.Get(); }
    Engine::UI::Label* Caption() const { return _caption.Get(); }

protected:
    virtual std::string Describe() const = 0;
    virtual void OnForward(DatingAgencySceneRoot& root);
    virtual void OnBack(DatingAgencySceneRoot&) {}
    void OnDisable() override;

private:
    Engine::Subscription _padCancel;
    Engine::ObjectRef<Engine::UI::Label> _caption;
    Engine::ObjectRef<UIButton> _forwardButton;
    Engine::ObjectRef<UIButton> _backButton;
};

// The town map shown over the lobby; in view mode it only looks, and its close button raises OnClosed.
class LocationsStandInSubSceneRoot : public AgencyStandInSubSceneRoot {
public:
    enum class Mode { Unknown = 0, Play = 1, View = 2 };
    Mode SceneMode = Mode::Unknown;
    Engine::Event<> OnClosed;

protected:
    std::string Describe() const override;
    void OnForward(DatingAgencySceneRoot& root) override;
};

} // namespace QOVA
