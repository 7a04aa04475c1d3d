#pragma once
#include "player_creation/PlayerCreationScreen.h"
#include "ui/UINameBadge.h"

namespace QOVA {


// The player's name badge, shown right after the first save.
class PlayerCreationScreenIDCard : public PlayerCreationScreen {
public:
    void SetNameBadge(UINameBadge* badge) { _nameBadge = badge; }
    void Setup(const std::shared_ptr<Model::Character>& character) override;
    void Show() override;
    bool ShouldHaveBackButton() const override { return false; }
    void ApplyScreenToCharacter(Model::Character&) override {}

private:
    Engine::ObjectRef<UINameBadge> _nameBadge;
    std::shared_ptr<Model::Character> _character;
};

} // namespace QOVA
