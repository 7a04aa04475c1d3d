#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "model/characters/Stereotype.h"
#include "player_creation/PlayerCreationScreen.h"

namespace QOVA {

// Works out which stereotypes suit the finished character (interests, job, look) and offers the
// best two or three; the player's pick becomes the avatar's stereotype.
class PlayerCreationScreenStereotype : public PlayerCreationScreen {
public:
    static constexpr int StereotypeCount = 10;
    using Scores = std::array<int, StereotypeCount>;
    struct Parts {
        Engine::UI::CanvasGroup* calculatingGroup = nullptr;
        Engine::UI::CanvasGroup* calculatedGroup = nullptr;
        Engine::UI::Label* calculatingText = nullptr;
        Engine::UI::CanvasGroup* buttonsGroup = nullptr;
        std::vector<UIButton*> buttons;
        std::vector<Engine::UI::Image*> buttonImages;
    };
    void SetScreenParts(const Parts& parts) { _parts = parts; }

    using PlayerCreationScreen::Setup;
    // The interests and job are matched by their row keys, so the scores do not depend on the language.
    void Setup(const std::vector<std::string>& interestKeys, const std::string& occupationKey,
               const std::shared_ptr<Model::Character>& character);
    void Show() override;
    bool ShouldHaveBackButton() const override { return false; }
    void ApplyScreenToCharacter(Model::Character& character) override;

    void SelectStereotype(int buttonIndex);
    bool HasSelection() const { return _selected >= 0 && _selected < static_cast<int>(_offered.size()); }
    Model::Stereotype Stereotype() const;
    const std::vector<Model::Stereotype>& Offered() const { return _offered; }
    const Scores& LastScores() const { return _scores; }
    bool IsRevealed() const { return _revealed; }

    static Scores ScoreTablesByKey(const std::vector<std::string>& interestKeys, const std::string& occupationKey);
    static Scores ScoreLook(const Model::Character& character);
    // Best first, ties in enumeration order; the third only when within 2 of the best.
    static std::vector<Model::Stereotype> ChooseOffered(const Scores& scores);
    static std::string GetStereotypeMessageKey(Model::Stereotype stereotype);

private:
    void Reveal();
    // One step of the reveal: the group's alpha from where it is to `to`, then `then`.
    void FadeGroup(Engine::UI::CanvasGroup* group, float to, float seconds, float delay, std::function<void()> then);
    void PulseText(int roundTrips, std::function<void()> then);

    Parts _parts;
    Scores _scores{};
    std::vector<Model::Stereotype> _offered;
    int _selected = -1;
    bool _revealed = false;
};

} // namespace QOVA
