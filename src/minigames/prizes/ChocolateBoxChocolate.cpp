/*
 * Runs one place of the box through a play, from wrapped to eaten or taken away by the hint.
 * SetParts records the parent, position and wrapped sprite that ResetPlace later restores, and
 * Setup hands over what changes from play to play. A click passes through OnClicked to the game,
 * which calls back for the counts around the place and for the flavour sprite. The _available flag
 * decides whether a click still counts.
 */
#include "minigames/prizes/ChocolateBoxChocolate.h"

#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/prizes/ChocolateBoxChocolateWrap.h"
#include "minigames/prizes/ChocolateBoxMiniGame.h"
#include "platform/Log.h"

namespace QOVA {

// Takes the current parent, position and sprite as home, so it must run while the chocolate lies
// wrapped in its place. Each call with a button adds another click listener.
void ChocolateBoxChocolate::SetParts(Engine::UI::Button* button, Engine::UI::Image* image) {
    _button = button;
    _image = image;
    if (button) button->onClick.AddListener([this] { OnClicked(); });
    _homeParent = GetGameObject()->GetTransform().Parent();
    if (auto* rect = Engine::UI::RectTransform::Of(GetGameObject())) _homePosition = rect->AnchoredPosition();
    _wrappedSprite = image ? image->sprite : nullptr;
}

void ChocolateBoxChocolate::ResetPlace() {
    Engine::GameObject* object = GetGameObject();
    // Tweens go first, or a pick or hint still running could move and scale the chocolate after it
    // was put back.
    Engine::Tweens::Kill(object);
    if (_homeParent && object->GetTransform().Parent() != _homeParent)
        object->GetTransform().SetParent(_homeParent, false);
    if (auto* rect = Engine::UI::RectTransform::Of(object)) rect->SetAnchoredPosition(_homePosition);
    object->GetTransform().SetLocalScale({1, 1, 1});
    if (auto* image = _image.Get()) {
        image->sprite = _wrappedSprite;
        image->SetEnabled(true);
    }
}

void ChocolateBoxChocolate::Setup(ChocolateBoxMiniGame* game, ChocolateBoxChocolateType type,
                                  ChocolateBoxChocolateWrap* wrap, ChocolateFlavour flavour) {
    // Copies the sprites, so a sprite set after this shows only from the next Setup on.
    _flavourSpriteMap = _flavourSprites;
    _chocolateBoxMiniGame = game;
    _type = type;
    _wrap = wrap;
    _chocolateFlavour = flavour;
    if (wrap) wrap->Setup();
    SetAvailable(true);
}

void ChocolateBoxChocolate::SetAvailable(bool available) {
    _available = available;
    if (auto* button = _button.Get()) button->SetInteractable(available);
}

void ChocolateBoxChocolate::OnClicked() {
    if (!_available) return;
    // Cleared before the game is told, so the game already sees this place as taken when it
    // refreshes the wraps.
    SetAvailable(false);
    Platform::Log::Message("Chocolate clicked: " + Platform::EnumInfo<ChocolateFlavour>::ToString(_chocolateFlavour));
    if (auto* game = _chocolateBoxMiniGame.Get()) game->OnChocolateBoxClicked(this);
}

void ChocolateBoxChocolate::ShowResultAround(int favoriteAround, int wrongAround) {
    if (auto* wrap = _wrap.Get()) wrap->ShowResultAround(favoriteAround, wrongAround);
}

void ChocolateBoxChocolate::ShowFlavour() {
    auto found = _flavourSpriteMap.find(_chocolateFlavour);
    if (auto* image = _image.Get(); image && found != _flavourSpriteMap.end() && found->second)
        image->sprite = found->second;
}

void ChocolateBoxChocolate::CheatDisable() {
    SetAvailable(false);
    Engine::GameObject* object = GetGameObject();
    Engine::Tweens::Kill(object);
    Engine::ObjectRef<ChocolateBoxChocolate> self(this);
    auto sequence = Engine::Tweens::Sequence();
    auto grow = Engine::ObjectTweens::Scale(object, {1.2f, 1.2f, 1}, CheatGrowSeconds);
    grow->SetEase(Engine::Ease::OutBack);
    sequence->Append(grow);
    sequence->Append(Engine::ObjectTweens::Scale(object, {0, 0, 1}, CheatShrinkSeconds));
    // The callback holds an ObjectRef and not the bare pointer, as the chocolate may be gone when
    // the tweens end.
    sequence->AppendCallback([self] {
        ChocolateBoxChocolate* chocolate = self.Get();
        if (!chocolate) return;
        if (auto* image = chocolate->_image.Get()) image->SetEnabled(false);
        if (auto* game = chocolate->_chocolateBoxMiniGame.Get()) game->SetCanCheatInner(true);
    });
    Engine::ObjectTweens::Own(sequence, object);
}

} // namespace QOVA
