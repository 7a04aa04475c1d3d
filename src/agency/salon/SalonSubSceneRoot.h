#pragma once
#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "agency/salon/SalonHints.h"
#include "agency/salon/SalonOption.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "model/characters/CharacterAppearance.h"
#include "shell/PrototypeNodeChooser.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class GameObject;
namespace UI {
class CanvasGroup;
class Label;
class RectTransform;
} // namespace UI
} // namespace Engine

namespace OrvaData {
class StoryManager;
class StoryContext;
} // namespace OrvaData

namespace QOVA {

class SalonCompareUI;
class SalonDateTimerUI;
class SalonFacialHairUI;
class SalonHairColorUI;
class SalonHairStyleUI;
class SalonMakeoverRatingUI;
class SalonMakeupUI;
class SalonOutfitUI;
class SalonPreviewUI;
class SalonScreenUI;
class SalonStylistMessageSpeechUI;
class SalonSubSceneRoot;
class SceneCharacter;
class UIButton;
class UICharacter;

// The menu of treatments with their service levels and the stylist's advice on each.
class SalonMenuUI : public Engine::Component {
public:
    struct Parts {
        UIButton* hairColourButton = nullptr;
        UIButton* hairStyleButton = nullptr;
        UIButton* facialHairButton = nullptr;
        UIButton* makeupButton = nullptr;
        UIButton* outfitButton = nullptr;
        UIButton* hairStyleAdvice = nullptr;
        UIButton* facialHairAdvice = nullptr;
        UIButton* makeupAdvice = nullptr;
        UIButton* outfitAdvice = nullptr;
        Engine::GameObject* facialHairSection = nullptr;
        Engine::GameObject* makeupSection = nullptr;
        std::array<Engine::UI::Label*, 5> levelLabels{};
        SalonStylistMessageSpeechUI* stylistMessage = nullptr;
        Engine::UI::CanvasGroup* canvasGroup = nullptr;
        Engine::UI::RectTransform* rect = nullptr;
        Engine::UI::RectTransform* title = nullptr;
        // The treatment rows, top to bottom; hidden ones leave no gap.
        std::vector<Engine::GameObject*> rows;
        float rowSpacing = 125;
        float shortHeight = 760;
        float longHeight = 900;
        Platform::Color adviceDefaultFace{0.85f, 0.85f, 0.88f, 1};
        Platform::Color adviceSelectedFace{1, 0.82f, 0.3f, 1};
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    void Setup(SalonSubSceneRoot* salon);
    void AnimateIn(std::function<void()> onAnimationComplete);
    void ShowHint(SalonAppearanceCategory hintCategory);
    void HandleSalonAdvice();
    bool IsAnimating() const { return _animating; }
    SalonAppearanceCategory RememberedAdvice() const { return _rememberedAdvice; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyNonBinaryAdviceRule();
    void SetAdviceStyle(UIButton* advice, bool selected);
    Engine::Routine SlideIn(std::function<void()> onAnimationComplete);
    Parts _parts;
    Engine::ObjectRef<SalonSubSceneRoot> _salon;
    SalonHints _hints;
    SalonAppearanceCategory _rememberedAdvice = SalonAppearanceCategory::Unknown;
    UIButton* _rememberedAdviceButton = nullptr;
    Engine::Subscription _advice;
    bool _animating = false;
};

// The stylist's greeting story at the start of each visit.
class SalonStylistIntro : public Engine::Component {
public:
    SalonStylistIntro();
    ~SalonStylistIntro() override;
    void SetMessage(SalonStylistMessageSpeechUI* message) { _message = message; }
    void DoIntro(std::function<void()> onIntroComplete);
    bool IsPlaying() const { return _context != nullptr; }
    // The story's "prototype" nodes: the stylist's own, else the developer's chooser when the scene
    // has one, else the error and the story waits.
    void ProcessPrototypeNode(OrvaData::StoryContext& context);
    // "Is First Player Visit": the first salon visit counted since the last prestige.
    static std::string IsFirstPlayerVisitOutput(int prestigeVisits);
    // "Min Client Visits": "1", "2" for two to four visits, "5" from five on.
    static std::string MinClientVisitsOutput(int clientVisits);

private:
    bool HandlePrototype(OrvaData::StoryContext& context, const std::string& name);
    std::unique_ptr<OrvaData::StoryManager> _manager;
    PrototypeNodeChooserLookup _debugNodeHandler;
    std::shared_ptr<OrvaData::StoryContext> _context;
    std::function<void()> _onComplete;
    std::shared_ptr<Model::Character> _stylist;
    SalonStylistMessageSpeechUI* _message = nullptr;
};

// The agency's makeover stop between the venue draw and the gift shop or the date.
class SalonSubSceneRoot : public SubSceneRoot {
public:
    struct Parts {
        SceneCharacter* client = nullptr;
        SceneCharacter* candidate = nullptr;
        SceneCharacter* stylist = nullptr;
        UICharacter* candidateIcon = nullptr;
        Engine::UI::Label* compareLabel = nullptr;
        UIButton* addTimeButton = nullptr;
        UIButton* compareButton = nullptr;
        UIButton* leaveButton = nullptr;
        Engine::UI::CanvasGroup* mainCanvasGroup = nullptr;
        SalonDateTimerUI* dateClock = nullptr;
        SalonStylistIntro* intro = nullptr;
        SalonMenuUI* menu = nullptr;
        SalonCompareUI* compare = nullptr;
        SalonHairColorUI* hairColour = nullptr;
        SalonHairStyleUI* hairStyle = nullptr;
        SalonFacialHairUI* facialHair = nullptr;
        SalonMakeupUI* makeup = nullptr;
        SalonOutfitUI* outfit = nullptr;
        SalonPreviewUI* preview = nullptr;
        SalonMakeoverRatingUI* rating = nullptr;
        float stylistEnterSeconds = 1.0f;
        float stylistDrop = 0.4f;
    };
    // Coins for ten more minutes before the date.
    static constexpr int coinCostAddTime = 20;
    static constexpr int minutesPerPurchase = 10;
    // Extra time is sold only while fewer minutes than this are left.
    static constexpr int addTimeBelowMinutes = 50;

    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }

