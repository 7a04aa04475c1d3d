#pragma once
// Helpers of the letter tests: letter tables and texts written in the test, and couples set up
// by hand so that each case shows the status, levels and counts it depends on.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/characters/Character.h"
#include "model/characters/generation/GenerationTestSupport.h"
#include "model/matchmaking/MatchedCouple.h"
#include "model/text/GameText.h"
#include "model/text/GameTextSubjectProvider.h"
#include "model/text/TextTestSupport.h"

namespace LetterTest {

using namespace QOVA::Model;

// A one-column letter table whose rows are "#<prefix>01" .. "#<prefix><rows>".
inline std::shared_ptr<QOVA::SpreadsheetTable> KeyTable(const std::string& name, const std::string& prefix, int rows) {
    std::vector<std::string> lines{"key"};
    for (int r = 1; r <= rows; ++r) lines.push_back("#" + prefix + (r < 10 ? "0" : "") + std::to_string(r));
    return GenerationTest::MakeTable(name, lines);
}

inline std::string RowKey(const std::string& prefix, int row) {
    return "#" + prefix + (row < 10 ? "0" : "") + std::to_string(row);
}

inline std::shared_ptr<Character> Person(int id, const std::string& firstName, Gender gender,
                                         VoiceType voice = VoiceType::Normal) {
    auto c = Character::Create(id);
    c->SetFirstName(firstName);
    c->SetLastName("Doe");
    c->Gender = gender;
    c->SpeechVoice = voice;
    c->AddPersonalityData();
    return c;
}

inline std::shared_ptr<MatchedCouple> Couple(std::shared_ptr<Character> client, std::shared_ptr<Character> candidate,
                                             CoupleRelationshipStatus status, int clientLevel, int candidateLevel) {
    auto couple = std::make_shared<MatchedCouple>();
    couple->Client = std::move(client);
    couple->Candidate = std::move(candidate);
    couple->RelationshipStatus = status;
    couple->ClientRelationshipLevel = clientLevel;
    couple->CandidateRelationshipLevel = candidateLevel;
    return couple;
}

// The text service and the fixture tables, as the game starts them, for every letter test.
class LetterTestBase : public QOVATest::TextTestBase {
protected:
    GenerationTest::FixtureDatabase db;
};

} // namespace LetterTest
