/*
 * Builds a development scene that matches two generated people and shows how their score came
 * about. The scene component owns the client, the candidate and the matcher; the two generate
 * panels only raise OnGenerate with the wanted gender and stereotype, and the score table only
 * draws what it is given. A change takes the same path each time: replace or alter a person,
 * refresh that side's figure and label, set the candidate's revealed secrets, then ScoreMatch runs
 * a fresh matcher and hands the result to the table. Secrets have to exist before they can be
 * revealed, so RefreshSide comes first for a new person.
 */
#include "tools/dev/CharacterMatchTestingScene.h"

#include <fmt/format.h>

#include <algorithm>

#include "characters/SceneCharacter.h"
#include "characters/SceneCharacterBuilder.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/toolbox/StringToolbox.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "model/characters/generation/CharacterCreationParameters.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/characters/generation/CharacterPersonalityCreator.h"
#include "model/progression/ConversationType.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/EnumInfo.h"
#include "tools/dev/DevSceneRoot.h"
#include "tools/dev/DevWidgets.h"

namespace QOVA::Tools {
namespace {

using Platform::Color;
using Row = CharacterMatchTestingScoringUI::Row;

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};

std::string Whole(int value) { return std::to_string(value); }

// False without a game state as well, so the secrets controls stay hidden then.
bool SecretsUnlocked() {
    const auto& state = Model::GameState::Current();
    if (!state) return false;
    const auto& unlocked = state->Progression.ConversationsUnlocked;
    return std::find(unlocked.begin(), unlocked.end(), Model::ConversationType::JuicySecrets) != unlocked.end();
}

} // namespace

// ---- the generate panel ----

void CharacterMatchTestingGenerateCharacterUI::IncrementGender() {
    if (!_gender)
        _gender = Model::Gender::Male;
    else if (*_gender == Model::Gender::NonBinary)
        _gender.reset();
    else
        _gender = static_cast<Model::Gender>(static_cast<int>(*_gender) + 1);
    UpdateLabels();
}

// The same ring as IncrementGender walked backwards, so one call undoes the other: from unset it
// goes to NonBinary, and from Male to unset.
void CharacterMatchTestingGenerateCharacterUI::DecrementGender() {
    if (!_gender)
        _gender = Model::Gender::NonBinary;
    else if (*_gender == Model::Gender::Male)
        _gender.reset();
    else
        _gender = static_cast<Model::Gender>(static_cast<int>(*_gender) - 1);
    UpdateLabels();
}

// Works like IncrementGender, with Edgy as the first value and Academic as the last. From Academic
// the choice is cleared, and the next step starts at Edgy again.
void CharacterMatchTestingGenerateCharacterUI::IncrementStereotype() {
    if (!_stereotype)
        _stereotype = Model::Stereotype::Edgy;
    else if (*_stereotype == Model::Stereotype::Academic)
        _stereotype.reset();
    else
        _stereotype = static_cast<Model::Stereotype>(static_cast<int>(*_stereotype) + 1);
    UpdateLabels();
}

// Walks the stereotype ring backwards: unset goes to Academic, Edgy goes to unset. Both ends have
// to change here and in IncrementStereotype together if the enum grows at either end.
void CharacterMatchTestingGenerateCharacterUI::DecrementStereotype() {
    if (!_stereotype)
        _stereotype = Model::Stereotype::Academic;
    else if (*_stereotype == Model::Stereotype::Edgy)
        _stereotype.reset();
    else
        _stereotype = static_cast<Model::Stereotype>(static_cast<int>(*_stereotype) - 1);
    UpdateLabels();
}

// With nothing chosen the button shows its plain caption, which tells the user that the gender
// will be left to chance.
std::string CharacterMatchTestingGenerateCharacterUI::GenderText() const {
    return _gender ? Platform::EnumInfo<Model::Gender>::ToString(*_gender) : "Gender";
}

