#pragma once
#include <map>
#include <optional>
#include <vector>

#include "ui/ReputationStyle.h"

namespace QOVA {

// The looks of the reputation tiers' titles; an unknown tier falls back to Poor.
class ReputationStyleSheet {
public:
    explicit ReputationStyleSheet(std::vector<ReputationStyle> styles = {}) : _styles(std::move(styles)) {}

    // Rebuilds the lookup from the list; the first style of each tier wins.
    void OnEnable();
    const ReputationStyle* GetStyle(Model::Reputation reputation);
    VertexGradient GetGradient(Model::Reputation reputation);
    std::optional<FontMaterial> GetMaterial(Model::Reputation reputation);

    // The agency's own tier looks, warm to gold.
    static ReputationStyleSheet Default();

private:
    std::vector<ReputationStyle> _styles;
    std::map<Model::Reputation, ReputationStyle> _styleLookup;
    bool _built = false;
};

} // namespace QOVA
