#include "model/text/TranslationText.h"

#include <cctype>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/toolbox/StringToolbox.h"
#include "model/text/GameText.h"
#include "model/text/StringsLanguageLoader.h"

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
    auto table = SpreadsheetDatabase::Instance().GetTable(StringsLanguageLoader::GetCodeForLanguage(language) +
                                                          "_gender_symbols");
    for (int r = 1; r < table->Length(); ++r) {
        SpreadsheetTableRow row(r, table.get());
        const std::string& symbol = row.GetValueFromColumnIndex(0);
        if (symbol.empty()) continue;
        std::string masculine = row.GetValueFromColumnIndex(1);
        std::string feminine = row.GetValueFromColumnIndex(2);
        std::string nonBinary = row.GetValueFromColumnIndex(3);
        GameText::AddSymbolProcessor(symbol, [masculine, feminine, nonBinary](std::string& buffer, std::size_t index) {
            ReplaceSubjectGenderSymbol(buffer, index, masculine, feminine, nonBinary);
        });
        GenderSymbolsList().push_back(symbol);
    }
}

void TranslationText::ReplaceSubjectGenderSymbol(std::string& buffer, std::size_t index, const std::string& masculine,
                                                 const std::string& feminine, const std::string& nonBinary) {
    const std::string* form = &feminine;
    if (GameText::SubjectGender == Gender::Male)
        form = &masculine;
    else if (GameText::SubjectGender == Gender::NonBinary)
        form = &nonBinary;
    buffer.insert(index, *form);
}

void TranslationText::ReplaceOccupationInDialogue(GameLanguage, std::string& buffer, std::size_t index,
                                                  const std::string& occupationKey) {
    std::string text;
    if (GameText::Language() == GameLanguage::English) {
        // Without the table (or the job) the job goes in without its article.
        auto table = SpreadsheetDatabase::Instance().GetTable("occupations");
        if (auto row = table ? table->GetRowByKey(occupationKey) : std::nullopt)
            text = row->GetValueFromColumn("article") + " ";
    }
    text += GameText::GetString(occupationKey);
    buffer.insert(index, text);
}

void TranslationText::ReplaceInterestString(GameLanguage language, std::string& buffer, std::size_t index,
                                            const std::string& interestKey, Gender gender, bool includeArticle) {
    buffer.insert(index, GetInterestString(language, interestKey, gender, includeArticle));
}

std::string TranslationText::GetInterestString(GameLanguage language, const std::string& interestKey, Gender gender,
                                               bool includeArticle) {
    if (language == GameLanguage::English) return GameText::GetString(interestKey);
    std::string text = GameText::GetStringAndReplaceSymbolsWithGender(interestKey, gender);
    if (language == GameLanguage::Spanish && !includeArticle) {
        for (const char* article : {"los", "las", "la", "el"})
            text = VXToolbox::StringToolbox::RemoveFirstWordIfMatch(text, article);
    }
    if (language == GameLanguage::Italian && includeArticle) {
        auto table = SpreadsheetDatabase::Instance().GetTable("it_InterestsOccupations");
        if (auto row = table->GetRowByKey(interestKey)) {
            // A row shorter than the header has no article.
            std::string article = row->GetValueFromColumn("article");
            if (!article.empty()) {
                char last = article.back();
                bool endsInMark = std::ispunct(static_cast<unsigned char>(last)) || article.ends_with("\xE2\x80\x99");
                text = article + (endsInMark ? "" : " ") + text;
            }
        }
    }
    return text;
}

} // namespace QOVA::Model
