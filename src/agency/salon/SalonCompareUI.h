/*
 * Declares the two panels of the salon's compare screen, the candidate's card and the stereotype
 * picker. Both receive their widgets through SetParts as raw pointers they do not own, and both
 * are switched on and off with Show and Hide. The card keeps its candidate between Setup calls,
 * while the picker keeps callbacks from one Show to the choice or cancel.
 */
#pragma once
#include <array>
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "model/characters/Stereotype.h"

namespace Engine::UI {
class Label;
}

namespace QOVA {

class SceneCharacter;
class UIBio;
class UIBioInfoModeController;
class UIButton;
class UIInputPromptText;
class UICharacter;
class UICheatButton;
class UIStereotypeDisplay;

namespace Model {
class Character;
}

// The candidate's bio card against the client, with the paid reveal of the candidate's stereotype.
class SalonCompareUI : public Engine::Component {
public:
    // Any of these may stay null; the panel tests a part before calling its methods, so a layout
    // can leave some out.
    struct Parts {
        SceneCharacter* candidateFigure = nullptr;
        UICharacter* candidateMirror = nullptr;
        UIBio* bio = nullptr;
        UIButton* backButton = nullptr;
        UIStereotypeDisplay* stereotypeBadge = nullptr;
        UICheatButton* revealButton = nullptr;
        UIBioInfoModeController* infoMode = nullptr;
        Engine::UI::Label* infoModeLabel = nullptr;
        UIInputPromptText* infoModePrompt = nullptr;
    };
    // Copies the pointers only. Parts swapped in after Setup do not get the subscriptions made on
    // the earlier ones.
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    // Coins for revealing the candidate's stereotype.
    int typeRevealCost = 100;

    void Setup(std::shared_ptr<Model::Character> candidate);
    void Show();
    void Hide();
    void UpdateMatches(const Model::Character* compareAgainst);
    void Cheat();
    void NextBioPage();
    void PreviousBioPage();
    void ToggleInfoMode();
    void ExitInfoMode();
    void NavigateInfoNext();
    void NavigateInfoPrevious();
    bool IsInfoModeActive() const;
    bool IsInfoModeBlocked() const { return _infoModeBlocked; }
    void SetInfoModeBlocked(bool blocked);
    // Stays true after the type has been revealed: it tells whether the feature is available, not
    // whether there is still something to buy.
    bool IsRevealOffered() const { return _revealOffered; }

private:
    void UpdateStereotypeDisplay();
    void InfoModeChanged(bool active);
    void InputTypeChanged(int inputType);
    void UpdateInfoModeLabel();
    bool _infoModeBlocked = false;
    // _controllerPage and _pageChanged listen to the same bio event: the first moves the info mode
    // along, the second plays the tab sound.
    Engine::Subscription _infoModeChanged, _inputTypeChanged, _controllerPage;
    Parts _parts;
    // Shared with the caller, so a reveal paid for here is seen by other holders of the character.
    std::shared_ptr<Model::Character> _candidate;
    bool _revealOffered = false;
    Engine::Subscription _pageChanged;
};

// The grid of the ten stereotypes; those the player has not unlocked are dark and cannot be chosen.
class SalonStereotypeUI : public Engine::Component {
public:
    struct Parts {
        // Indexed by the stereotype's enum value, so the order matters.
        std::array<UIButton*, 10> buttons{};
        UIButton* cancelButton = nullptr;
        Platform::Color defaultEdge{0.35f, 0.35f, 0.4f, 1};
        Platform::Color selectedEdge{0.95f, 0.3f, 0.55f, 1};
        Platform::Color disabledEdge{0.15f, 0.15f, 0.15f, 1};
    };
    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }

    void Show(Model::Stereotype currentStereotype, std::function<void(Model::Stereotype)> onStereotypeSelected,
              std::function<void()> onCancel);
    void Choose(Model::Stereotype stereotype);
    void OnCancel();
    void Hide();
    Model::Stereotype Selected() const { return _selected; }
    // The button the gamepad starts on: the first unlocked one in stereotype order.
    UIButton* FirstSelectable() const;

private:
    void SetStereotypeSelected(Model::Stereotype stereotype);
    Parts _parts;
    std::function<void(Model::Stereotype)> _onSelected;
    std::function<void()> _onCancel;
    // Survives Hide, so Selected() still answers afterwards. After a cancel it holds the
    // stereotype that Show was given.
    Model::Stereotype _selected = Model::Stereotype::Edgy;
};

} // namespace QOVA
