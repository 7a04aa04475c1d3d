#pragma once
#include <map>
#include <string>
#include <vector>

#include "agency/flow/AgencyTownMap.h"
#include "engine/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "model/characters/Stereotype.h"
#include "platform/EnumInfo.h"
#include "platform/Event.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class Camera;
class GameObject;
class TextRenderer;
namespace UI {
class Label;
class RectTransform;
} // namespace UI
} // namespace Engine

namespace QOVA {

class BelvyMessageSpeech;
class BelvyMessageTitle;
class LocationController;
class ParallaxScroller;
class UIButton;

// The town seen from the side, one location per stereotype in the order the player's own
// stereotype likes them. A level-up picks a location to unlock, the credits let the town scroll
// past, and from the agency the player browses the unlocked ones with the hostess's comments.
class LocationsSubSceneRoot : public SubSceneRoot, public AgencyTownMap {
public:
    QOVA_NESTED_ENUM(LocationsSceneMode, SelectLocation = 0, Credits = 1, View = 2)
    static constexpr const char* PreferencesTable = "stereotype_preferences";
    static constexpr const char* PreferencesColumn = "preferences";
    static constexpr const char* ChooseLocationKey = "#belvychooselocation01";
    static constexpr float ConfirmDelay = 2;

    Platform::Event<> OnCreditsFinished;
    std::vector<Engine::ObjectRef<LocationController>> _locations;
    // The ten pictures, in stereotype order.
    std::vector<Engine::SpritePtr> _locationSprites;
    Engine::ObjectRef<UIButton> _continueButton;
    Engine::ObjectRef<Engine::UI::RectTransform> _continueButtonAnimateTransform;
    Engine::ObjectRef<UIButton> _backButton;
    Engine::ObjectRef<Engine::UI::Label> _currentStereotypeLabel;
    Engine::ObjectRef<BelvyMessageTitle> _belvyMessage;
    Engine::ObjectRef<BelvyMessageSpeech> _belvyMessageSpeech;
    Engine::ObjectRef<Engine::GameObject> _uiTownSign;
    Engine::ObjectRef<Engine::UI::Label> _uiTownSignLabel;
    Engine::ObjectRef<Engine::TextRenderer> _sceneTownSignLabel;
    Engine::ObjectRef<Engine::TextRenderer> _sceneNewTownSignLabel;
    Engine::ObjectRef<Engine::GameObject> _frontParallaxObjects;
    Engine::ObjectRef<ParallaxScroller> _parallaxScroller;
    Engine::ObjectRef<Engine::GameObject> _sceneTownSign;
    LocationsSceneMode SceneMode = LocationsSceneMode::SelectLocation;
    Platform::Event<> OnClosed;
    Platform::Event<Model::Stereotype> OnLocationConfirmed;

    bool IsLoaded() override { return true; }
    void CreateTestData() override;
    void SceneLoaded(int flow) override;
    void SceneActivatedBeforeBegin() override;
    void SceneBegin() override;
    void UseViewMode() override { SceneMode = LocationsSceneMode::View; }
    Platform::Event<>& Closed() override { return OnClosed; }

    Engine::GameObject* FrontParallaxObjects() const { return _frontParallaxObjects.Get(); }
    void SetNewTownName(const std::string& name);
    // The credits ride on the front layer: it travels until it has brought `frontEnd` (an offset from
    // the camera) into view, at `frontSpeed` units a second on average, while the layers behind take
    // as long for their own way.
    void FitCreditsScroll(float frontEnd, float frontSpeed);

    // The player's order: the stored one, else the preferences of the stereotype, stored for good.
    std::vector<Model::Stereotype> GetOrderedStereotypesByAffinity(Model::Stereotype stereotype);
    const std::vector<Model::Stereotype>& OrderedStereotypes() const { return _orderedStereotypes; }
    LocationController* SelectedLocation() const { return _selectedLocation.Get(); }
    static std::string GetStereotypeMessageKey(Model::Stereotype stereotype);

    void SetupLocations();
    void EnterLocationSelectionState();
    void EnterViewUnlockedState();
    void EnterConfirmationState();
    void HandleLocationHovered(LocationController* location);
    void HandleLocationSelected(LocationController* location);
    void HandleLocationDeselected(LocationController* location);
    void CancelSelection();
    void ConfirmSelection();
    void Close();
    bool IsUnlocking() const;
    void HideContinueButton();
    void ShowBelvyChooseLocationMessage();
    void ForceParallaxScrollToFirstUnlockableLocation(float aspect);
    static Engine::Camera* GetMainCamera();
    void SetupParallaxCamera();

    static void BuildScene(Engine::Scene& scene);
    static void RegisterScene();
    static constexpr const char* SceneName = AgencyTownMap::SceneName;

private:
    bool ContinueButtonShown() const;
    void SetTownNames();

    std::vector<Model::Stereotype> _orderedStereotypes;
    Engine::ObjectRef<LocationController> _selectedLocation;
    std::vector<Platform::Subscription> _locationSubscriptions;
    bool _unlocking = false;
};

} // namespace QOVA