std::string CharacterMatchTestingGenerateCharacterUI::StereotypeText() const {
    return _stereotype ? Platform::EnumInfo<Model::Stereotype>::ToString(*_stereotype) : "Stereotype";
}

void CharacterMatchTestingGenerateCharacterUI::UpdateLabels() {
    if (auto* label = _genderLabel.Get()) label->SetText(GenderText());
    if (auto* label = _stereotypeLabel.Get()) label->SetText(StereotypeText());
}

// The two flags say whether a choice was made. Male and Edgy only fill the arguments when it
// wasn't, and NewSide ignores them while their flag is false.
void CharacterMatchTestingGenerateCharacterUI::Generate() {
    OnGenerate.Invoke(_gender.has_value(), _gender.value_or(Model::Gender::Male), _stereotype.has_value(),
                      _stereotype.value_or(Model::Stereotype::Edgy));
}

// Ignores the choices on the panel without clearing them, so the next Generate still uses them.
void CharacterMatchTestingGenerateCharacterUI::Random() {
    OnGenerate.Invoke(false, Model::Gender::Male, false, Model::Stereotype::Edgy);
}

// ---- the score table ----

std::string CharacterMatchTestingScoringUI::GetWeightValues(const SpreadsheetTable* letterScoring, int row) {
    float positive = 0, negative = 0;
    if (letterScoring && row >= 0 && row < letterScoring->Length()) {
        const auto& cells = letterScoring->Item(row);
        // Column 3 is read, so at least four cells are needed.
        if (cells.size() > 3) {
            VXToolbox::StringToolbox::TryParseFloat(cells[3], positive);
            VXToolbox::StringToolbox::TryParseFloat(cells[2], negative);
        }
    }
    return fmt::format(" ({0},{1}) ", positive, negative);
}

// Formats one entry of the matcher's percentages. The minus comes from the entry's positive flag:
// 12.5 gives " : 12.50%" when the flag is set and " : -12.50%" when it isn't. A key the matcher
// didn't record gives " (?)" instead of failing.
std::string CharacterMatchTestingScoringUI::GetPercString(const Model::CharacterMatcher& matcher,
                                                          const std::string& key) {
    auto found = matcher.PercentageDictionary.find(key);
    if (found == matcher.PercentageDictionary.end()) return " (?)";
    return fmt::format("{0}{1:.2f}%", found->second.positive ? " : " : " : -", found->second.percentage);
}

// Personality has a positive and a negative share for each side, held under separate keys, so the
// sign follows from the key and not from the entry's flag. For side 1, shares of 30 and 10 give "
// : 30.00%,-10.00%"; a missing share shows as " (?)" in its place.
std::string CharacterMatchTestingScoringUI::PersonalityString(const Model::CharacterMatcher& matcher, int side) {
    auto share = [&](const std::string& key, const char* sign) {
        auto found = matcher.PercentageDictionary.find(key);
        return found == matcher.PercentageDictionary.end() ? std::string(" (?)")
                                                           : fmt::format("{0}{1:.2f}%", sign, found->second.percentage);
    };
    return " : " + share("personality_positive_" + std::to_string(side), "") + "," +
           share("personality_negative_" + std::to_string(side), "-");
}

// Shades from red at -2 to green at 2. Zero and anything outside that range come out white.
Color CharacterMatchTestingScoringUI::GetColorForRangeValue(int value) {
    switch (value) {
    case -2: return {1, 0, 0, 1};
    case -1: return {1, 0.43f, 0, 1};
    case 1: return {0, 1, 0.42f, 1};
    case 2: return {0, 1, 0, 1};
    default: return Color::White();
    }
}

std::string CharacterMatchTestingScoringUI::OutcomeText(const Model::MatchedCouple& couple) {
    return fmt::format("{0} ({1})", Platform::EnumInfo<Model::CoupleRelationshipStatus>::ToString(couple.RelationshipStatus),
                       couple.GradeFromRelationshipLevel());
}

