#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "menus/level_up/LevelUpPopup.h"
#include "model/progression/ConversationType.h"

namespace QOVA {

class BelvyMessageTitle;
class UIButton;

// The choice of the next personality conversation topic: the traits still locked are buttons, the
// ones already open show as pictures; Continue unlocks the chosen one.
class LevelUpPersonalityUnlock : public LevelUpPopup {
public:
    static constexpr int Traits = 5;
    static constexpr const char* Tutorial = "#tutorial61";
    static constexpr const char* Title = "#personalityTrait01";
    struct Trait {
        const char* key;
        Model::ConversationType type;
    };
    static const std::array<Trait, Traits>& TraitTable();
    // The table's row of the key, none for a key outside it.
    static std::optional<int> TraitIndex(const std::string& key);

    std::array<Engine::ObjectRef<UIButton>, Traits> _traitButtons;
    std::array<Engine::ObjectRef<Engine::GameObject>, Traits> _traitImages;
    Engine::ObjectRef<UIButton> _continueButton;
    Engine::ObjectRef<BelvyMessageTitle> _belvyMessage;
    std::function<void(const std::string&)> OnContinuePressedAction;

    void Show();
    void OnTraitSelected(const std::string& key);
    void OnContinuePressed();
    const std::optional<std::string>& SelectedTrait() const { return _selectedTrait; }

private:
    void ShowTitle();
    std::optional<std::string> _selectedTrait;
};

} // namespace QOVA
