#pragma once
#include <optional>

#include "model/progression/Reputation.h"
#include "platform/Math.h"

namespace QOVA {

// The four corners of a text colour gradient.
struct VertexGradient {
    Platform::Color topLeft{1, 1, 1, 1}, topRight{1, 1, 1, 1}, bottomLeft{1, 1, 1, 1}, bottomRight{1, 1, 1, 1};
};

// How a tier title's letters are finished: the outline our labels draw.
struct FontMaterial {
    Platform::Color outlineColor = Platform::Color::Black();
    int outlineWidth = 0;
};

// A reputation tier's title look.
struct ReputationStyle {
    Model::Reputation ReputationTier = Model::Reputation::Poor;
    QOVA::VertexGradient VertexGradient;
    std::optional<QOVA::FontMaterial> FontMaterial;
};

} // namespace QOVA
