#pragma once
#include <memory>

#include "model/text/GameTextSubjectProvider.h"

namespace QOVA::Model {

// Subjects of a couple's letter: its own client and candidate rather than the current ones.
class LetterGameTextSubjectProvider : public GameTextSubjectProvider {
public:
    LetterGameTextSubjectProvider(std::shared_ptr<Character> client, std::shared_ptr<Character> candidate);

    Gender GetSubjectFromName(std::string_view subjectName) override;

protected:
    std::shared_ptr<Character> _client;
    std::shared_ptr<Character> _candidate;
};

} // namespace QOVA::Model
