/*
 * Applies and undoes the render strategies attached to a slot's sprites as the slots they depend
 * on change. When the own slot has applied new data, the strategies are collected again and judged
 * against the other slots' present data, and those slots are then observed. A later change there
 * first reverts what the previous data called for and then applies what the new data calls for.
 * The applied list keeps the order of application, and undoing runs through it backwards.
 */
#include "characters/CustomizationSlotRenderStrategyController.h"

#include <algorithm>

#include "characters/RigLog.h"

namespace QOVA {

// When the component is already enabled, OnEnable will not run for the new slot, so its
// subscriptions are made here after the old ones are dropped.
void CustomizationSlotRenderStrategyController::Setup(CustomizationSlot* slot, CustomizationManager* manager) {
    _customizationSlot = slot;
    _customizationManager = manager;
    if (IsActiveAndEnabled()) {
        _ownSubscriptions.clear();
        Subscribe();
    }
}

void CustomizationSlotRenderStrategyController::Subscribe() {
    if (!_customizationSlot) return;
    _ownSubscriptions.push_back(_customizationSlot->AppliedCustomizationFromTo.Subscribe(
        [this](const CustomizationDataPtr& previous, const CustomizationDataPtr& data) {
            OnCustomizationSlotAppliedCustomization(previous, data);
        }));
    _ownSubscriptions.push_back(_customizationSlot->PreApplyOverlayFromTo.Subscribe(
        [this](const CustomizationOverlayDataPtr& previous, const CustomizationOverlayDataPtr& overlay) {
            OnCustomizationSlotPreApplyOverlay(previous, overlay);
        }));
}

// The kinds collected earlier survive a disable, so observing can resume from them.
void CustomizationSlotRenderStrategyController::OnEnable() {
    Subscribe();
    StartObserving();
}

void CustomizationSlotRenderStrategyController::OnDisable() {
    _ownSubscriptions.clear();
    StopObserving();
}

bool CustomizationSlotRenderStrategyController::IsApplied(const RendererStrategy* strategy) const {
    return std::any_of(_strategiesAppliedToRenderers.begin(), _strategiesAppliedToRenderers.end(),
                       [&](const StrategyRecord& e) { return e.first.get() == strategy; });
}

// A strategy can be in the applied list just once; a second call logs and changes nothing, so
// callers must revert before they apply again.
void CustomizationSlotRenderStrategyController::ApplyStrategyTo(const RendererStrategyPtr& strategy,
                                                                const CustomizationSpriteRendererPtr& record) {
    if (IsApplied(strategy.get())) {
        RigWarning("Unexpected call: Render Strategy already applied, will not apply a new one.", GetGameObject());
        return;
    }
    strategy->ApplyStrategy(*record);
    _strategiesAppliedToRenderers.emplace_back(strategy, record);
}

// The entry is erased before the strategy undoes its work, so the passed reference must not point
// into the applied list. Callers therefore loop over a copy and pass the pointer from there.
void CustomizationSlotRenderStrategyController::RevertStrategy(const RendererStrategyPtr& strategy) {
    auto it = std::find_if(_strategiesAppliedToRenderers.begin(), _strategiesAppliedToRenderers.end(),
                           [&](const StrategyRecord& e) { return e.first == strategy; });
    if (it == _strategiesAppliedToRenderers.end()) {
        RigWarning("Unexpected call: Render Strategy was not applied, nothing to revert.", GetGameObject());
        return;
    }
    auto record = it->second;
    _strategiesAppliedToRenderers.erase(it);
    strategy->RevertStrategy(*record);
}

CustomizationSlotRenderStrategyController::KindStrategies*
CustomizationSlotRenderStrategyController::FindKind(const CustomizationTypePtr& type) {
    for (auto& kind : _customizationTypeStrategies)
        if (kind.type == type) return &kind;
    return nullptr;
}

// UpdateAppliedCustomization dereferences the strategy of each entry it gets, so its input has to
// pass through here first.
std::vector<CustomizationSprite>
CustomizationSlotRenderStrategyController::WithStrategies(const std::vector<CustomizationSprite>& entries) {
    std::vector<CustomizationSprite> out;
    for (auto& entry : entries)
        if (entry.HasRenderStrategy()) out.push_back(entry);
    return out;
}

// Works in two steps: it notes each strategy with its record and the kinds it depends on, then
// judges the strategies of those kinds against the present data of their slots. A kind whose slot
// is not found is skipped.
void CustomizationSlotRenderStrategyController::UpdateAppliedCustomization(
    const std::vector<CustomizationSprite>& entries, RendererSetKind kind, bool observeAgain) {
    std::vector<CustomizationTypePtr> noted;
    for (auto& entry : entries) {
        auto& strategy = entry.SpriteRendererStrategy();
        // This is the lookup the slot itself uses to place sprites, so strategy and sprite meet on
        // one record. For an overlay it runs before the placing, and a temporary made here is then
        // reused by the slot.
        auto record = _customizationSlot->GetSpriteRendererForSprite(entry, kind);
        bool known = std::any_of(_strategyRenderers.begin(), _strategyRenderers.end(),
                                 [&](const StrategyRecord& e) { return e.first == strategy; });
        if (!known) _strategyRenderers.emplace_back(strategy, record);
        for (auto& type : strategy->GetCustomizationTypes()) {
            auto* list = FindKind(type);
            if (!list) {
                _customizationTypeStrategies.push_back({type, {}});
                // Taken after the insertion, because growing the list may move its elements.
                list = &_customizationTypeStrategies.back();
            }
            if (std::find(list->strategies.begin(), list->strategies.end(), strategy) == list->strategies.end())
                list->strategies.push_back(strategy);
            if (std::find(noted.begin(), noted.end(), type) == noted.end()) noted.push_back(type);
        }
    }
    for (auto& type : noted) {
        CustomizationSlot* other = nullptr;
        if (!_customizationManager || !_customizationManager->TryFindSlotOfCustomizationType(type, other)) continue;
        auto strategies = FindKind(type)->strategies;
        for (auto& strategy : strategies) {
            auto it = std::find_if(_strategyRenderers.begin(), _strategyRenderers.end(),
                                   [&](const StrategyRecord& e) { return e.first == strategy; });
            if (it == _strategyRenderers.end()) continue;
            auto record = it->second;
            // The kind's list may also hold strategies from an earlier pass. If a first and a
            // second sprite both depend on the hat slot, the second pass meets the first sprite's
            // strategy again, and the set check keeps it from being applied twice.
            if (_customizationSlot->BelongsTo(record.get(), kind) &&
                strategy->CanBeAppliedWith(other->GetCustomizationData()))
                ApplyStrategyTo(strategy, record);
        }
    }
    // Restarting drops the former subscriptions, so a change is not handled twice. The pass for
    // the first set leaves this out because the pass for the second follows at once.
    if (observeAgain) {
        StopObserving();
        StartObserving();
    }
}

void CustomizationSlotRenderStrategyController::StartObserving() {
    if (!_customizationManager) return;
    for (auto& kind : _customizationTypeStrategies) {
        CustomizationSlot* other = nullptr;
        if (!_customizationManager->TryFindSlotOfCustomizationType(kind.type, other)) continue;
        _observedSlots.push_back(other);
        // Listening to the event before the change lets the strategies switch before the other
        // slot replaces its sprites.
        _observedSubscriptions.push_back(other->PreApplyCustomizationFromTo.Subscribe(
            [this](const CustomizationDataPtr& previous, const CustomizationDataPtr& data) {
                OnObservedSlotPreApplyCustomization(previous, data);
            }));
    }
}

void CustomizationSlotRenderStrategyController::StopObserving() {
    _observedSubscriptions.clear();
    _observedSlots.clear();
}

void CustomizationSlotRenderStrategyController::OnCustomizationSlotAppliedCustomization(
    const CustomizationDataPtr&, const CustomizationDataPtr& data) {
    // These strategies belong to the previous data, and the slot has already placed the new
    // sprites. The last applied is reset first, so strategies stacked on one record come off in
    // reverse.
    for (auto it = _strategiesAppliedToRenderers.rbegin(); it != _strategiesAppliedToRenderers.rend(); ++it)
        it->first->Reset(*it->second);
    _strategiesAppliedToRenderers.clear();
    auto first = WithStrategies(data ? data->CustomizationSprites() : std::vector<CustomizationSprite>{});
    auto second = WithStrategies(data ? data->CustomizationSecondSprites() : std::vector<CustomizationSprite>{});
    StopObserving();
    _customizationTypeStrategies.clear();
    _strategyRenderers.clear();
    UpdateAppliedCustomization(first, RendererSetKind::First, false);
    UpdateAppliedCustomization(second, RendererSetKind::Second, true);
}

void CustomizationSlotRenderStrategyController::OnCustomizationSlotPreApplyOverlay(
    const CustomizationOverlayDataPtr&, const CustomizationOverlayDataPtr& overlay) {
    // Only strategies on overlay records are reverted; those of the first and second sets stay
    // applied.
    auto applied = _strategiesAppliedToRenderers;
    for (auto it = applied.rbegin(); it != applied.rend(); ++it)
        if (_customizationSlot->BelongsTo(it->second.get(), RendererSetKind::Overlay)) RevertStrategy(it->first);
    UpdateAppliedCustomization(WithStrategies(overlay ? overlay->Sprites() : std::vector<CustomizationSprite>{}),
                               RendererSetKind::Overlay, true);
}

void CustomizationSlotRenderStrategyController::OnObservedSlotPreApplyCustomization(
    const CustomizationDataPtr& previous, const CustomizationDataPtr& data) {
    // Reverting comes before applying. If a rule accepts hats A and B and the hat changes from A
    // to B, the strategy is reverted for A and then applied for B; in the other order
    // ApplyStrategyTo would refuse it as already applied.
    if (previous && FindKind(previous->GetCustomizationType())) {
        auto applied = _strategiesAppliedToRenderers;
        for (auto it = applied.rbegin(); it != applied.rend(); ++it)
            if (it->first->CanBeAppliedWith(previous)) RevertStrategy(it->first);
    } else if (!previous && data) {
        // The slot had no data yet: an "is not" rule of this kind was applied for that, and must
        // let go before the first data is judged.
        auto* kind = FindKind(data->GetCustomizationType());
        auto applied = _strategiesAppliedToRenderers;
        for (auto it = applied.rbegin(); it != applied.rend(); ++it)
            if (kind &&
                std::find(kind->strategies.begin(), kind->strategies.end(), it->first) != kind->strategies.end() &&
                it->first->CanBeAppliedWith(nullptr))
                RevertStrategy(it->first);
    }
    if (data && FindKind(data->GetCustomizationType())) {
        auto known = _strategyRenderers;
        for (auto& [strategy, record] : known)
            if (strategy->CanBeAppliedWith(data)) ApplyStrategyTo(strategy, record);
    }
}

} // namespace QOVA