Color CharacterMatchTestingScoringUI::OutcomeColour(const Model::MatchedCouple& couple) {
    // Every status other than Positive is shown in red.
    return couple.RelationshipStatus == Model::CoupleRelationshipStatus::Positive ? kGreen : kRed;
}

// Builds the whole table as plain data, in the order it is shown, without touching the interface.
// Percentage keys ending in _1 belong to the client and those ending in _2 to the candidate, so
// the first value of a row has to go with a _1 key.
std::vector<Row> CharacterMatchTestingScoringUI::Rows(const Model::CharacterMatcher& m, const Model::MatchedCouple& couple,
                                                      const SpreadsheetTable* scoring) {
    const auto& c1 = m.Character1;
    const auto& c2 = m.Character2;
    auto weights = [&](int row) { return GetWeightValues(scoring, row); };
    auto perc = [&](const std::string& key) { return GetPercString(m, key); };
    // For scores in the -2 to 2 range: each side's number is followed by its percentage and
    // coloured by its own value, so one row can be green for the client and red for the candidate.
    auto coloured = [&](std::string name, int v1, const std::string& k1, int v2, const std::string& k2) {
        return Row{std::move(name), Whole(v1) + perc(k1), Whole(v2) + perc(k2), GetColorForRangeValue(v1),
                   GetColorForRangeValue(v2)};
    };
    // Leaves the two colours at the row's defaults.
    auto plain = [](std::string name, std::string client, std::string candidate) {
        return Row{std::move(name), std::move(client), std::move(candidate)};
    };
    // An empty key gives an empty cell without a text lookup.
    auto text = [](const std::string& key) { return key.empty() ? std::string() : Model::GameText::GetString(key); };
    // The number given to weights is the row of the scoring table, which does not follow the
    // display order; the three hobbies share row 3. Rows with empty texts are spacers. Horoscope
    // belief, shared interest and shared job have one value for the couple, so the number stands
    // in the client column and the candidate column has only its percentage.
    return {
        plain("Total Match", Whole(c1.TotalMatchScore) + "%", Whole(c2.TotalMatchScore) + "%"),
        plain("", "", ""),
        plain("weights(pos,neg)", "", ""),
        plain("Personality" + weights(1), Whole(m.PersonalityMatch) + "/5" + PersonalityString(m, 1),
              Whole(m.PersonalityMatch) + "/5" + PersonalityString(m, 2)),
        plain("", "", ""),
        coloured("Job" + weights(2), c1.JobScore, "job_score_1", c2.JobScore, "job_score_2"),
        coloured("Hobby 1" + weights(3), c1.Hobby1, "hobby_1_1", c2.Hobby1, "hobby_1_2"),
        coloured("Hobby 2" + weights(3), c1.Hobby2, "hobby_2_1", c2.Hobby2, "hobby_2_2"),
        coloured("Hobby 3" + weights(3), c1.Hobby3, "hobby_3_1", c2.Hobby3, "hobby_3_2"),
        plain("", "", ""),
        plain("Juicy Secrets Revealed" + weights(10), Whole(m.JuicySecretsRevealed) + perc("secrets_revealed_1"),
              Whole(m.JuicySecretsRevealed) + perc("secrets_revealed_2")),
        plain("", "", ""),
        plain("Eye Colour Pref Match" + weights(8), Whole(c1.EyeColourPreference) + perc("eye_colour_pref_1"),
              Whole(c2.EyeColourPreference) + perc("eye_colour_pref_2")),
        plain("Hair Colour Pref Match" + weights(9), Whole(c1.HairColourPreference) + perc("hair_colour_pref_1"),
              Whole(c2.HairColourPreference) + perc("hair_colour_pref_2")),
        plain("", "", ""),
        coloured("Horoscope" + weights(4), c1.Horoscope, "horoscope_1", c2.Horoscope, "horoscope_2"),
        plain("Horoscope Belief" + weights(5), Whole(m.HoroscopeBeliefBonus) + perc("horoscope_belief_1"),
              perc("horoscope_belief_2")),
        plain("Shared Interest" + weights(6), Whole(m.InterestBonus) + perc("interest_match_1"), perc("interest_match_2")),
        plain("Shared Job" + weights(7), Whole(m.JobBonus) + perc("job_match_1"), perc("job_match_2")),
        plain("", "", ""),
        plain("Best Feature", text(couple.CandidateBestFeature), text(couple.ClientBestFeature)),
        plain("Worst Feature", text(couple.CandidateWorstFeature), text(couple.ClientWorstFeature)),
    };
}

