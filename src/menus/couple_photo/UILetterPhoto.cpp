/*
 * Turns a letter into a posed picture of two people. Each generating method asks the rules for a
 * plan and hands it to Apply, which builds the characters, then sets background, expressions and
 * frames. Looks are copied into the two appearance members first, so wedding clothes go on the
 * copies and the letter's people keep their own.
 */
#include "menus/couple_photo/UILetterPhoto.h"

#include "characters/CharacterEmote.h"
#include "characters/SceneCharacter.h"
#include "characters/UICharacter.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "model/characters/Character.h"
#include "model/letters/LetterMatchedCouple.h"
#include "model/letters/LetterOnlineAvatar.h"
#include "platform/serialization/DataTreeCloner.h"

namespace QOVA {

namespace {
using namespace CouplePhotoRules;

// The photo is drawn upright for one frame while the mirrors take their places, then tilted back. The
// mirrors keep copying: a rig's pictures can arrive frames after it was built.
Engine::Routine RestoreAfterMirroring(Engine::ObjectRef<Engine::GameObject> photo, float rotation) {
    // The photo can be destroyed during this wait, so the reference is resolved again afterwards
    // and a missing object is skipped.
    co_await Engine::Wait::NextFrame();
    if (auto* object = photo.Get()) object->GetTransform().SetLocalRotation(rotation);
}

void CopyLook(const std::shared_ptr<Model::Character>& person, Model::CharacterAppearance& copy) {
    // Clearing first: the copy only adds and overwrites entries, so a former photo's clothes would stay.
    copy.ClearAll();
    // Without a person the copy stays empty instead of keeping the last look.
    if (person) Platform::DataTreeCloner::DeepCopy(person->Appearance, copy);
}
} // namespace

void UILetterPhoto::SetParts(const Parts& parts) { _parts = parts; }

void UILetterPhoto::OnDestroy() { StopAllRoutines(); }

void UILetterPhoto::GeneratePositivePhoto(const Model::LetterMatchedCouple& letter) {
    // A letter without a couple is planned as level 0.
    const std::int32_t level = letter.MatchedCouple ? letter.MatchedCouple->RelationshipLevelForCouple() : 0;
    Apply(Positive(level, letter.Random1, letter.Random2, letter.Random3, letter.PhotoBackgroundIndex), letter.Client(),
          letter.Candidate(), letter.Random1, letter.Random2, letter.Random3);
}

void UILetterPhoto::GenerateNegativePhoto(const Model::LetterMatchedCouple& letter) {
    const auto status = letter.MatchedCouple ? letter.MatchedCouple->RelationshipStatus
                                             : Model::CoupleRelationshipStatus::BothNegative;
    Apply(Negative(status, letter.PhotoBackgroundIndex), letter.Client(), letter.Candidate(), letter.Random1,
          letter.Random2, letter.Random3);
}

void UILetterPhoto::GeneratePhoto(const Model::LetterOnlineAvatar& letter) {
    Apply(FriendDate(letter.DateHistory.IsGoodDate(), letter.Random1, letter.Random2, letter.PhotoBackgroundIndex),
          letter.Client(), letter.Candidate(), letter.Random1, letter.Random2, letter.Random3);
}

void UILetterPhoto::Apply(const PhotoPlan& plan, const std::shared_ptr<Model::Character>& client,
                          const std::shared_ptr<Model::Character>& candidate, bool random1, bool random2,
                          bool random3) {
    SetupCharacters(client, candidate, plan.weddingClothes, random1, random2, random3);
    // When the index fits no picture, sprite, caption and remembered background all stay as they
    // were.
    if (plan.hasBackground) SetBackground(plan.background);
    // Kept even when a rig or its emote is absent, so the accessors report the planned face.
    _clientExpression = plan.clientExpression;
    _candidateExpression = plan.candidateExpression;
    if (_parts.clientCharacter)
        if (auto* emote = _parts.clientCharacter->Emote()) emote->ChangeExpression(plan.clientExpression);
    if (_parts.candidateCharacter)
        if (auto* emote = _parts.candidateCharacter->Emote()) emote->ChangeExpression(plan.candidateExpression);
    // These must follow SetupCharacters, which puts both frames back to their defaults and would
    // undo the plan.
    Place(_parts.clientParentRT, plan.clientFrame);
    Place(_parts.candidateParentRT, plan.candidateFrame);
}

void UILetterPhoto::SetupCharacters(const std::shared_ptr<Model::Character>& client,
                                    const std::shared_ptr<Model::Character>& candidate, bool changeToWeddingClothes,
                                    bool random1, bool random2, bool random3) {
    auto& transform = GetGameObject()->GetTransform();
    // Read before the rotation is zeroed, since both branches at the end put this value back.
    const float rotation = transform.LocalRotation();
    transform.SetLocalRotation(0);
    CopyLook(client, _clientAppearance);
    CopyLook(candidate, _candidateAppearance);
    // The outfit pair depends on both genders, so with one person missing nobody is re-dressed.
    // Outfits go on after CopyLook, which clears the copies, and before the rigs are built from
    // them.
    if (changeToWeddingClothes && client && candidate) {
        auto [clientOutfit, candidateOutfit] =
            WeddingOutfits(client->Gender, candidate->Gender, random1, random2, random3);
        Dress(_clientAppearance, clientOutfit);
        Dress(_candidateAppearance, candidateOutfit);
    }
    // The rig goes first because the mirror is set up from the rig's customizer. Without a person
    // the mirror is enabled but the rig is not set up again.
    auto build = [](SceneCharacter* rig, UICharacter* mirror, const std::shared_ptr<Model::Character>& person,
                    const Model::CharacterAppearance& look) {
        if (mirror) mirror->SetEnabled(true);
        if (!rig || !person) return;
        rig->Setup(person, &look);
        if (mirror) mirror->Setup(rig->GetCharacterCustomizer());
    };
    build(_parts.clientCharacter, _parts.clientUICharacter, client, _clientAppearance);
    build(_parts.candidateCharacter, _parts.candidateUICharacter, candidate, _candidateAppearance);
    Place(_parts.clientParentRT, DefaultClientFrame);
    Place(_parts.candidateParentRT, DefaultCandidateFrame);
    // Only an active photo waits a frame for its mirrors; otherwise the tilt returns at once.
    if (IsActiveAndEnabled())
        StartRoutine(RestoreAfterMirroring(GetGameObject(), rotation));
    else
        transform.SetLocalRotation(rotation);
}

// The enum value indexes the sprite array, so both must keep the same order: House1 is 6 and takes
// the seventh sprite. With no sprite there, the image keeps its old one while caption and
// remembered background still change.
void UILetterPhoto::SetBackground(Background background) {
    _hasBackground = true;
    _background = background;
    const auto index = static_cast<std::size_t>(background);
    if (auto* image = _parts.photoBackground)
        if (index < _parts.backgrounds.size() && _parts.backgrounds[index]) image->sprite = _parts.backgrounds[index];
    if (auto* caption = _parts.backgroundCaption) caption->SetText(BackgroundName(background));
}

// Position z is dropped. The default candidate frame lands at (130, -176) with an x scale of -1,
// which flips that person left to right.
void UILetterPhoto::Place(Engine::UI::RectTransform* frame, const Frame& at) {
    if (!frame) return;
    frame->SetAnchoredPosition({at.position.x, at.position.y});
    frame->GetGameObject()->GetTransform().SetLocalScale(at.scale);
}

} // namespace QOVA
