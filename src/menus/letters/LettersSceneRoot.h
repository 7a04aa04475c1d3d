#pragma once
#include <memory>
#include <vector>

#include "engine/ObjectRef.h"
#include "engine/ObjectTemplate.h"
#include "platform/Event.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class GameObject;
namespace UI {
class CanvasGroup;
}
} // namespace Engine

namespace Engine {
class Scene;
}

namespace QOVA::Model {
class LetterInformationBase;
}

namespace QOVA {

class UIButton;
class UIDeleteLetterScreen;
class UILetter;
class UILetterButton;

// The mailbox of the main menu: the newest letters that have arrived, unread ones marked, three
// tabs to filter by kind, a letter opened in the letter view, and read letters deleted after a
// question.
class LettersSceneRoot : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "Letters";

    struct Parts {
        int maxLettersToShow = 30;
        Engine::GameObject* mailbox = nullptr;
        UILetter* uiLetter = nullptr;
        Engine::ObjectTemplate entryTemplate;
        Engine::GameObject* letterButtonContainer = nullptr;
        Engine::UI::CanvasGroup* letterButtonContainerCanvasGroup = nullptr;
        UIButton* closeButton = nullptr;
        Engine::GameObject* selectLetterScreen = nullptr;
        Engine::GameObject* noLettersText = nullptr;
        UIDeleteLetterScreen* deleteLetterScreen = nullptr;
        UIButton* showAllLettersButton = nullptr;
        UIButton* showCouplesLettersButton = nullptr;
        UIButton* showOnlineLettersButton = nullptr;
        Engine::GameObject* tabs = nullptr;
    };
    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }

    // The distance from one entry to the next in the list.
    void SetEntryLayout(float step) { _entryStep = step; }

    bool IsLoaded() override { return true; }
    void SceneLoaded(int flow) override;

    void Setup();
    void FilterNone();
    void FilterCouple();
    void FilterOnline();
    void ShowLetter(UILetterButton* entry);
    void HideLetter();
    void OnCloseClicked();
    void ShowDeleteLetterScreen(UILetterButton* entry);
    void DeleteLetter(UILetterButton* entry);
    // A developer's sample: five random couple letters listed but not added to the game.
    void GenerateDummyLetters();

    // The listed entries in list order, live ones only.
    std::vector<UILetterButton*> Entries() const;
    UIButton* CurrentTab() const { return _currentTabButton.Get(); }
    bool NoLettersTextShown() const;

    Platform::Event<> OnClosed;

    static void BuildScene(Engine::Scene& scene);
    static void RegisterScene();

protected:
    void LateUpdate() override;

private:
    void LayoutEntries();
    void UpdateTabButtons(UIButton* button);
    void LoadLetters();
    UILetterButton* AddEntry(std::shared_ptr<Model::LetterInformationBase> letter);
    void Filter(UIButton* tab, bool (*keep)(const Model::LetterInformationBase&));
    void UpdateNoLettersText();
    void FocusFirstEntryOrTab();
    void SetInterfaceForList(bool on);

    Parts _parts;
    std::vector<Engine::ObjectRef<UILetterButton>> _letters;
    Engine::ObjectRef<UIButton> _currentTabButton;
    Engine::ObjectRef<UILetterButton> _openEntry;
    std::vector<Platform::Subscription> _entrySubscriptions;
    std::vector<Platform::Subscription> _deleteSubscriptions;
    Engine::ObjectRef<UILetterButton> _pendingDelete;
    int _deleteQuestion = 0;
    float _entryStep = 126;
    Engine::ObjectRef<Engine::GameObject> _lastSelected;
};

} // namespace QOVA
