#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "ui/UIChoiceBubble.h"

namespace Engine::UI {
class Button;
}

namespace QOVA::Tools {

// Shows the choice bubble in each configuration the game uses: interest lists, disabled options,
// horoscopes, personality mismatches, the taxi home's choice and the lie after an opinion.
class UITestingScene : public Engine::Component {
public:
    static constexpr const char* SceneName = "UITestingScene";
    static void Register();

    void Setup(UIChoiceBubble* choiceBubble, std::vector<Engine::UI::Button*> buttons);
    // The bubble starts hidden.
    void OnLoaded();

    void ShowListOfInterests(bool client);
    void ShowDisabledOptions();
    void ShowHoroscopeChoiceBubble();
    void ShowPersonalityMismatchChoiceBubble();
    void ShowPostDateChoiceBubble();
    void ShowOpinionChoiceBubble(int score);
    void SetupAndShowOpinionChoiceBubble(int score) { ShowOpinionChoiceBubble(score); }

    // The configurations the operations show.
    static UIChoiceBubble::Config ListOfInterests(bool client);
    static UIChoiceBubble::Config DisabledOptions();
    static UIChoiceBubble::Config HoroscopeChoices();
    static UIChoiceBubble::Config PersonalityMismatchChoices();
    static UIChoiceBubble::Config PostDateChoices();
    static UIChoiceBubble::Config OpinionChoices(int score);
    // "Unknown" and no icon for a score outside -2..2.
    static std::string GetButtonTextForOpinionScore(int score);
    static std::string GetIconForOpinionScore(int score);

    UIChoiceBubble* ChoiceBubble() const { return _choiceBubble.Get(); }
    const std::vector<Engine::UI::Button*>& Buttons() const { return _buttons; }

protected:
    void Start() override;

private:
    void Show(const UIChoiceBubble::Config& config);

    Engine::ObjectRef<UIChoiceBubble> _choiceBubble;
    std::vector<Engine::UI::Button*> _buttons;
};

} // namespace QOVA::Tools
