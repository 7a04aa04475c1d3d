/*
 * Serves title looks per tier from a map that is built out of the style list on the first lookup.
 * GetGradient and GetMaterial both go through GetStyle, so they share its fallback and its log
 * messages. A pointer from GetStyle points into that map and holds only until OnEnable runs again.
 */
#include "ui/ReputationStyleSheet.h"

#include <string>

#include "platform/EnumInfo.h"
#include "platform/Log.h"

namespace QOVA {

void ReputationStyleSheet::OnEnable() {
    _styleLookup.clear();
    // emplace leaves an existing key alone, so a later duplicate of a tier is ignored.
    for (const ReputationStyle& style : _styles) _styleLookup.emplace(style.ReputationTier, style);
    _built = true;
}

const ReputationStyle* ReputationStyleSheet::GetStyle(Model::Reputation reputation) {
    // Lets a sheet that was just constructed, such as the one from Default, work without a prior
    // OnEnable call.
    if (!_built) OnEnable();
    auto it = _styleLookup.find(reputation);
    if (it != _styleLookup.end()) return &it->second;
    std::string name = Platform::EnumInfo<Model::Reputation>::ToString(reputation);
    auto poor = _styleLookup.find(Model::Reputation::Poor);
    if (poor != _styleLookup.end()) {
        Platform::Log::Warning("[ReputationStyleSheet] No style found for " + name + ". Falling back to Poor.");
        return &poor->second;
    }
    Platform::Log::Error("[ReputationStyleSheet] No style defined for " + name + " and 'Poor' fallback is missing!");
    return nullptr;
}

VertexGradient ReputationStyleSheet::GetGradient(Model::Reputation reputation) {
    const ReputationStyle* style = GetStyle(reputation);
    // Without any style the title gets a gradient of four white corners.
    return style ? style->VertexGradient : VertexGradient{};
}

std::optional<FontMaterial> ReputationStyleSheet::GetMaterial(Model::Reputation reputation) {
    const ReputationStyle* style = GetStyle(reputation);
    // An empty result can mean either that no style was found or that the style found has no
    // material.
    return style ? style->FontMaterial : std::nullopt;
}

ReputationStyleSheet ReputationStyleSheet::Default() {
    using R = Model::Reputation;
    // The gradient runs vertically: both upper corners take one colour and both lower corners the
    // other.
    auto style = [](R tier, Platform::Color top, Platform::Color bottom, Platform::Color outline) {
        return ReputationStyle{tier, VertexGradient{top, top, bottom, bottom}, FontMaterial{outline, 2}};
    };
    return ReputationStyleSheet({
        style(R::Poor, {0.85f, 0.85f, 0.9f, 1}, {0.6f, 0.6f, 0.68f, 1}, {0.2f, 0.2f, 0.25f, 1}),
        style(R::Average, {0.75f, 0.9f, 1, 1}, {0.45f, 0.7f, 0.95f, 1}, {0.1f, 0.2f, 0.4f, 1}),
        style(R::Good, {0.75f, 1, 0.75f, 1}, {0.35f, 0.8f, 0.4f, 1}, {0.08f, 0.3f, 0.1f, 1}),
        style(R::Great, {1, 0.85f, 0.95f, 1}, {0.95f, 0.45f, 0.7f, 1}, {0.4f, 0.08f, 0.25f, 1}),
        style(R::Fabulous, {1, 0.97f, 0.7f, 1}, {1, 0.75f, 0.2f, 1}, {0.45f, 0.25f, 0.02f, 1}),
    });
}

} // namespace QOVA
