/*
 * Answers subject names in a couple's letter with the genders of the two characters it holds,
 * leaving other names to the base provider.
 */
#include "model/letters/LetterGameTextSubjectProvider.h"

#include "model/characters/Character.h"

namespace QOVA::Model {

LetterGameTextSubjectProvider::LetterGameTextSubjectProvider(std::shared_ptr<Character> client,
                                                             std::shared_ptr<Character> candidate)
    : _client(std::move(client)), _candidate(std::move(candidate)) {}

Gender LetterGameTextSubjectProvider::GetSubjectFromName(std::string_view subjectName) {
    // A missing client or candidate counts as female, so a lookup by either name still gets an
    // answer.
    if (subjectName == "client") return _client ? _client->Gender : Gender::Female;
    if (subjectName == "candidate") return _candidate ? _candidate->Gender : Gender::Female;
    if (subjectName == "customers") return GetCustomersGender(_client.get(), _candidate.get());
    return GameTextSubjectProvider::GetSubjectFromName(subjectName);
}

} // namespace QOVA::Model
