#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/ObjectRef.h"
#include "minigames/frame/IMiniGameParams.h"
#include "minigames/frame/MiniGameObject.h"
#include "model/characters/Character.h"
#include "ui/UIButtonStateStyleData.h"
#include "ui/UIChoiceBubble.h"

namespace QOVA {

class SceneCharacter;

struct RememberNameMiniGameParams : IMiniGameParams {
    std::string CorrectName;
    Model::Gender Gender = Model::Gender::Male;
    QOVA::SceneCharacter* ClientSceneCharacter = nullptr;
};

// The designer's values of the name game, read from "RememberNameMiniGame" in the tuning folder.
struct RememberNameTuning {
    std::int32_t timesCanCheat = 2; // at most the four wrong names
    std::int32_t cheatCost = 20;
    float hintButtonDelay = 0.25f;

    static RememberNameTuning Load(const std::string& address = "tuning/RememberNameMiniGame.json");
};

// The client asks for the candidate's first name; the player picks it among five.
class RememberNameMiniGame : public MiniGameObject<RememberNameMiniGameParams> {
public:
    static constexpr int NameCount = 5;
    static constexpr const char* HeaderKey = "#remembername05";
    static constexpr const char* SuccessKey = "#rememberName";
    static constexpr const char* PickedNameSymbol = "@DefaultString";
    static constexpr const char* WorriedAnimation = "characterAnim_worried_player";

    std::function<void(bool)> OnComplete;

    void SetTuning(const RememberNameTuning& tuning);
    const RememberNameTuning& Tuning() const { return _tuning; }
    void SetChoiceBubble(UIChoiceBubble* bubble) { _choiceBubble = bubble; }
    UIChoiceBubble* ChoiceBubble() const { return _choiceBubble.Get(); }
    void SetDisabledButtonStyle(UIButtonStyle style) { _disabledButtonStyle = std::move(style); }

    void OnSceneLoaded() override;
    void Setup(const RememberNameMiniGameParams& params) override;
    bool CanCheat() const override;

    void CreateNames(const std::string& correctName, Model::Gender gender, Model::Difficulty difficulty);
    const std::array<std::string, NameCount>& Names() const { return _namesArray; }
    int CorrectButtonIndex() const { return _correctButtonIndex; }
    // The pick of the option at that place, as its button does.
    void Pick(int index);

    // The leading character of a name (a whole UTF-8 sequence).
    static std::string FirstCharacter(const std::string& name);

protected:
    void OnCheatApplied() override;

private:
    bool AnyWrongNameLeft() const;

    RememberNameTuning _tuning;
    Engine::ObjectRef<UIChoiceBubble> _choiceBubble;
    UIButtonStyle _disabledButtonStyle;
    std::array<std::string, NameCount> _namesArray{};
    int _correctButtonIndex = -1;
    bool _picked = false;
};

} // namespace QOVA