// Takes down the rows of the previous match. A label that has already gone is skipped, and the
// line position goes back to the top so that the next table starts where this one did.
void CharacterMatchTestingScoringUI::ClearStats() {
    for (auto& object : _rowObjects)
        if (auto* go = object.Get()) Engine::Destroy(go);
    _rowObjects.clear();
    _shownRows.clear();
    _currentLinePosY = _startLinePosY;
}

void CharacterMatchTestingScoringUI::AddStatRow(const Row& row) {
    // Recorded before the parent is checked, so the list of shown rows is complete even when there
    // is nothing to draw on.
    _shownRows.push_back(row);
    auto* parent = _informationParentGO.Get();
    if (!parent) return;
    auto* container = &parent->GetTransform();
    // The columns start at 0, 430 and 760. With widths of 420, 320 and 320 each ends 10 short of
    // the next one.
    const std::pair<const std::string*, std::pair<float, Color>> cells[] = {
        {&row.name, {0, DevWidgets::Ink}}, {&row.client, {430, row.clientColour}}, {&row.candidate, {760, row.candidateColour}}};
    const char* suffixes[] = {"", " Client", " Candidate"};
    int i = 0;
    for (const auto& [value, place] : cells) {
        auto* label = DevWidgets::Text(container, place.first, _currentLinePosY, i == 0 ? 420 : 320, _lineSpacing,
                                       _lineSpacing * 0.62f, place.second);
        label->SetText(*value);
        // The increment here moves on to the next column's suffix, and i also picks the width at
        // the top of the loop. The Total Match row yields objects named "Total Match", "Total
        // Match Client" and "Total Match Candidate"; a spacer's are named "Row", "Row Client" and
        // "Row Candidate".
        label->GetGameObject()->SetName((row.name.empty() ? std::string("Row") : row.name) + suffixes[i++]);
        _rowObjects.emplace_back(label->GetGameObject());
    }
    // Moves down once per row, after its three cells, so that they share a line.
    _currentLinePosY += _lineSpacing;
}

void CharacterMatchTestingScoringUI::UpdateUI(const Model::CharacterMatcher& matcher,
                                              const Model::MatchedCouple& couple) {
    // Old rows have to go first, or the new ones would be added below them.
    ClearStats();
    // Held in a local until the rows are built, since Rows receives only the bare pointer. Without
    // the table the weights read as zeros.
    auto scoring = SpreadsheetDatabase::Instance().GetTable(Model::CharacterMatcher::LetterScoringTable);
    if (auto* label = _outcomeLabel.Get()) {
        label->SetText(OutcomeText(couple));
        label->SetColor(OutcomeColour(couple));
    }
    if (auto* label = _clientNameLabel.Get(); label && couple.Client) label->SetText(couple.Client->DisplayName());
    if (auto* label = _candidateNameLabel.Get(); label && couple.Candidate) label->SetText(couple.Candidate->DisplayName());
    for (const auto& row : Rows(matcher, couple, scoring.get())) AddStatRow(row);
}

// ---- the scene ----

