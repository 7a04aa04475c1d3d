#include "model/text/TranslationText.h"

#include "model/text/GameText.h"

namespace QOVA::Model {

namespace {
std::vector<std::string>& GenderSymbolsList() {
    static std::vector<std::string> symbols;
    return symbols;
}
} // namespace

void TranslationText::ForgetGenderSymbols() {
    for (auto& symbol : GenderSymbolsList()) GameText::RemoveSymbolProcessor(symbol);
    GenderSymbolsList().clear();
}

const std::vector<std::string>& TranslationText::GenderSymbols() { return GenderSymbolsList(); }

void TranslationText::AddGenderSymbolsForLanguage(GameLanguage language) {
    ForgetGenderSymbols();
    if (language == GameLanguage::English) return;
}

void TranslationText::ReplaceSubjectGenderSymbol(std::string& buffer, std::size_t index, const std::string& masculine,
                                                 const std::string& feminine, const std::string& nonBinary) {
    const std::string* form = &feminine;
    if (GameText::SubjectGender == Gender::Male) form = &masculine;
    else if (GameText::SubjectGender == Gender::NonBinary) form = &nonBinary;
    buffer.insert(index, *form);
}

void TranslationText::ReplaceOccupationInDialogue(GameLanguage, std::string& buffer, std::size_t index,
                                                  const std::string& occupationKey) {
    buffer.insert(index, GameText::GetString(occupationKey));
}

void TranslationText::ReplaceInterestString(GameLanguage language, std::string& buffer, std::size_t index,
                                            const std::string& interestKey, Gender gender, bool includeArticle) {
    buffer.insert(index, GetInterestString(language, interestKey, gender, includeArticle));
}

std::string TranslationText::GetInterestString(GameLanguage language, const std::string& interestKey, Gender gender,
                                               bool) {
    if (language == GameLanguage::English) return GameText::GetString(interestKey);
    return GameText::GetStringAndReplaceSymbolsWithGender(interestKey, gender);
}

} // namespace QOVA::Model
