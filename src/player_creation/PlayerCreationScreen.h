#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/UIButton.h"

namespace QOVA::Model {
class Character;
}

namespace QOVA {

class BelvyMessageSpeech;

// One page of player creation. The root sets every page up from its working copy of the character,
// shows one page at a time, and has the page write its values back when the player moves on.
class PlayerCreationScreen : public Engine::Component {
public:
    void SetParts(Engine::UI::CanvasGroup* canvasGroup, UIButton* continueButton, BelvyMessageSpeech* belvySpeech);

    bool IsShowcaseMode = false;

    virtual void Setup(const std::shared_ptr<Model::Character>& character);
    virtual void Show() = 0;
    virtual void Hide();
    virtual bool ShouldHaveContinueButton() const { return true; }
    virtual bool ShouldHaveBackButton() const { return true; }
    // Whether Continue may leave the page now; a page that cannot has the hostess say why.
    virtual bool MayContinue() { return true; }
    virtual void ApplyScreenToCharacter(Model::Character& character) = 0;

    // The hostess's line: her face comes from the key's row of "belvy_new_player".
    void ShowBelvyMessage(BelvyMessageSpeech* speech, const std::string& messageKey);
    bool IsVisible() const;

    UIButton* ContinueButton() const { return _continueButton.Get(); }
    BelvyMessageSpeech* BelvySpeech() const { return _belvySpeech.Get(); }
    const std::string& LastBelvyKey() const { return _lastBelvyKey; }

    static constexpr const char* BelvyTable = "belvy_new_player";

protected:
    void MakeVisible();
    void SetContinueInteractable(bool interactable);

    Engine::ObjectRef<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::ObjectRef<UIButton> _continueButton;
    Engine::ObjectRef<BelvyMessageSpeech> _belvySpeech;
    std::string _lastBelvyKey;
};

} // namespace QOVA
