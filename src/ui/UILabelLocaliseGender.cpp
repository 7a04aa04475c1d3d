/*
 * Fills a label with a keyed text whose gendered symbols are resolved for a chosen person.
 * UpdateText overrides the base class's version, so the base's OnEnable and OnSceneLoaded run it.
 * The gender is read from the current game state at that moment, so a later change of person shows
 * only after another UpdateText.
 */
#include "ui/UILabelLocaliseGender.h"

#include "model/characters/Character.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"

namespace QOVA {

namespace {
using Model::Gender;

// People who are not there count as women, as the texts are written for them first.
Gender GenderOf(const std::shared_ptr<Model::Character>& person) { return person ? person->Gender : Gender::Female; }

Gender FromSource(GenderSource source) {
    // Having no current game state gives the same default as an absent person.
    const auto& state = Model::GameState::Current();
    switch (source) {
    case GenderSource::Male:
        return Gender::Male;
    case GenderSource::Female:
        return Gender::Female;
    case GenderSource::Player:
        return state ? GenderOf(state->Player.Avatar) : Gender::Female;
    case GenderSource::Client:
        return state ? GenderOf(state->Client()) : Gender::Female;
    case GenderSource::Candidate:
        return state ? GenderOf(state->Candidate()) : Gender::Female;
    }
    return Gender::Female;
}
} // namespace

void UILabelLocaliseGender::UpdateText() {
    Engine::UI::Label* label = Text();
    if (!label) return;
    if (_key.empty()) {
        Platform::Log::Warning("Text doesn't exist for object " + Name() + ". Key is " + _key);
        label->SetText("");
        return;
    }
    label->SetText(Model::GameText::GetStringAndReplaceSymbolsWithGender(_key, FromSource(_genderSource)));
}

} // namespace QOVA