    bool IsLoaded() override { return true; }
    void SceneLoaded(int flow) override;
    void SceneBegin() override;
    void SceneEnd() override;
    void CreateTestData() override;

    void OpenHairColour();
    void OpenHairStyles();
    void OpenFacialHair();
    void OpenMakeup();
    void OpenOutfits();
    void CloseHairColour();
    void CloseHairStyles();
    void CloseFacialDecor();
    void CloseMakeup();
    void CloseOutfits();
    void OpenCompare();
    void CloseCompare();
    void ClosePreview();
    void RefreshMakeoverRating();
    void NotifyAppearanceChanged();
    void AddChangedFeature(const std::string& feature);
    void AddTime();
    void GoToDate();
    // Cancel from any device: back one level, never out of the salon.
    void StepBack();
    void WireCancel(UIButton* button);

    SalonAppearanceCategory CurrentCategory() const { return _currentCategory; }
    const std::set<std::string>& ChangedFeatures() const { return _changedFeatures; }
    const Model::CharacterAppearance* StartAppearance() const { return _hasStart ? &_startAppearance : nullptr; }
    const std::shared_ptr<Model::Character>& Candidate() const { return _candidate; }
    std::shared_ptr<Model::Character> Stylist() const;
    // The open treatment screen, nullptr when none is open.
    SalonScreenUI* GetActiveScreen() const;
    // Whether the entrance has finished and the menu takes input.
    bool IsReady() const { return _ready; }
    bool HasLeft() const { return _left; }

    // Whether these treatments earn the salon's achievement: all five, or four with exactly one of
    // makeup and facial hair (the whole menu of a male or a female client).
    static bool EarnsMakeoverAchievement(const std::set<std::string>& changedFeatures);
    // The keys the date's topics read: changed clothing items, then changed features.
    static std::vector<std::string> AppearanceChangeKeys(const Model::CharacterAppearance& start,
                                                         const Model::CharacterAppearance& current);
    static bool ShowsAddTime(int minutesUntilDate) { return minutesUntilDate < addTimeBelowMinutes; }

protected:
    void OnDisable() override;

private:
    Engine::Routine Enter();
    void OpenScreen(SalonScreenUI* screen, SalonAppearanceCategory category, const char* tutorial);
    void CloseScreen(SalonScreenUI* screen);
    void SubscribeSalonInput();
    void UnsubscribeSalonInput();
    void UpdateAddTimeButton();
    int MinutesUntilDate() const;

    Parts _parts;
    std::shared_ptr<Model::Character> _candidate;
    Model::CharacterAppearance _startAppearance;
    bool _hasStart = false;
    SalonAppearanceCategory _currentCategory = SalonAppearanceCategory::Unknown;
    std::set<std::string> _changedFeatures;
    bool _ready = false;
    bool _left = false;
    bool _introDone = false;
    bool _menuIn = false;
    Engine::RoutineHandle _sequence;
    std::vector<Engine::Subscription> _input;
};

} // namespace QOVA
