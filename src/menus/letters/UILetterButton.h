/*
 * Ties one letter to the widgets that present it: SetParts supplies the widgets, Setup attaches a
 * letter, and SetRead later moves it between unread and read. The row shares ownership of the
 * letter but refers to its widgets through ObjectRef, so callers must expect null from the
 * getters.
 */
#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "platform/Event.h"

namespace Engine {
class GameObject;
namespace UI {
class Image;
class Label;
} // namespace UI
} // namespace Engine

namespace QOVA::Model {
class LetterInformationBase;
}

namespace QOVA {

class UIButton;

// One letter in the inbox: who wrote it, how long ago, the envelope (open once read), the gift
// marker of an unread letter, and the delete button that only a read letter offers.
class UILetterButton : public Engine::Component {
public:
    // Any pointer may stay null: the row tests each widget before using it.
    struct Parts {
        UIButton* letterButton = nullptr;
        UIButton* deleteButton = nullptr;
        Engine::UI::Label* characterName = nullptr;
        Engine::UI::Label* daysAgoText = nullptr;
        Engine::UI::Image* mailIcon = nullptr;
        Engine::SpritePtr mailUnreadSprite;
        Engine::SpritePtr mailReadSprite;
        Engine::GameObject* mailExtraIcon = nullptr;
    };
    void SetParts(const Parts& parts);

    void Setup(std::shared_ptr<Model::LetterInformationBase> letter);
    void SetRead(bool read);
    void DeleteLetter();

    // Returns the member itself, so the result changes with the next Setup; copy the pointer to
    // hold on to a letter. It is null until Setup has been given one.
    const std::shared_ptr<Model::LetterInformationBase>& LetterData() const { return _letterData; }
    UIButton* LetterButton() const { return _letterButton.Get(); }
    UIButton* DeleteButton() const { return _deleteButton.Get(); }
    Engine::UI::Label* CharacterName() const { return _characterName.Get(); }
    Engine::UI::Label* DaysAgoText() const { return _daysAgoText.Get(); }
    bool ShowsReadEnvelope() const;
    bool ShowsGiftMarker() const;
    bool ShowsDeleteButton() const;

    // Carries the row itself, from which a listener can read LetterData.
    Platform::Event<UILetterButton*> OnDeleteClicked;

private:
    // Takes the state as an argument because SetRead may run with no letter to ask.
    void ShowIcons(bool read);

    std::shared_ptr<Model::LetterInformationBase> _letterData;
    Engine::ObjectRef<UIButton> _letterButton;
    Engine::ObjectRef<UIButton> _deleteButton;
    Engine::ObjectRef<Engine::UI::Label> _characterName;
    Engine::ObjectRef<Engine::UI::Label> _daysAgoText;
    Engine::ObjectRef<Engine::UI::Image> _mailIcon;
    Engine::SpritePtr _mailUnreadSprite;
    Engine::SpritePtr _mailReadSprite;
    Engine::ObjectRef<Engine::GameObject> _mailExtraIcon;
};

} // namespace QOVA
