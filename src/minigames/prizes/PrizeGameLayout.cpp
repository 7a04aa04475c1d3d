/*
 * Builds the verdict label of the prize games as two overlapping panels, one for a wrong and one
 * for a correct answer, and hands their rectangles to a UIResultLabel on the common root.
 */
#include "minigames/prizes/PrizeGameLayout.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameUi.h"
#include "ui/UIResultLabel.h"
#include "model/text/GameText.h"

namespace QOVA {

UIResultLabel* PrizeGameLayout::ResultLabel(Engine::GameObject* parent, Platform::Vector2 position) {
    namespace L = MiniGameUi;
    Engine::GameObject* root = L::Rect(parent, "ResultLabel", position, {900, 240})->GetGameObject();
    auto* result = root->AddComponent<UIResultLabel>();
    auto verdict = [&](const std::string& name, const std::string& caption, Platform::Color fill) {
        Engine::UI::Image* panel = L::Panel(root, name, {0, 0}, {900, 240}, fill);
        // The panel is purely visual, so clicks go through to whatever lies beneath it.
        panel->raycastTarget = false;
        Engine::GameObject* object = panel->GetGameObject();
        // The message label comes first: the result label writes its text into the first one.
        L::Text(object, name + "Message", {0, -60}, {880, 100}, 44, {1, 1, 1, 1});
        auto* title = L::Text(object, name + "Title", {0, 50}, {880, 100}, 84, {1, 1, 1, 1});
        title->bold = true;
        title->outlineWidth = 3;
        title->SetText(caption);
        // Each panel is hidden separately from the root, so showing a verdict takes both the root
        // and one panel.
        object->SetActive(false);
        return panel->Rectangle();
    };
    auto* wrong = verdict("Wrong", Model::GameText::GetString("#minigameResultWrong"), {0.75f, 0.15f, 0.2f, 0.92f});
    auto* correct = verdict("Correct", Model::GameText::GetString("#minigameResultCorrect"), {0.15f, 0.6f, 0.25f, 0.92f});
    // The order is wrong, then correct; both have the same type, so a swap would compile and show
    // the opposite verdict.
    result->SetRectangles(wrong, correct);
    root->SetActive(false);
    return result;
}

} // namespace QOVA
