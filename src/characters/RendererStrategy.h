#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "characters/CustomizationData.h"
#include "characters/CustomizationSpriteRenderer.h"

namespace QOVA {

enum class AppliedComparision : std::int32_t { Is = 0, IsNot = 1 };

// A rule on one sprite entry of a data asset, applied while another slot shows (or does not
// show) one of the listed data. Each entry owns its own strategy; that object is its identity.
class RendererStrategy {
public:
    RendererStrategy() = default;
    RendererStrategy(std::vector<CustomizationDataPtr> datas, AppliedComparision comparison)
        : _appliedComparision(comparison), _customizationDatas(std::move(datas)) {}
    virtual ~RendererStrategy() = default;

    virtual void ApplyStrategy(CustomizationSpriteRenderer& record) = 0;
    virtual void RevertStrategy(CustomizationSpriteRenderer& record) = 0;
    virtual void Reset(CustomizationSpriteRenderer& record) = 0;

    // The distinct kinds of the listed data, in order of first appearance.
    std::vector<CustomizationTypePtr> GetCustomizationTypes() const;
    bool CanBeAppliedWith(const CustomizationDataPtr& data) const;

    const std::vector<CustomizationDataPtr>& CustomizationDatas() const { return _customizationDatas; }
    AppliedComparision Comparision() const { return _appliedComparision; }
    bool IsApplied = false;

private:
    AppliedComparision _appliedComparision = AppliedComparision::Is;
    std::vector<CustomizationDataPtr> _customizationDatas;
};

// Hides its record while applied.
class HideSpriteStrategy : public RendererStrategy {
public:
    using RendererStrategy::RendererStrategy;
    void ApplyStrategy(CustomizationSpriteRenderer& record) override;
    void RevertStrategy(CustomizationSpriteRenderer& record) override;
    void Reset(CustomizationSpriteRenderer& record) override { RevertStrategy(record); }
};

// Shows its own sprite instead while applied.
class ReplaceSpriteStrategy : public RendererStrategy {
public:
    ReplaceSpriteStrategy() = default;
    explicit ReplaceSpriteStrategy(Engine::SpritePtr sprite) : _sprite(std::move(sprite)) {}
    ReplaceSpriteStrategy(std::vector<CustomizationDataPtr> datas, AppliedComparision comparison,
                          Engine::SpritePtr sprite)
        : RendererStrategy(std::move(datas), comparison), _sprite(std::move(sprite)) {}
    void ApplyStrategy(CustomizationSpriteRenderer& record) override;
    void RevertStrategy(CustomizationSpriteRenderer& record) override;
    void Reset(CustomizationSpriteRenderer&) override {}

private:
    Engine::SpritePtr _sprite;
    Engine::SpritePtr _replacedSprite;
};

// Shows its own sprite while the record's renderer is mirrored.
class InvertScaleSpriteStrategy : public RendererStrategy {
public:
    InvertScaleSpriteStrategy() = default;
    InvertScaleSpriteStrategy(std::vector<CustomizationDataPtr> datas, AppliedComparision comparison,
                              Engine::SpritePtr sprite)
        : RendererStrategy(std::move(datas), comparison), _sprite(std::move(sprite)) {}
    void ApplyStrategy(CustomizationSpriteRenderer& record) override;
    void RevertStrategy(CustomizationSpriteRenderer& record) override;
    // Runs right after the slot placed new sprites: putting the recorded sprite back would show a
    // sprite of the previous data, so only the applied flag is cleared.
    void Reset(CustomizationSpriteRenderer& record) override;

private:
    Engine::SpritePtr _sprite;
    Engine::SpritePtr _replacedSprite;
};

} // namespace QOVA
