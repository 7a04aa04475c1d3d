/*
 * Swaps the sprites of one slot: an apply empties the affected renderer sets, finds a record for
 * each new entry and hands it the sprite. Events before and after carry the old and new data, and
 * sprite changes of single records are passed on through ChangedRendererSprite. Authored sets and
 * temporaries are kept under the same three indices, so clearing, searching and tinting visit
 * both. Colours go straight to the records; the slot does not store them.
 */
#include "characters/CustomizationSlot.h"

#include <fmt/format.h>

#include "characters/RigLog.h"
#include "engine/GameObject.h"

namespace QOVA {

// Dropping the old subscriptions first keeps a record that stays in use from being relayed twice.
// Temporaries outlive the new sets, and since their relays were dropped too, they are subscribed
// again.
void CustomizationSlot::SetRenderers(RendererSet first, RendererSet second, RendererSet overlay) {
    _relays.clear();
    _sets = {std::move(first), std::move(second), std::move(overlay)};
    for (auto& set : _sets)
        for (auto& record : set) Relay(record);
    for (auto& set : _temporaries)
        for (auto& record : set) Relay(record);
}

void CustomizationSlot::Relay(const CustomizationSpriteRendererPtr& record) {
    if (!record) return;
    _relays.push_back(
        record->ChangedSprite.Subscribe([this](CustomizationSpriteRenderer* r) { ChangedRendererSprite.Invoke(r); }));
}

// A type mismatch only logs a warning and the data is still applied. The new data is stored before
// PreApplyCustomizationFromTo, so its handlers get the old data only from the argument, while the
// renderers still hold the old sprites.
void CustomizationSlot::ApplyCustomization(const CustomizationDataPtr& data) {
    if (!data) {
        RigError("Applied a null CustomizationData", GetGameObject());
        return;
    }
    if (data->GetCustomizationType() != _customizationType)
        RigWarning("The customization type was " + TypeName(data->GetCustomizationType()) + ", the slot expected " +
                       TypeName(_customizationType),
                   GetGameObject());
    auto old = _customizationData;
    _customizationData = data;
    PreApplyCustomizationFromTo.Invoke(old, data);
    ClearSet(RendererSetKind::First);
    ClearSet(RendererSetKind::Second);
    SetSpritesToRenderers(data->CustomizationSprites(), RendererSetKind::First);
    SetSpritesToRenderers(data->CustomizationSecondSprites(), RendererSetKind::Second);
    AppliedCustomizationFromTo.Invoke(old, _customizationData);
}

// The overlay set is emptied first, so null removes the shown overlay before the error is logged,
// and handlers of PreApplyOverlayFromTo find the set already empty. An overlay without sprites is
// valid: it is stored and announced.
void CustomizationSlot::ApplyOverlay(const CustomizationOverlayDataPtr& overlay) {
    ClearSet(RendererSetKind::Overlay);
    if (!overlay) {
        RigError("CustomizationOverlayData was null.", GetGameObject());
        return;
    }
    auto old = _customizationOverlayData;
    _customizationOverlayData = overlay;
    PreApplyOverlayFromTo.Invoke(old, overlay);
    if (!overlay->IsEmpty()) SetSpritesToRenderers(overlay->Sprites(), RendererSetKind::Overlay);
    AppliedOverlayFromTo.Invoke(old, _customizationOverlayData);
}

void CustomizationSlot::ClearSet(RendererSetKind kind) {
    auto clear = [this](const RendererSet& set) {
        for (auto& record : set) {
            record->Hide(this);
            record->SetSprite(nullptr);
        }
    };
    // Copies: a handler of the sprite change may not change the sets, but stay safe if it does.
    clear(RendererSet(Set(kind)));
    clear(RendererSet(_temporaries[static_cast<int>(kind)]));
}

// If two entries fit the same record, the later sprite replaces the earlier one, because the
// search returns the first record that accepts.
void CustomizationSlot::SetSpritesToRenderers(const std::vector<CustomizationSprite>& sprites, RendererSetKind kind) {
    for (auto& entry : sprites) {
        auto record = GetSpriteRendererForSprite(entry, kind);
        record->Show(this);
        record->SetSprite(entry.Sprite());
    }
}

CustomizationSpriteRendererPtr CustomizationSlot::GetSpriteRendererForSprite(const CustomizationSprite& entry,
                                                                             RendererSetKind kind) {
    for (auto& record : Set(kind))
        if (record && record->Accepts(entry)) return record;
    auto& temporaries = _temporaries[static_cast<int>(kind)];
    for (auto& record : temporaries)
        if (record->Accepts(entry)) return record;

    RigWarning("Renderer for the sprite " + (entry.Sprite() ? entry.Sprite()->Name() : std::string("None")) +
                   " not found, make sure the slot has one assigned. A temporary sprite renderer will be added, but it "
                   "might now be configured correctly." +
                   fmt::format("Values was SpriteType: {0}, Index: {1}, Sorting: {2}",
                               SpriteTypeName(entry.GetSpriteType()), entry.SpriteIndex(),
                               SpriteSortingName(entry.Sorting())),
               GetGameObject());
    // Kept per set and entry kind, so misses do not pile up renderers and the next clear of the
    // set takes an old sprite away.
    auto* go = Engine::GameObject::Create("", &GetTransform());
    go->GetTransform().SetLocalPosition({0, 0, 0});
    auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
    // The temporary takes its place from the last record of the first set, whichever set it is
    // made for: if that record has order 12, the temporary gets 13 on the same sorting layer. With
    // no such record the order is 0.
    const auto& first = Set(RendererSetKind::First);
    int order = first.empty() || !first.back() ? 0 : first.back()->SpriteRendererSortingOrder() + 1;
    if (!first.empty() && first.back() && first.back()->SpriteRenderer())
        renderer->SetSortingLayerName(first.back()->SpriteRenderer()->SortingLayerName());
    renderer->SetSortingOrder(order);
    // Built from the entry's own type, index and sorting, so that a later entry of the same kind
    // finds it among the temporaries.
    auto record = std::make_shared<CustomizationSpriteRenderer>(renderer, entry.GetSpriteType(), entry.SpriteIndex(),
                                                                entry.Sorting());
    temporaries.push_back(record);
    Relay(record);
    return record;
}

bool CustomizationSlot::BelongsTo(const CustomizationSpriteRenderer* record, RendererSetKind kind) const {
    for (auto& r : Set(kind))
        if (r.get() == record) return true;
    for (auto& r : _temporaries[static_cast<int>(kind)])
        if (r.get() == record) return true;
    return false;
}

// Default, Overlay and Masked records take the slot's colours; Skin and Untinted ones keep the
// colour they have.
bool CustomizationSlot::IsSpriteRendererTintable(const CustomizationSpriteRenderer& record) {
    return record.GetSpriteType() != SpriteType::Skin && record.GetSpriteType() != SpriteType::Untinted;
}

void CustomizationSlot::SetColorToRenderers(const RendererSet& set, Platform::Color color) {
    for (auto& record : set)
        if (record && IsSpriteRendererTintable(*record)) record->SetColor(color);
}

// With SwitchFirstAndSecondColors set, this colour goes to the second set and that of
// ApplyColorToSecondCustomization to the first, so for the same data the two calls paint different
// sets. Without data the colour is dropped, not kept for later.
void CustomizationSlot::ApplyColorToCustomization(Platform::Color color) {
    if (!HasData()) return;
    auto kind = _customizationData->SwitchFirstAndSecondColors() ? RendererSetKind::Second : RendererSetKind::First;
    SetColorToRenderers(Set(kind), color);
    SetColorToRenderers(_temporaries[static_cast<int>(kind)], color);
}

void CustomizationSlot::ApplyColorToSecondCustomization(Platform::Color color) {
    if (!HasData()) return;
    auto kind = _customizationData->SwitchFirstAndSecondColors() ? RendererSetKind::First : RendererSetKind::Second;
    SetColorToRenderers(Set(kind), color);
    SetColorToRenderers(_temporaries[static_cast<int>(kind)], color);
}

void CustomizationSlot::ApplyColorToOverlay(Platform::Color color) {
    SetColorToRenderers(Set(RendererSetKind::Overlay), color);
    SetColorToRenderers(_temporaries[static_cast<int>(RendererSetKind::Overlay)], color);
}

// Empties the renderers only: the stored data and overlay stay, so HasData can still be true, and
// no apply event is raised.
void CustomizationSlot::ClearAllSprites() {
    ClearSet(RendererSetKind::First);
    ClearSet(RendererSetKind::Second);
    ClearSet(RendererSetKind::Overlay);
}

// Temporaries are left out; TemporaryRenderers gives those.
RendererSet CustomizationSlot::GetAllSpriteRenderers() const {
    RendererSet all;
    for (auto& set : _sets) all.insert(all.end(), set.begin(), set.end());
    return all;
}

} // namespace QOVA
