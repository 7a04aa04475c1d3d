/*
 * Declares a component that tracks which shared strategies go with which shared sprite renderers
 * for one slot. Setup receives the slot and the manager it works with, and IsApplied answers for a
 * single strategy. Pairs of strategy and renderer are kept in two lists, one of them for the
 * applied pairs. Event subscriptions are also held in two groups, so those on observed slots can
 * be dropped while its own stay.
 */
#pragma once
#include <utility>
#include <vector>

#include "characters/CustomizationManager.h"
#include "characters/RendererStrategy.h"
#include "engine/Component.h"

namespace QOVA {

// Applies and reverts the render strategies of the sprites its slot shows, as the slots they
// refer to change data.
class CustomizationSlotRenderStrategyController : public Engine::Component {
public:
    void Setup(CustomizationSlot* slot, CustomizationManager* manager);
    bool IsApplied(const RendererStrategy* strategy) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using StrategyRecord = std::pair<RendererStrategyPtr, CustomizationSpriteRendererPtr>;
    struct KindStrategies {
        CustomizationTypePtr type;
        std::vector<RendererStrategyPtr> strategies;
    };

    void Subscribe();
    void ApplyStrategyTo(const RendererStrategyPtr& strategy, const CustomizationSpriteRendererPtr& record);
    void RevertStrategy(const RendererStrategyPtr& strategy);
    void UpdateAppliedCustomization(const std::vector<CustomizationSprite>& entries, RendererSetKind kind,
                                    bool observeAgain);
    void StartObserving();
    void StopObserving();
    KindStrategies* FindKind(const CustomizationTypePtr& type);
    static std::vector<CustomizationSprite> WithStrategies(const std::vector<CustomizationSprite>& entries);

    void OnCustomizationSlotAppliedCustomization(const CustomizationDataPtr& previous,
                                                 const CustomizationDataPtr& data);
    void OnCustomizationSlotPreApplyOverlay(const CustomizationOverlayDataPtr& previous,
                                            const CustomizationOverlayDataPtr& overlay);
    void OnObservedSlotPreApplyCustomization(const CustomizationDataPtr& previous, const CustomizationDataPtr& data);

    // Plain pointers, so holding them does not keep the slot or the manager alive.
    CustomizationSlot* _customizationSlot = nullptr;
    CustomizationManager* _customizationManager = nullptr;
    // Entries are stored by value, so adding one can invalidate a KindStrategies pointer taken
    // earlier.
    std::vector<KindStrategies> _customizationTypeStrategies;
    // Shared pointers on both sides keep a strategy and its renderer alive while the pair is
    // listed.
    std::vector<StrategyRecord> _strategyRenderers;
    std::vector<StrategyRecord> _strategiesAppliedToRenderers;
    std::vector<CustomizationSlot*> _observedSlots;
    std::vector<Engine::Subscription> _ownSubscriptions;
    std::vector<Engine::Subscription> _observedSubscriptions;
};

} // namespace QOVA
