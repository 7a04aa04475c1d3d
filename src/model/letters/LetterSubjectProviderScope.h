#pragma once
#include <memory>

#include "model/text/GameText.h"

namespace QOVA::Model {

// Installs a letter's subject provider while its text is built; the default comes back however
// the building ends.
class LetterSubjectProviderScope {
public:
    explicit LetterSubjectProviderScope(std::shared_ptr<GameTextSubjectProvider> provider)
        : _active(provider != nullptr) {
        if (_active) GameText::SetSubjectProvider(std::move(provider));
    }
    ~LetterSubjectProviderScope() {
        if (_active) GameText::ResetSubjectProvider();
    }
    LetterSubjectProviderScope(const LetterSubjectProviderScope&) = delete;
    LetterSubjectProviderScope& operator=(const LetterSubjectProviderScope&) = delete;

private:
    bool _active;
};

} // namespace QOVA::Model
