#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "WidgetFixture.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/BelvyFace.h"
#include "ui/BelvyGlitzyBubble.h"
#include "ui/BelvyMessageMultilineTitle.h"
#include "ui/UIFader.h"
#include "ui/UIWidgetTemplates.h"

namespace QOVATest {

using QOVA::BelvyFaceType;

// Every widget of the hostess and the fades on one screen, written under the build folder for a
// person to look at.
class WidgetGalleryTest : public WidgetFixture {
protected:
    int ScreenWidth() const override { return 1280; }

    static std::string ShotPath(const std::string& name) {
        std::filesystem::path dir = std::filesystem::path(QOVA_TEST_TMP) / "screenshots";
        std::filesystem::create_directories(dir);
        return (dir / name).string();
    }
    Engine::UI::RectTransform* Place(Engine::GameObject* go, Platform::Vector2 anchor, Platform::Vector2 position) {
        auto* rect = go->GetComponent<Engine::UI::RectTransform>();
        rect->SetAnchors(anchor, anchor);
        rect->SetAnchoredPosition(position);
        return rect;
    }
    void Backdrop() {
        auto* bg = NewObject("Backdrop")->AddComponent<Engine::UI::Image>();
        bg->GetComponent<Engine::UI::RectTransform>()->Stretch();
        bg->SetColor({0.42f, 0.56f, 0.66f, 1});
    }
};

TEST_F(WidgetGalleryTest, HostessFacesTitlesAndFader) {
    Backdrop();
    // Every face, two drawings each, captioned.
    const char* names[] = {"Neutral", "Positive", "SuperPositive", "Negative", "SuperNegative", "Ridiculous"};
    for (int e = 0; e < QOVA::BelvyFace::ExpressionCount; ++e)
        for (int v = 0; v < 2; ++v) {
            Engine::GameObject* go = NewObject(std::string("Face") + names[e]);
            auto* rect = Place(go, {0, 0}, {110.0f + e * 300 + v * 130, 150});
            rect->SetSizeDelta({120, 120});
            auto* image = go->AddComponent<Engine::UI::Image>();
            auto* face = go->AddComponent<QOVA::BelvyFace>();
            face->SetFaceImage(image);
            face->UseDefaultSprites();
            face->ChangeFace(static_cast<BelvyFaceType>(e));
            if (v == 1) face->ChangeFace(static_cast<BelvyFaceType>(e));
        }
    for (int e = 0; e < QOVA::BelvyFace::ExpressionCount; ++e) {
        Engine::GameObject* go = NewObject("Caption");
        Place(go, {0, 0}, {175.0f + e * 300, 55})->SetSizeDelta({290, 50});
        auto* label = go->AddComponent<Engine::UI::Label>();
        label->SetText(names[e]);
        label->fontSize = 30;
        label->alignment = Engine::TextAlignment::Center;
    }

    auto* title = QOVA::UIWidgetTemplates::BuildBelvyMessageTitle(*NewInactive("Title"));
    title->Show(QOVA::BelvyMessageTitleType::Positive, "Perfect match!");
    auto* negative = QOVA::UIWidgetTemplates::BuildBelvyMessageTitle(*NewInactive("NegativeTitle"));
    Place(negative->GetGameObject(), {0.25f, 1}, {0, -330});
    negative->Show(QOVA::BelvyMessageTitleType::Negative, "Time's up");
    auto* multi = QOVA::UIWidgetTemplates::BuildBelvyMessageMultilineTitle(*NewInactive("MultiTitle"));
    Place(multi->GetGameObject(), {0.72f, 1}, {0, -330});
    multi->Show("Round 2", "Find the pairs");

    auto* faderHost = NewObject("FaderHost");
    auto* hostRect = Place(faderHost, {0.5f, 0.5f}, {0, -80});
    hostRect->SetSizeDelta({560, 240});
    auto* fader = QOVA::UIWidgetTemplates::BuildFader(*NewObject("Fader", faderHost));
    fader->FadeIn({}, 0.2f, "Later that evening...");
    RunSeconds(0.6);

    EXPECT_TRUE(title->GlitzyBubble()->IsChasing());
    EXPECT_GE(title->GlitzyBubble()->LightsInUse().size(), 12u);
    EXPECT_TRUE(fader->Label()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Engine::Screenshot::CaptureToPng(ShotPath("ui_gallery_hostess.png")));
}

} // namespace QOVATest
