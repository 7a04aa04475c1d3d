#pragma once
#include <memory>
#include <string>
#include <vector>

#include "characters/CharacterCustomizer.h"
#include "characters/CustomizationManager.h"
#include "characters/CustomizationSlot.h"
#include "characters/ShapeSetData.h"
#include "engine/Component.h"

namespace QOVA {

// What the eyes, eyebrows and mouth controllers share: follow the customizer to the set of the
// design on show, and swap the part's sprites among that set's shapes through the manager, so the
// customizer raises nothing and no controller reacts to its own change.
template <class TShape>
class FaceShapeController : public Engine::Component {
public:
    using SetPtr = ShapeSetDataPtr<TShape>;

    void Setup(CharacterCustomizer* customizer, CustomizationManager* manager, CustomizationTypePtr type) {
        bool listening = _appliedSubscription.IsActive();
        StopListening();
        _characterCustomizer = customizer;
        _customizationManager = manager;
        _customizationType = std::move(type);
        if (listening || IsActiveAndEnabled()) Listen();
    }
    void SetSetDatas(std::vector<SetPtr> sets) { _setDatas = std::move(sets); }
    const std::vector<SetPtr>& SetDatas() const { return _setDatas; }
    const SetPtr& CurrentSetData() const { return _currentSetData; }
    TShape CurrentShape() const { return _currentShape; }
    std::int32_t CurrentOverlayIndex() const { return _currentOverlayIndex; }
    const CustomizationTypePtr& GetCustomizationType() const { return _customizationType; }

    void OnCharacterCustomizerAppliedCustomization(const CustomizationDataPtr& data) {
        if (!data || data->GetCustomizationType() != _customizationType) return;
        for (auto& set : _setDatas) {
            if (set && set->NeutralData() == data) {
                _currentSetData = set;
                ChangeShape(_currentShape);
                return;
            }
        }
        RigWarning("No " + PartLabel() + " found for " + data->Name() + ", make sure it has been added",
                   GetGameObject());
    }

    void OnCharacterCustomizerAppliedOverlay(const CustomizationDataPtr& data, std::int32_t overlayIndex) {
        if (!data || data->GetCustomizationType() != _customizationType) return;
        _currentOverlayIndex = overlayIndex;
        ReapplyOverlay(_currentShape);
    }

protected:
    virtual std::string PartLabel() const = 0;
    // After a shape was applied (eyes restart the blink, the mouth raises its event).
    virtual void AfterShapeChanged() {}
    virtual void BeforeShapeStored(TShape) {}

    // False when no set is current: the shape is not even remembered.
    bool ChangeShape(TShape shape) {
        if (!_currentSetData) return false;
        BeforeShapeStored(shape);
        _currentShape = shape;
        ShowShape(shape);
        AfterShapeChanged();
        return true;
    }
    // Shows a shape's sprites and the current overlay on it, storing nothing.
    void ShowShape(TShape shape) {
        if (!_currentSetData || !_customizationManager) return;
        if (auto* entry = _currentSetData->GetShapeData(shape))
            _customizationManager->ApplyCustomization(entry->customizationData);
        ReapplyOverlay(shape);
    }
    void ReapplyOverlay(TShape shape) {
        if (!_currentSetData || !_customizationManager) return;
        auto* entry = _currentSetData->GetShapeData(shape);
        if (!entry || !entry->customizationData) return;
        auto& overlays = entry->customizationData->OverlayDatas();
        if (_currentOverlayIndex < 0 || _currentOverlayIndex >= static_cast<std::int32_t>(overlays.size())) return;
        _customizationManager->ApplyOverlay(_customizationType,
                                            overlays[static_cast<std::size_t>(_currentOverlayIndex)]);
    }

    void OnEnable() override { Listen(); }
    void OnDisable() override { StopListening(); }

    CharacterCustomizer* _characterCustomizer = nullptr;
    CustomizationManager* _customizationManager = nullptr;
    CustomizationTypePtr _customizationType;
    std::vector<SetPtr> _setDatas;
    SetPtr _currentSetData;
    TShape _currentShape = TShape::Neutral;
    std::int32_t _currentOverlayIndex = 0;

private:
    void Listen() {
        if (!_characterCustomizer || _appliedSubscription.IsActive()) return;
        _appliedSubscription = _characterCustomizer->AppliedCustomization.Subscribe(
            [this](CustomizationDataPtr data) { OnCharacterCustomizerAppliedCustomization(data); });
        _overlaySubscription = _characterCustomizer->AppliedOverlay.Subscribe(
            [this](CustomizationDataPtr data, std::int32_t index) {
                OnCharacterCustomizerAppliedOverlay(data, index);
            });
        CatchUp();
    }
    // A rig dressed while this controller was not listening (set up under an object not yet on)
    // already shows a design: follow its set as if its change had been heard, or the face would
    // stay frozen and every blink would find no set.
    void CatchUp() {
        CustomizationSlot* slot = nullptr;
        if (_currentSetData || !_customizationManager ||
            !_customizationManager->TryFindSlotOfCustomizationType(_customizationType, slot) || !slot || !slot->HasData())
            return;
        const CustomizationDataPtr& shown = slot->GetCustomizationData();
        for (auto& set : _setDatas) {
            if (!set) continue;
            for (const auto& entry : set->ShapeDatas())
                if (entry.customizationData == shown) {
                    _currentSetData = set;
                    const auto& overlays = shown->OverlayDatas();
                    for (std::size_t i = 0; i < overlays.size(); ++i)
                        if (overlays[i] == slot->GetCustomizationOverlayData())
                            _currentOverlayIndex = static_cast<std::int32_t>(i);
                    return;
                }
        }
    }
    void StopListening() {
        _appliedSubscription = {};
        _overlaySubscription = {};
    }

    Platform::Subscription _appliedSubscription;
    Platform::Subscription _overlaySubscription;
};

} // namespace QOVA
