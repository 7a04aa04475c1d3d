#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "agency/salon/SalonHints.h"
#include "agency/salon/SalonOption.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "model/characters/Stereotype.h"
#include "ui/UICharacterButton.h"

namespace Engine {
class GameObject;
namespace UI {
class CanvasGroup;
class Image;
class Label;
} // namespace UI
} // namespace Engine

namespace QOVA {

class SalonSubSceneRoot;
class SalonPreviewUI;
class SalonStereotypeUI;
class SalonStylistMessageSpeechUI;
class SalonTimeRangeUI;
class SalonTreatmentTimerGameUI;
class SceneCharacter;
class UIButton;
class UICharacter;

// A person wearing a proposed look, with its minutes and coins.
class UISalonCharacterButton : public UICharacterButton {
public:
    Engine::UI::Label* coinLabel = nullptr;
    Engine::UI::Label* timeLabel = nullptr;
    // Blush, eye shadow and lipstick colours: the rig's make-up is too fine to tell looks apart by.
    Engine::GameObject* makeupSwatches = nullptr;
    std::array<Engine::UI::Image*, 3> swatches{};
    void Setup(std::shared_ptr<Model::Character> character, const Model::CharacterAppearance* appearance, int timeMin,
               int timeMax, int coins);
    // Shows the look's make-up colours; nullptr hides them.
    void ShowMakeup(const Model::CharacterAppearance* look);
};

// What every treatment screen shares: the preview it opens, the stereotype picker and the buttons
// to judge for another stereotype or draw new proposals.
class SalonScreenUI : public Engine::Component {
public:
    struct ScreenParts {
        SalonPreviewUI* preview = nullptr;
        SalonStereotypeUI* stereotypePicker = nullptr;
        UIButton* stereotypeButton = nullptr;
        UIButton* refreshButton = nullptr;
        UIButton* cancelButton = nullptr;
    };
    void SetScreenParts(const ScreenParts& parts);
    const ScreenParts& GetScreenParts() const { return _screen; }

    virtual bool IsStereotypeActive() const;
    virtual bool IsRefreshActive() const;
    virtual void Setup(SalonSubSceneRoot* salon);
    virtual void Show(bool refreshItems);
    virtual void Hide();
    virtual void PopulateButtons() = 0;
    virtual void OnCancel() = 0;
    virtual void SetStereotypeButton();
    void RefreshButtonClicked();
    void OnStereotypeButtonPressed();

    Model::Stereotype SelectedStereotype = Model::Stereotype::Edgy;
    SalonSubSceneRoot* Salon() const { return _salon.Get(); }

protected:
    static std::shared_ptr<Model::Character> Client();
    ScreenParts _screen;
    Engine::ObjectRef<SalonSubSceneRoot> _salon;
};

// The hairstyle, facial-hair, makeup and outfit screens: three proposals on character buttons.
class SalonProposalScreenUI : public SalonScreenUI {
public:
    std::array<UISalonCharacterButton*, 3> buttons{};
    void Show(bool refreshItems) override;
    void PopulateButtons() override;
    // The proposal on the left, middle or right button (nullptr for a button without one).
    const SalonOption* OptionAt(int index) const;
    void Choose(int index);
    virtual std::string Key() const = 0;

protected:
    virtual std::vector<SalonOption> MakeOptions(const Model::Character& client) = 0;
    // Generated looks cost what they cost and wear the whole look; feature looks change one key.
    virtual bool IsGenerated() const = 0;
    void CloseScreen();
    std::vector<SalonOption> _options;
};

class SalonFeatureUI : public SalonProposalScreenUI {
public:
    virtual std::string TableName() const = 0;
    std::string Key() const override { return FeatureKey(); }
    virtual std::string FeatureKey() const = 0;

protected:
    std::vector<SalonOption> MakeOptions(const Model::Character& client) override;
    bool IsGenerated() const override { return false; }
};

class SalonHairStyleUI : public SalonFeatureUI {
public:
    std::string TableName() const override { return "hairstyles"; }
    std::string FeatureKey() const override { return "hair"; }
    void OnCancel() override;
};

class SalonFacialHairUI : public SalonFeatureUI {
public:
    std::string TableName() const override { return "facial_hair"; }
    std::string FeatureKey() const override { return "facialHair"; }
    void OnCancel() override;
};

class SalonMakeupUI : public SalonProposalScreenUI {
public:
    std::string Key() const override { return "makeup"; }
    void OnCancel() override;
    void PopulateButtons() override;

protected:
    std::vector<SalonOption> MakeOptions(const Model::Character& client) override;
    bool IsGenerated() const override { return true; }
};

class SalonOutfitUI : public SalonProposalScreenUI {
public:
    std::string Key() const override { return "outfit"; }
    void Setup(SalonSubSceneRoot* salon) override;
    void OnCancel() override;

protected:
    std::vector<SalonOption> MakeOptions(const Model::Character& client) override;
    bool IsGenerated() const override { return true; }

private:
    Model::Stereotype _clientStereotype = Model::Stereotype::Edgy;
};

// A palette of every hair colour; the client wears the chosen one at once, before paying.
class SalonHairColorUI : public SalonScreenUI {
public:
    struct Parts {
        Engine::GameObject* buttonParent = nullptr;
        std::function<UIButton*(Engine::GameObject* parent, int index)> makeButton;
        Engine::UI::Label* timeCostLabel = nullptr;
        Engine::UI::Label* coinCostLabel = nullptr;
        UIButton* continueButton = nullptr;
        // Outline colours of a colour button: the client's own colour, the chosen one, any other.
        Platform::Color currentEdge{0.1f, 0.45f, 0.2f, 1};
        Platform::Color selectedEdge{0.95f, 0.3f, 0.55f, 1};
        Platform::Color defaultEdge{0.35f, 0.35f, 0.4f, 1};
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    bool IsStereotypeActive() const override { return false; }
    bool IsRefreshActive() const override { return false; }
    void Setup(SalonSubSceneRoot* salon) override;
    void Show(bool refreshItems) override;
    void PopulateButtons() override;
    void OnCancel() override;
    void SetStereotypeButton() override {}
    void OnButtonSelected(int row, int price);
    void OnContinue();