void CharacterMatchTestingScene::Register() {
    Engine::SceneRegistry::Register(SceneName, [](Engine::Scene& scene) {
        auto* root = Engine::GameObject::Create(SceneName, scene);
        root->AddComponent<DevSceneRoot>();
        auto* camera = Engine::GameObject::Create("Camera", &root->GetTransform())->AddComponent<Engine::Camera>();
        camera->orthographicSize = 5.4f;
        camera->backgroundColor = Color(0.2f, 0.22f, 0.3f);
        camera->GetTransform().SetPosition({0, 0, -10});
        camera->SetMain(true);
        // An event system that is already current is reused, so that there aren't two.
        if (!Engine::UI::EventSystem::Current())
            Engine::GameObject::Create("EventSystem", &root->GetTransform())->AddComponent<Engine::UI::EventSystem>();

        Parts parts;
        parts.clientCharacter = SceneCharacterBuilder::Create(&root->GetTransform(), "ClientCharacter");
        // The figures stand at mirrored positions on the two sides of the score table.
        parts.clientCharacter->GetTransform().SetLocalPosition({-7.6f, -3.6f, 0});
        parts.clientCharacter->GetTransform().SetLocalScale({0.75f, 0.75f, 1});
        parts.candidateCharacter = SceneCharacterBuilder::Create(&root->GetTransform(), "CandidateCharacter");
        parts.candidateCharacter->GetTransform().SetLocalPosition({7.6f, -3.6f, 0});
        parts.candidateCharacter->GetTransform().SetLocalScale({0.75f, 0.75f, 1});

        auto* canvasObject = Engine::GameObject::Create("Canvas", &root->GetTransform());
        canvasObject->AddComponent<Engine::UI::Canvas>();
        canvasObject->AddComponent<Engine::UI::RectTransform>();
        auto* screen = &canvasObject->GetTransform();
        auto* table = DevWidgets::Box("Scores", screen, 420, 20, 1080, 960, DevWidgets::Panel);
        auto* scoring = table->GetGameObject()->AddComponent<CharacterMatchTestingScoringUI>();
        scoring->_informationParentGO = table->GetGameObject();
        scoring->_outcomeLabel = DevWidgets::Text(&table->GetTransform(), 20, 10, 400, 44, 34, DevWidgets::Ink);
        scoring->_clientNameLabel = DevWidgets::Text(&table->GetTransform(), 450, 10, 320, 44, 28, DevWidgets::Ink);
        scoring->_candidateNameLabel = DevWidgets::Text(&table->GetTransform(), 780, 10, 290, 44, 28, DevWidgets::Ink);
        parts.scoringUI = scoring;

        auto* component = root->AddComponent<CharacterMatchTestingScene>();
        Engine::ObjectRef<CharacterMatchTestingScene> ref(component);
        std::vector<Engine::UI::Button*> buttons;
        // Builds one side's panel and returns it with the label for the generated person's
        // stereotype. It adds its buttons to the shared list, so the order of the two calls below
        // also sets the order in which the buttons are linked.
        auto sidePanel = [&](float x, const char* side) {
            auto* panel = DevWidgets::Rect(std::string(side) + "Generate", screen, x, 20, 380, 560);
            auto* generate = panel->GetGameObject()->AddComponent<CharacterMatchTestingGenerateCharacterUI>();
            // The handlers outlive this function, so they hold a reference that can turn out empty
            // instead of a pointer.
            Engine::ObjectRef<CharacterMatchTestingGenerateCharacterUI> g(generate);
            auto* stereotype = DevWidgets::Text(&panel->GetTransform(), 0, 0, 380, 44, 30, DevWidgets::Ink,
                                                Engine::TextAlignment::Center);
            Engine::UI::Label* genderLabel = nullptr;
            Engine::UI::Label* stereotypeLabel = nullptr;
            buttons.push_back(DevWidgets::Command(&panel->GetTransform(), 0, 60, 380, 56, "Gender",
                                                  [g] { if (auto* p = g.Get()) p->IncrementGender(); }, &genderLabel));
            // Both panels caption this button alike and the caption changes with the choice, so
            // the side goes into the object's name to tell them apart.
            buttons.back()->GetGameObject()->SetName(std::string(side) + " gender");
            buttons.push_back(DevWidgets::Command(&panel->GetTransform(), 0, 126, 380, 56, "Stereotype",
                                                  [g] { if (auto* p = g.Get()) p->IncrementStereotype(); },
                                                  &stereotypeLabel));
            buttons.back()->GetGameObject()->SetName(std::string(side) + " stereotype");
            buttons.push_back(DevWidgets::Command(&panel->GetTransform(), 0, 192, 380, 56,
                                                  std::string("Generate ") + side,
                                                  [g] { if (auto* p = g.Get()) p->Generate(); }));
            buttons.push_back(DevWidgets::Command(&panel->GetTransform(), 0, 258, 380, 56, std::string("Random ") + side,
                                                  [g] { if (auto* p = g.Get()) p->Random(); }));
            // The labels exist only once Command has handed them back, so they are stored after
            // the buttons are made.
            generate->_genderLabel = genderLabel;
            generate->_stereotypeLabel = stereotypeLabel;
            return std::pair{generate, stereotype};
        };
        auto [clientPanel, clientStereotype] = sidePanel(20, "client");
        auto [candidatePanel, candidateStereotype] = sidePanel(1520, "candidate");
        parts.clientGenerateUI = clientPanel;
        parts.candidateGenerateUI = candidatePanel;
        parts.clientStereotypeLabel = clientStereotype;
        parts.candidateStereotypeLabel = candidateStereotype;

        buttons.push_back(DevWidgets::Command(screen, 20, 360, 380, 56, "New random match", [ref] {
            if (auto* s = ref.Get()) s->NewRandomMatch();
        }));
        auto* secrets = DevWidgets::Rect("JuicySecrets", screen, 1520, 330, 380, 120);
        buttons.push_back(DevWidgets::Command(&secrets->GetTransform(), 0, 30, 110, 56, "-", [ref] {
            if (auto* s = ref.Get()) s->DecrementJuicySecretsRevealed();
        }));
        buttons.back()->GetGameObject()->SetName("Fewer secrets");
        parts.numRevealedSecretsLabel = DevWidgets::Text(&secrets->GetTransform(), 120, 30, 140, 56, 30, DevWidgets::Ink,
                                                         Engine::TextAlignment::Center);
        buttons.push_back(DevWidgets::Command(&secrets->GetTransform(), 270, 30, 110, 56, "+", [ref] {
            if (auto* s = ref.Get()) s->IncrementJuicySecretsRevealed();
        }));
        buttons.back()->GetGameObject()->SetName("More secrets");
        DevWidgets::Text(&secrets->GetTransform(), 0, 0, 380, 30, 22, DevWidgets::Ink, Engine::TextAlignment::Center)
            ->SetText("Secrets revealed");
        parts.juicySecretsControls = secrets->GetGameObject();
        // Lies over the secrets controls; OnLoaded shows one of the two and hides the other.
        parts.juicySecretsWarningLabel =
            DevWidgets::Text(screen, 1520, 340, 380, 80, 24, Color(1, 0.75f, 0.3f, 1), Engine::TextAlignment::Center);
        parts.juicySecretsWarningLabel->SetText("Juicy secrets are locked");
        DevWidgets::LinkVertically(buttons);
        // Has to come before OnLoaded, which draws the first match through these parts.
        component->Setup(parts);
        component->OnLoaded();
    });
}

