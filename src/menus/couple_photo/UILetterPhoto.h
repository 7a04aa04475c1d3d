#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "menus/couple_photo/CouplePhotoRules.h"
#include "model/characters/CharacterAppearance.h"

namespace Engine::UI {
class Image;
class Label;
class RectTransform;
} // namespace Engine::UI

namespace QOVA::Model {
class Character;
class LetterMatchedCouple;
class LetterOnlineAvatar;
} // namespace QOVA::Model

namespace QOVA {

class SceneCharacter;
class UICharacter;

// The photo of the two people a letter is about, composed from copies of their looks (the model's
// characters are never changed), posed and placed in front of the picture the letter drew.
class UILetterPhoto : public Engine::Component {
public:
    struct Parts {
        SceneCharacter* clientCharacter = nullptr;
        SceneCharacter* candidateCharacter = nullptr;
        UICharacter* clientUICharacter = nullptr;
        UICharacter* candidateUICharacter = nullptr;
        Engine::UI::RectTransform* clientParentRT = nullptr;
        Engine::UI::RectTransform* candidateParentRT = nullptr;
        Engine::UI::Image* photoBackground = nullptr;
        // Names the scene of the picture, so placeholder pictures can be told apart.
        Engine::UI::Label* backgroundCaption = nullptr;
        std::array<Engine::SpritePtr, CouplePhotoRules::BackgroundCount> backgrounds{};
    };
    void SetParts(const Parts& parts);

    void GeneratePositivePhoto(const Model::LetterMatchedCouple& letter);
    void GenerateNegativePhoto(const Model::LetterMatchedCouple& letter);
    void GeneratePhoto(const Model::LetterOnlineAvatar& letter);
    void SetupCharacters(const std::shared_ptr<Model::Character>& client,
                         const std::shared_ptr<Model::Character>& candidate, bool changeToWeddingClothes, bool random1,
                         bool random2, bool random3);

    // What the photo shows now, for the screen's checks.
    bool HasBackground() const { return _hasBackground; }
    CouplePhotoRules::Background CurrentBackground() const { return _background; }
    const std::string& ClientExpression() const { return _clientExpression; }
    const std::string& CandidateExpression() const { return _candidateExpression; }
    const Model::CharacterAppearance& ClientAppearance() const { return _clientAppearance; }
    const Model::CharacterAppearance& CandidateAppearance() const { return _candidateAppearance; }

protected:
    void OnDestroy() override;

private:
    void Apply(const CouplePhotoRules::PhotoPlan& plan, const std::shared_ptr<Model::Character>& client,
               const std::shared_ptr<Model::Character>& candidate, bool random1, bool random2, bool random3);
    void SetBackground(CouplePhotoRules::Background background);
    static void Place(Engine::UI::RectTransform* frame, const CouplePhotoRules::Frame& at);

    Parts _parts;
    Model::CharacterAppearance _clientAppearance;
    Model::CharacterAppearance _candidateAppearance;
    bool _hasBackground = false;
    CouplePhotoRules::Background _background = CouplePhotoRules::Background::GenericGood1;
    std::string _clientExpression;
    std::string _candidateExpression;
};

} // namespace QOVA