    int CurrentColour() const { return _currentColour; }
    int SelectedColour() const { return _selectedColour; }
    int SelectedColorCoinCost() const { return _selectedCost; }
    const std::vector<UIButton*>& Buttons() const { return _buttons; }
    // Which style a colour button takes: 2 the client's own colour, 1 the chosen one, 0 any other.
    static int StyleFor(int row, int currentColour, int selectedColour);

private:
    void ChangeClientHairColor(int row);
    void UpdateButtonStyle(UIButton* button, int row);
    void UpdateContinueButton();
    void PreviewCancelled();
    void PreviewConfirmed();
    void ReadTimes();
    Parts _parts;
    std::vector<UIButton*> _buttons;
    int _currentColour = 0;
    int _selectedColour = 0;
    int _selectedCost = 0;
    int _timeMin = 0, _timeMax = 0;
    Engine::Subscription _cancelled, _confirmed;
};

// The look before it is paid for: the stylist's comment, the client's reaction, the price and
// minutes, and confirm or cancel.
class SalonPreviewUI : public Engine::Component {
public:
    struct Parts {
        SceneCharacter* client = nullptr;
        SceneCharacter* offscreenFigure = nullptr;
        UICharacter* mirror = nullptr;
        Engine::UI::Label* reactionLabel = nullptr;
        Engine::GameObject* reactionBubble = nullptr;
        Engine::UI::Label* coinCostLabel = nullptr;
        SalonTimeRangeUI* timeRange = nullptr;
        Engine::UI::CanvasGroup* lowerRegion = nullptr;
        UIButton* confirmButton = nullptr;
        UIButton* cancelButton = nullptr;
        SalonStylistMessageSpeechUI* stylistMessage = nullptr;
        SalonTreatmentTimerGameUI* treatmentTimer = nullptr;
    };
    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }
    void SetSalon(SalonSubSceneRoot* salon) { _salon = salon; }
    // The salon the preview belongs to; looked up among the loaded sub-scenes when not given.
    SalonSubSceneRoot* Salon() const;

    void Setup(std::shared_ptr<Model::Character> character, int minutesMin, int minutesMax, int price,
               const std::string& featureChange);
    void Show(SalonScreenUI* prevScreen);
    void Hide();
    void Confirm();
    void Cancel();
    void ShowHint();
    void ShowClientOpinion();

    int SelectedColorCoinCost() const { return _price; }
    void SetSelectedColorCoinCost(int price);
    int MinutesMin() const { return _min; }
    int MinutesMax() const { return _max; }
    const std::string& FeatureChange() const { return _featureChange; }
    const Model::CharacterAppearance* PreviewedAppearance() const;
    // Whether the opening sequence has ended and the buttons take input.
    bool IsReady() const { return _ready; }
    // The last reaction row drawn (1..8), 0 before any.
    int LastReactionRow() const { return _lastReactionRow; }
    // The rows of "salon_client_opinions" a reaction is drawn from: [first, last + 1).
    static std::pair<int, int> ReactionRows(int score);

    Engine::Event<> OnChangeConfirmed;
    Engine::Event<> OnChangeCancelled;

private:
    Engine::Routine Open();
    void TreatmentFinished();
    Parts _parts;
    Engine::ObjectRef<SalonSubSceneRoot> _salon;
    Engine::ObjectRef<SalonScreenUI> _prevScreen;
    std::shared_ptr<Model::Character> _character;
    SalonHints _hints;
    int _min = 0, _max = 0, _price = 0;
    std::string _featureChange;
    bool _ready = false;
    bool _confirming = false;
    int _lastReactionRow = 0;
    Engine::RoutineHandle _opening;
};

} // namespace QOVA
