#include "menus/online/UIOnlinePortrait.h"

#include "characters/CharacterEmote.h"
#include "characters/SceneCharacter.h"
#include "characters/UICharacter.h"
#include "engine/GameObject.h"
#include "online/OnlineManager.h"
#include "online/OnlinePlayer.h"

namespace QOVA {

void UIOnlinePortrait::SetPortraitOn(bool on) {
    if (auto* mirror = uiCharacter.Get()) mirror->GetGameObject()->SetActive(on);
    if (auto* rig = sceneCharacter.Get()) rig->GetGameObject()->SetActive(on);
}

void UIOnlinePortrait::ShowCharacter(const std::shared_ptr<Model::Character>& character,
                                     const std::string& expression) {
    if (!character) {
        ShowMissing();
        return;
    }
    if (auto* missing = missingAvatar.Get()) missing->SetActive(false);
    SetPortraitOn(true);
    // Recorded before the rig is checked, so the state says a character is shown even when there
    // is no rig to draw it.
    _showsCharacter = true;
    _expression = expression;
    SceneCharacter* rig = sceneCharacter.Get();
    if (!rig) return;
    // The rig comes first, because the mirror is then set up from the rig's customizer.
    rig->Setup(character);
    if (CharacterEmote* emote = rig->Emote()) emote->ChangeExpression(expression);
    if (auto* mirror = uiCharacter.Get()) mirror->Setup(rig->GetCharacterCustomizer());
}

void UIOnlinePortrait::ShowMissing() {
    SetPortraitOn(false);
    _showsCharacter = false;
    _expression.clear();
    if (auto* missing = missingAvatar.Get()) missing->SetActive(true);
}

void UIOnlinePortrait::HideAll() {
    SetPortraitOn(false);
    _showsCharacter = false;
    _expression.clear();
    if (auto* missing = missingAvatar.Get()) missing->SetActive(false);
}

void UIOnlinePortrait::ShowOnlinePlayer(const std::shared_ptr<OnlinePlayer>& player, OnlineManager* online,
                                        std::function<bool()> stillShowing) {
    if (!player) return ShowMissing();
    if (player->Character) return ShowCharacter(player->Character, "happy player");
    if (!online) return ShowMissing();
    Engine::ObjectRef<UIOnlinePortrait> self(this);
    // The shared pointer keeps the player alive until the answer, which is read from that same
    // object.
    online->GetAvatarForOnlinePlayer(player, [self, player, stillShowing = std::move(stillShowing)](bool success) {
        auto* portrait = self.Get();
        // The row may show someone else by now.
        if (!portrait || (stillShowing && !stillShowing())) return;
        if (success && player->Character)
            portrait->ShowCharacter(player->Character, "happy player");
        else
            portrait->ShowMissing();
    });
}

} // namespace QOVA
