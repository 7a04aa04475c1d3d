/*
 * Builds a name badge from the shared template, hooks it to a newly created scene character and
 * adjusts the portrait that shows it.
 */
#include "player_creation/PlayerBadge.h"

#include "characters/SceneCharacterBuilder.h"
#include "characters/UICharacter.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameUi.h"
#include "ui/UINameBadge.h"
#include "ui/UINameBadgeTemplates.h"

namespace QOVA::PlayerBadge {

UINameBadge* Build(Engine::GameObject* parent, Platform::Vector2 at, Engine::Transform* rigs, const std::string& rigName) {
    Engine::GameObject* object =
        MiniGameUi::Rect(parent, "NameBadge", at, {UINameBadgeTemplates::Width, UINameBadgeTemplates::Height})
            ->GetGameObject();
    UINameBadge* badge = UINameBadgeTemplates::BuildNameBadge(*object);
    // Placed again once the template has been applied, so `at` holds whatever the template did to
    // the rect.
    Engine::UI::RectTransform::Of(object)->SetAnchoredPosition(at);
    badge->sceneCharacter = SceneCharacterBuilder::Create(rigs, rigName);
    // Without a portrait the framing is skipped and the badge is still returned.
    if (UICharacter* mirror = badge->uiCharacter.Get()) {
        // Head and shoulders inside the round frame, as the candidate portraits are drawn at a third the size.
        mirror->GetGameObject()->GetTransform().SetLocalScale({0.34f, 0.34f, 1});
        mirror->DrawAtScale(107);
        // The shift is added to the position the portrait already has, so it must run once per
        // badge.
        if (auto* rect = Engine::UI::RectTransform::Of(mirror->GetGameObject()))
            rect->SetAnchoredPosition(rect->AnchoredPosition() + Platform::Vector2{0, -80});
    }
    return badge;
}

} // namespace QOVA::PlayerBadge
