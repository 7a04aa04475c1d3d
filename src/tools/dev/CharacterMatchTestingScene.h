/*
 * Declares a developer scene that matches a client with a candidate, along with the two kinds of
 * panel it uses. A choice panel raises OnGenerate with a gender and a stereotype, and the payload
 * has the same shape as the last four parameters of NewSide. The scene keeps the two people, the
 * matcher and one subscription per side. The scoring panel takes the matcher and the couple as
 * arguments, so it keeps just the rows and objects it shows.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "model/characters/Gender.h"
#include "model/characters/Stereotype.h"
#include "model/matchmaking/CharacterMatcher.h"
#include "model/matchmaking/MatchedCouple.h"
#include "platform/Math.h"

namespace Engine {
class GameObject;
namespace UI {
class Button;
class Label;
} // namespace UI
} // namespace Engine

namespace QOVA {
// Used here just as pointer types, so the names are enough. A source file that touches their
// members must include their own headers.
class SceneCharacter;
class SpreadsheetTable;
} // namespace QOVA

namespace QOVA::Tools {

// One side's choice of the next person: a gender and a stereotype, each possibly left open.
class CharacterMatchTestingGenerateCharacterUI : public Engine::Component {
public:
    // Each bool says whether the value after it was chosen. An open choice is sent as 0, so a
    // listener must test the flag before it reads the value.
    Engine::Event<bool, Model::Gender, bool, Model::Stereotype> OnGenerate;

    void IncrementGender();
    void DecrementGender();
    void IncrementStereotype();
    void DecrementStereotype();
    // Raises OnGenerate with the choices (0 where a choice is open).
    void Generate();
    // Raises OnGenerate with nothing chosen.
    void Random();

    const std::optional<Model::Gender>& Gender() const { return _gender; }
    const std::optional<Model::Stereotype>& Stereotype() const { return _stereotype; }
    std::string GenderText() const;
    std::string StereotypeText() const;

    Engine::ObjectRef<Engine::UI::Label> _genderLabel;
    Engine::ObjectRef<Engine::UI::Label> _stereotypeLabel;

private:
    void UpdateLabels();

    // An empty optional means the choice is open, which is not the same as holding the enum value
    // 0.
    std::optional<Model::Gender> _gender;
    std::optional<Model::Stereotype> _stereotype;
};

// The table of the two-way score, category by category, with the weights and shares.
class CharacterMatchTestingScoringUI : public Engine::Component {
public:
    // Text and colour are kept per side, so the two cells of one row can differ in colour. A
    // colour that is not set stays white.
    struct Row {
        std::string name;
        std::string client;
        std::string candidate;
        Platform::Color clientColour = Platform::Color::White();
        Platform::Color candidateColour = Platform::Color::White();
    };

    // The rows for a matched couple, top to bottom; empty rows are three empty texts.
    static std::vector<Row> Rows(const Model::CharacterMatcher& matcher, const Model::MatchedCouple& couple,
                                 const SpreadsheetTable* letterScoring);
    // The static helpers get their input through arguments, so they can be called without a
    // component in a scene.
    static std::string GetWeightValues(const SpreadsheetTable* letterScoring, int row);
    static std::string GetPercString(const Model::CharacterMatcher& matcher, const std::string& key);
    static std::string PersonalityString(const Model::CharacterMatcher& matcher, int side);
    static Platform::Color GetColorForRangeValue(int value);
    // "Positive (A)" and its colour: green for a positive couple, red otherwise.
    static std::string OutcomeText(const Model::MatchedCouple& couple);
    static Platform::Color OutcomeColour(const Model::MatchedCouple& couple);

    void UpdateUI(const Model::CharacterMatcher& matcher, const Model::MatchedCouple& couple);
    void ClearStats();
    void AddStatRow(const Row& row);
    const std::vector<Row>& ShownRows() const { return _shownRows; }

    Engine::ObjectRef<Engine::UI::Label> _outcomeLabel;
    Engine::ObjectRef<Engine::UI::Label> _clientNameLabel;
    Engine::ObjectRef<Engine::UI::Label> _candidateNameLabel;
    Engine::ObjectRef<Engine::GameObject> _informationParentGO;
    float _startLinePosY = 70;
    float _lineSpacing = 36;

private:
    // Starts from its own literal 70. Assigning another value to _startLinePosY does not move this
    // one by itself.
    float _currentLinePosY = 70;
    std::vector<Row> _shownRows;
    std::vector<Engine::ObjectRef<Engine::GameObject>> _rowObjects;
};

// Pairs a random client with a random candidate and lays out how well each likes the other.
class CharacterMatchTestingScene : public Engine::Component {
public:
    static constexpr const char* SceneName = "CharacterMatchTestingScene";
    static constexpr std::int32_t ClientId = 100;
    static constexpr std::int32_t CandidateId = 200;
    static void Register();

    // Parts that are not filled in stay null. These are plain pointers: they own nothing and do
    // not notice when an object is destroyed, so they are valid only while the scene's objects
    // live.
    struct Parts {
        CharacterMatchTestingScoringUI* scoringUI = nullptr;
        SceneCharacter* clientCharacter = nullptr;
        SceneCharacter* candidateCharacter = nullptr;
        Engine::UI::Label* clientStereotypeLabel = nullptr;
        Engine::UI::Label* candidateStereotypeLabel = nullptr;
        CharacterMatchTestingGenerateCharacterUI* clientGenerateUI = nullptr;
        CharacterMatchTestingGenerateCharacterUI* candidateGenerateUI = nullptr;
        Engine::GameObject* juicySecretsControls = nullptr;
        Engine::UI::Label* juicySecretsWarningLabel = nullptr;
        Engine::UI::Label* numRevealedSecretsLabel = nullptr;
    };
    void Setup(const Parts& parts);
    void OnLoaded();

    void NewRandomMatch();
    void IncrementJuicySecretsRevealed();
    void DecrementJuicySecretsRevealed();

    // Returns the scene's own pointer by reference, null until a person is assigned. A caller that
    // needs this person after the side is replaced must copy the shared_ptr.
    const std::shared_ptr<Model::Character>& Client() const { return _client; }
    const std::shared_ptr<Model::Character>& Candidate() const { return _candidate; }
    const Model::CharacterMatcher& Matcher() const { return _characterMatcher; }
    int NumJuicySecretsRevealed() const { return _numJuicySecretsRevealed; }
    const Parts& GetParts() const { return _parts; }

private:
    // The first flag picks the side. The others follow the OnGenerate payload, so gender and
    // stereotype mean something only when the flag before each is true.
    void NewSide(bool client, bool setGender, Model::Gender gender, bool setStereotype, Model::Stereotype stereotype);
    void RefreshSide(bool client);
    void SetRevealedSecrets(int count);
    void ScoreMatch();

    Parts _parts;
    std::shared_ptr<Model::Character> _client;
    std::shared_ptr<Model::Character> _candidate;
    Model::CharacterMatcher _characterMatcher;
    int _numJuicySecretsRevealed = 0;
    // Declared last, so both subscriptions are destroyed before the matcher and the people above
    // them.
    Engine::Subscription _clientGenerate;
    Engine::Subscription _candidateGenerate;
};

} // namespace QOVA::Tools