void CharacterMatchTestingScene::Setup(const Parts& parts) { _parts = parts; }

// Prepares the game state, shows a first random match and connects the panels.
void CharacterMatchTestingScene::OnLoaded() {
    // Unlocks these five conversation types if they are missing; the check keeps a state that
    // already has them free of duplicates. JuicySecrets is left alone, so whether the secrets
    // controls appear depends on the state itself.
    if (const auto& state = Model::GameState::Current()) {
        auto& unlocked = state->Progression.ConversationsUnlocked;
        for (auto type : {Model::ConversationType::Activity, Model::ConversationType::Controlling,
                          Model::ConversationType::Social, Model::ConversationType::Tradition,
                          Model::ConversationType::Romance})
            if (std::find(unlocked.begin(), unlocked.end(), type) == unlocked.end()) unlocked.push_back(type);
    }
    _characterMatcher = Model::CharacterMatcher();
    NewRandomMatch();
    // The subscriptions hold a reference that is checked on each call, so a panel that raises its
    // event after the scene component has gone has no effect.
    Engine::ObjectRef<CharacterMatchTestingScene> self(this);
    if (_parts.clientGenerateUI)
        _clientGenerate = _parts.clientGenerateUI->OnGenerate.Subscribe(
            [self](bool setGender, Model::Gender gender, bool setStereotype, Model::Stereotype stereotype) {
                // The leading true stands for the client; the candidate's handler passes false.
                if (auto* s = self.Get()) s->NewSide(true, setGender, gender, setStereotype, stereotype);
            });
    if (_parts.candidateGenerateUI)
        _candidateGenerate = _parts.candidateGenerateUI->OnGenerate.Subscribe(
            [self](bool setGender, Model::Gender gender, bool setStereotype, Model::Stereotype stereotype) {
                if (auto* s = self.Get()) s->NewSide(false, setGender, gender, setStereotype, stereotype);
            });
    // Read once here, so a later unlock doesn't swap the controls and the warning while the scene
    // is open.
    const bool secrets = SecretsUnlocked();
    if (_parts.juicySecretsControls) _parts.juicySecretsControls->SetActive(secrets);
    if (_parts.juicySecretsWarningLabel) _parts.juicySecretsWarningLabel->GetGameObject()->SetActive(!secrets);
    if (_parts.numRevealedSecretsLabel) _parts.numRevealedSecretsLabel->SetText(Whole(_numJuicySecretsRevealed));
}

