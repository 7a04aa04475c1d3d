#pragma once

namespace Engine {
class Scene;
}

namespace QOVA::DateAnalysis {

// Builds the analysis screen's scene under the name the date's scene set loads.
void BuildPostDateAnalysisScene(Engine::Scene& scene, const char* name);

} // namespace QOVA::DateAnalysis
