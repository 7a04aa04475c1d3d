#include "menus/credits/CreditsLayout.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "menus/credits/CreditsGenerator.h"
#include "menus/credits/CreditsTable.h"
#include "menus/credits/SimpleCreditGenerator.h"

namespace QOVA::CreditsLayout {

namespace {
const Platform::Color Gold{1, 0.85f, 0.4f, 1};
const Platform::Color Rose{1, 0.72f, 0.82f, 1};
const Platform::Color Cream{0.98f, 0.95f, 0.9f, 1};
// The pause menu's copy is seen a little closer than the town: a notice line still fits the panel
// and one text size fits every line's room.
constexpr float CameraSize = 4.5f;
constexpr float StripFontSize = 24;
} // namespace

CreditsGenerator Generator(Engine::GameObject* container, float startX) {
    CreditsGenerator generator;
    generator._container = container;
    generator._sectionStyle = {4.2f, std::pair{Gold, Platform::Color{1, 0.7f, 0.3f, 1}}, Gold, true};
    generator._subsectionStyle = {2.4f, {}, Rose, false, true};
    generator._nameStyle = {3.0f, {}, Platform::Color::White(), true};
    generator._noticeStyle = {2.1f, {}, Cream};
    // The longest notice line is a little over ten units wide.
    generator._columnSpacing = 10.8f;
    generator._entrySpacing = 0.12f;
    generator._spacingAfterSection = 0.2f;
    generator._spacingAfterSubsection = 0.04f;
    generator._maxNamesPerColumn = 5;
    generator._startingXPosition = startX;
    generator._startingYPosition = TopY;
    generator._lowestYPosition = LowestY;
    generator._outlineWidth = 2;
    generator._outlineColor = {0.2f, 0.1f, 0.22f, 1};
    generator._sortingOrder = 75;
    return generator;
}

float Build(Engine::GameObject* container, float startX, std::vector<CreditsRow> rows) {
    CreditsGenerator generator = Generator(container, startX);
    generator.Generate(std::move(rows));
    return generator.RightEdge();
}

void FillStrip(Engine::UI::RectTransform& strip) {
    // Laid out in world space away from every scene's view, copied, then gone.
    Engine::GameObject* source = Engine::GameObject::Create("Credits");
    source->SetActive(false);
    Build(source, -5.5f, CreditsTable::Load());
    Engine::GameObject* eye = Engine::GameObject::Create("CreditsCamera");
    eye->SetActive(false);
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->orthographicSize = CameraSize;
    eye->GetTransform().SetPosition({0, (TopY + LowestY) / 2, -10});
    SimpleCreditGenerator copy;
    copy._sourceTransform = &source->GetTransform();
    copy._targetRoot = &strip;
    copy._fontSize = StripFontSize;
    copy._referenceCamera = camera;
    copy.Generate();
    Engine::DestroyImmediate(source);
    Engine::DestroyImmediate(eye);
}

} // namespace QOVA::CreditsLayout