// Replaces both people. The number of revealed secrets is kept from the match before and applied
// to the new candidate.
void CharacterMatchTestingScene::NewRandomMatch() {
    _client = Model::Character::Create(ClientId);
    Model::CharacterCreator::SetupRandomCharacter(*_client, false);
    _candidate = Model::Character::Create(CandidateId);
    Model::CharacterCreator::SetupRandomCharacter(*_candidate, false);
    RefreshSide(true);
    RefreshSide(false);
    // Needs RefreshSide(false) to have run, since that creates the candidate's secrets when there
    // are none.
    SetRevealedSecrets(_numJuicySecretsRevealed);
    ScoreMatch();
}

// Replaces one person and scores them against the one who stays, which makes it possible to try
// several candidates on the same client. Each side keeps its fixed id, so the new person takes
// over that of the person replaced.
void CharacterMatchTestingScene::NewSide(bool client, bool setGender, Model::Gender gender, bool setStereotype,
                                         Model::Stereotype stereotype) {
    auto person = Model::Character::Create(client ? ClientId : CandidateId);
    Model::CharacterCreationParameters parameters;
    // Everything is randomised first and the chosen values are written over it; the other way
    // round the choices would be lost.
    parameters.RandomiseAll();
    if (setGender) parameters.gender = gender;
    if (setStereotype) parameters.stereotype = stereotype;
    Model::CharacterCreator::SetupSpecificCharacter(*person, parameters, false);
    (client ? _client : _candidate) = person;
    RefreshSide(client);
    // Revealed secrets are tracked for the candidate only, so a new client leaves them as they
    // are.
    if (!client) SetRevealedSecrets(_numJuicySecretsRevealed);
    ScoreMatch();
}

// Completes a person and shows them on their side. It can be called again for the same person: an
// existing personality and existing secrets are kept, so the secrets buttons don't reroll the
// candidate.
void CharacterMatchTestingScene::RefreshSide(bool client) {
    const auto& person = client ? _client : _candidate;
    if (!person) return;
    if (!person->Personality) person->Personality = std::make_shared<Model::CharacterPersonality>();
    // All five traits are revealed up front, for the client and the candidate alike.
    for (int trait = 0; trait < 5; ++trait) person->Personality->RevealTrait(trait);
    if (!person->Personality->HasJuicySecrets()) Model::CharacterPersonalityCreator::SetupJuicySecrets(*person->Personality);
    // A missing figure or label is skipped; the person has been completed by then, so scoring
    // doesn't depend on the display.
    if (auto* character = client ? _parts.clientCharacter : _parts.candidateCharacter) character->Setup(person);
    if (auto* label = client ? _parts.clientStereotypeLabel : _parts.candidateStereotypeLabel)
        label->SetText(Platform::EnumInfo<Model::Stereotype>::ToString(person->Stereotype));
}

// Reveals all topics of the first count secrets and hides those of the rest. With a count of 2 and
// three secrets, the first two get NUMBER_OF_TOPICS and the third gets 0. Writing the 0 matters
// when the count goes down, because the same candidate still carries the higher values. A count
// beyond the list reveals them all, and empty entries are passed over.
void CharacterMatchTestingScene::SetRevealedSecrets(int count) {
    if (!_candidate || !_candidate->Personality) return;
    auto& secrets = _candidate->Personality->JuicySecrets;
    for (int i = 0; i < static_cast<int>(secrets.size()); ++i)
        if (secrets[static_cast<std::size_t>(i)])
            secrets[static_cast<std::size_t>(i)]->NumTopicsRevealed = i < count ? Model::JuicySecret::NUMBER_OF_TOPICS : 0;
}

// Counts 0, 1, 2, 3 and then starts again at 0. The new count is applied before the side is
// refreshed and scored, so that both see it.
void CharacterMatchTestingScene::IncrementJuicySecretsRevealed() {
    _numJuicySecretsRevealed = (_numJuicySecretsRevealed + 1) % 4;
    if (_parts.numRevealedSecretsLabel) _parts.numRevealedSecretsLabel->SetText(Whole(_numJuicySecretsRevealed));
    SetRevealedSecrets(_numJuicySecretsRevealed);
    RefreshSide(false);
    ScoreMatch();
}

void CharacterMatchTestingScene::DecrementJuicySecretsRevealed() {
    // Adding 3 is one step back modulo 4 and never goes negative, where the remainder of -1 in C++
    // would be -1. From 0 it gives 3, and from 2 it gives 5 % 4 = 1.
    _numJuicySecretsRevealed = (_numJuicySecretsRevealed + 3) % 4;
    if (_parts.numRevealedSecretsLabel) _parts.numRevealedSecretsLabel->SetText(Whole(_numJuicySecretsRevealed));
    SetRevealedSecrets(_numJuicySecretsRevealed);
    RefreshSide(false);
    ScoreMatch();
}

// Scores the current pair and redraws the table; it does nothing until both people exist.
void CharacterMatchTestingScene::ScoreMatch() {
    if (!_client || !_candidate) return;
    // Starts from a new matcher so that no percentages of the previous pair are left in its
    // dictionary.
    _characterMatcher = Model::CharacterMatcher();
    _characterMatcher.MatchCharacters(*_client, *_candidate, Model::GameState::Current().get());
    Model::MatchedCouple couple;
    // The couple is set up from the matcher, so MatchCharacters has to have run first.
    couple.Setup(_client, _candidate, _characterMatcher, 0);
    // The couple lives only until this function returns; the table copies the texts it needs into
    // its rows and labels during the call.
    if (_parts.scoringUI) _parts.scoringUI->UpdateUI(_characterMatcher, couple);
}

} // namespace QOVA::Tools
