/*
 * Finds game texts by key and expands the "@" symbols in them. The string tables, symbol
 * registrations and a reusable buffer sit in one static state that the lookups, registrations and
 * expansions share. A lookup prefers the translation, falls back to English and may set
 * SubjectGender, which has to happen before the text is expanded. Expansion removes a symbol, lets
 * its processor insert text at that place and scans again from the start, so inserted text may
 * hold further symbols, while literal text is skipped.
 */
#include "model/text/GameText.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "core/toolbox/Logger.h"
#include "core/toolbox/TextCase.h"
#include "model/text/TranslationText.h"
#include "platform/TextMarkup.h"

namespace QOVA::Model {

namespace {

// With literal set, the inserted text is escaped against label markup and its range is kept out of
// later scans; otherwise it is scanned again for symbols.
struct SymbolEntry {
    GameTextSymbolProcessor processor;
    bool literal = false;
};

struct TextState {
    // Starts as an empty table and is never null, because the setters refuse null and Reset makes
    // a new one. It stays loaded under a translation as the fallback.
    std::shared_ptr<GameTextStrings> englishStrings = std::make_shared<GameTextStrings>(GameLanguage::English);
    // Null means English is in use; this pointer alone decides which language is active.
    std::shared_ptr<GameTextStrings> translatedStrings;
    std::unordered_map<std::string, SymbolEntry> symbolProcessors;
    std::vector<std::string> orderedSymbolProcessors;
    // Set by each change to the registrations, so a run of changes costs a single sort at the next
    // expansion.
    bool isOrderedSymbolProcessorsListDirty = false;
    // Reused by the outermost expansion; nested expansions take a buffer of their own.
    std::string workingStringBuilder;
    bool workingBufferInUse = false;
    std::shared_ptr<GameTextSubjectProvider> subjectProvider;
};

TextState& Texts() {
    static TextState state;
    return state;
}

// Hands out the shared working buffer, or a private one while the shared one is busy.
class WorkingBuffer {
public:
    WorkingBuffer() {
        auto& s = Texts();
        if (!s.workingBufferInUse) {
            s.workingBufferInUse = true;
            _owner = true;
            _buffer = &s.workingStringBuilder;
            _buffer->clear();
        } else {
            _buffer = &_local;
        }
    }
    ~WorkingBuffer() {
        // A nested buffer leaves the flag set, because the outer user is still working in the
        // shared string.
        if (_owner) Texts().workingBufferInUse = false;
    }
    WorkingBuffer(const WorkingBuffer&) = delete;
    WorkingBuffer& operator=(const WorkingBuffer&) = delete;

    std::string& Get() { return *_buffer; }

private:
    std::string* _buffer = nullptr;
    std::string _local;
    bool _owner = false;
};

void RegisterSymbol(const std::string& symbol, SymbolEntry entry) {
    auto& s = Texts();
    auto it = s.symbolProcessors.find(symbol);
    if (it != s.symbolProcessors.end()) {
        Logger::Instance().LogWarning("Replacing existing symbol processor: " + symbol);
        it->second = std::move(entry);
    } else {
        s.symbolProcessors.emplace(symbol, std::move(entry));
    }
    s.isOrderedSymbolProcessorsListDirty = true;
}

void RebuildOrderedSymbols() {
    auto& s = Texts();
    if (!s.isOrderedSymbolProcessorsListDirty) return;
    s.orderedSymbolProcessors.clear();
    for (auto& [symbol, entry] : s.symbolProcessors) s.orderedSymbolProcessors.push_back(symbol);
    // Sorts by first byte, then longer symbols first, then alphabetically. The first match wins,
    // so "@ab" has to come before "@a"; otherwise "@a" would match inside "@ab" and leave a stray
    // "b" in the text.
    std::sort(s.orderedSymbolProcessors.begin(), s.orderedSymbolProcessors.end(),
              [](const std::string& a, const std::string& b) {
                  unsigned char ca = a.empty() ? 0 : static_cast<unsigned char>(a[0]);
                  unsigned char cb = b.empty() ? 0 : static_cast<unsigned char>(b[0]);
                  if (ca != cb) return ca < cb;
                  if (a.size() != b.size()) return a.size() > b.size();
                  return a < b;
              });
    s.isOrderedSymbolProcessorsListDirty = false;
}

bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsSentenceEnd(char c) { return c == '.' || c == '!' || c == '?'; }

// Upper-cases the character (a UTF-8 sequence) starting at the index.
void UpperCaseAt(std::string& buffer, std::size_t index) {
    if (index >= buffer.size()) return;
    unsigned char lead = static_cast<unsigned char>(buffer[index]);
    // The lead byte gives the length of the UTF-8 sequence: 0xC3 means 2 bytes. A continuation
    // byte counts as 1, and the next line cuts a sequence that would run past the end of the
    // buffer.
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    length = std::min(length, buffer.size() - index);
    auto codePoints = VXToolbox::TextCase::Decode(std::string_view(buffer).substr(index, length));
    if (codePoints.size() != 1) return;
    char32_t upper = VXToolbox::TextCase::ToUpper(codePoints[0]);
    if (upper == codePoints[0]) return;
    std::string encoded;
    VXToolbox::TextCase::Append(encoded, upper);
    buffer.replace(index, length, encoded);
}

// Ranges of the buffer that hold literal text inserted for a person; they are never scanned.
class ProtectedRanges {
public:
    // The end of the range holding the position, or npos when the position is free.
    std::size_t EndOfRangeAt(std::size_t position) const {
        for (auto& r : _ranges)
            if (position >= r.first && position < r.second) return r.second;
        return std::string::npos;
    }
    // The first range start after the position (where a match must stop), or the limit.
    std::size_t NextStartAfter(std::size_t position, std::size_t limit) const {
        std::size_t result = limit;
        for (auto& r : _ranges)
            if (r.first > position && r.first < result) result = r.first;
        return result;
    }
    // Text of the given length was removed (negative) or inserted at the position.
    void Shift(std::size_t position, std::ptrdiff_t delta) {
        for (auto& r : _ranges) {
            // A range starting exactly at the position moves as well, and one starting earlier
            // keeps both its ends. An edit must therefore not fall inside a range.
            if (r.first >= position) {
                r.first = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(r.first) + delta);
                r.second = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(r.second) + delta);
            }
        }
    }
    void Add(std::size_t start, std::size_t end) {
        if (end > start) _ranges.emplace_back(start, end);
    }
    bool Empty() const { return _ranges.empty(); }

private:
    std::vector<std::pair<std::size_t, std::size_t>> _ranges;
};

// The next "@" at or after the position that is not inside literal text.
std::size_t NextSymbolStart(const std::string& buffer, std::size_t position, const ProtectedRanges& ranges) {
    while (true) {
        position = buffer.find('@', position);
        if (position == std::string::npos) return position;
        std::size_t end = ranges.EndOfRangeAt(position);
        if (end == std::string::npos) return position;
        // Searching goes on from the end of the range, so ranges that touch each other are skipped
        // one after another.
        position = end;
    }
}

// "@word/word" kept as it stands; returns its length, 0 when the text at p is no slash form.
std::size_t SlashFormLength(const std::string& buffer, std::size_t p, std::size_t limit) {
    std::size_t i = p + 1;
    std::size_t start = i;
    while (i < limit && IsWordChar(buffer[i])) ++i;
    // At least one word character is needed on each side of the slash. "@he/she said" gives 7,
    // while "@he/ " and "@/she" give 0.
    if (i == start || i >= limit || buffer[i] != '/') return 0;
    ++i;
    start = i;
    while (i < limit && IsWordChar(buffer[i])) ++i;
    if (i == start) return 0;
    return i - p;
}

// Each pass handles one "@": a registered symbol is replaced, a slash form is stepped over, and
// any other "@" is deleted. Every edit of the buffer that changes its length ahead of a literal
// range has to be passed on to the ranges, or they would cover the wrong text.
void ExpandInPlace(std::string& buffer, std::string_view original) {
    auto& s = Texts();
    const bool translated = s.translatedStrings != nullptr;
    ProtectedRanges ranges;
    int replacements = 0;
    std::size_t p = NextSymbolStart(buffer, 0, ranges);
    while (p != std::string::npos && p < buffer.size()) {
        // Repeated on each pass because a processor may add or remove symbols while it runs; it
        // returns at once when nothing has changed.
        RebuildOrderedSymbols();
        // A match must end before the next literal range, so an "@" in the game's text cannot form
        // a symbol together with letters a person typed.
        const std::size_t limit = ranges.NextStartAfter(p, buffer.size());
        const SymbolEntry* matched = nullptr;
        std::size_t symbolLength = 0;
        for (auto& symbol : s.orderedSymbolProcessors) {
            if (symbol.empty() || p + symbol.size() > limit) continue;
            if (buffer.compare(p, symbol.size(), symbol) != 0) continue;
            auto it = s.symbolProcessors.find(symbol);
            if (it == s.symbolProcessors.end()) continue;
            matched = &it->second;
            symbolLength = symbol.size();
            break;
        }

        if (matched) {
            // Inserted text is scanned again, so a symbol whose text contains itself would never
            // finish. At the limit the buffer is left as it stands, with the remaining symbols
            // unexpanded.
            if (replacements >= GameText::MAX_REPLACEMENTS_PER_TEXT) {
                Logger::Instance().LogWarning("Stopped expanding symbols after " +
                                              std::to_string(GameText::MAX_REPLACEMENTS_PER_TEXT) +
                                              " replacements in text: " + std::string(original));
                return;
            }
            ++replacements;
            // The processor may change the registrations; keep our own copy of it.
            SymbolEntry entry = *matched;
            // The symbol goes first, so the processor gets the index where it stood and can insert
            // there directly.
            buffer.erase(p, symbolLength);
            ranges.Shift(p, -static_cast<std::ptrdiff_t>(symbolLength));

            auto runProcessor = [&] {
                std::size_t before = buffer.size();
                if (entry.processor) entry.processor(buffer, p);
                // The inserted length is taken from the growth of the buffer, which relies on the
                // processor only inserting at p. A buffer that shrank counts as nothing inserted.
                std::size_t inserted = buffer.size() >= before ? buffer.size() - before : 0;
                // A person's text is drawn as typed, never read as label markup.
                if (entry.literal && inserted > 0 && p + inserted <= buffer.size()) {
                    std::string shown = Platform::TextMarkup::Literal(std::string_view(buffer).substr(p, inserted));
                    if (shown.size() != inserted) {
                        buffer.replace(p, inserted, shown);
                        inserted = shown.size();
                    }
                }
                // Literal text already at p moved right by what was inserted in front of it.
                ranges.Shift(p, static_cast<std::ptrdiff_t>(inserted));
                // Added after the shift, since the new range starts at p and would otherwise be
                // moved by its own length.
                if (entry.literal) ranges.Add(p, p + inserted);
            };

            // In a translation "[:name]" right after the symbol names the subject of its word forms.
            std::size_t close = std::string::npos;
            if (translated && ranges.EndOfRangeAt(p) == std::string::npos && buffer.compare(p, 2, "[:") == 0) {
                close = buffer.find(']', p + 2);
                // A closing bracket at or beyond the next literal range does not count, so typed
                // text can neither complete the tag nor be erased with it.
                if (close != std::string::npos && close >= ranges.NextStartAfter(p, buffer.size()))
                    close = std::string::npos;
            }
            if (close != std::string::npos) {
                std::string name = buffer.substr(p + 2, close - (p + 2));
                // For "[:Bob]" close is p + 5, so the name is the 3 characters from p + 2 and 6
                // characters are removed.
                std::size_t bracketLength = close + 1 - p;
                buffer.erase(p, bracketLength);
                ranges.Shift(p, -static_cast<std::ptrdiff_t>(bracketLength));
                // The named subject applies to this one symbol; the previous gender is put back
                // once the processor has run.
                Gender saved = GameText::SubjectGender;
                GameText::SubjectGender = GameText::SubjectProvider().GetSubjectFromName(name);
                runProcessor();
                GameText::SubjectGender = saved;
            } else {
                runProcessor();
            }

            // English: "a" or "an" before what was inserted, as its first word is said.
            if (!translated && p >= 2 && ranges.EndOfRangeAt(p - 2) == std::string::npos) {
                const int grown = TranslationText::FitEnglishArticleBefore(buffer, p);
                if (grown != 0) {
                    // When "a apple" with p at 2 becomes "an apple", grown is 1. Ranges from the
                    // space onwards move by one and p becomes 3, so it still points at the
                    // inserted word.
                    ranges.Shift(p - 1, grown);
                    p = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(p) + grown);
                }
            }
            // A capital is due at the start of the text or after a sentence mark and one more
            // character: in "Hi. @x" p is 4 and the point is at 2. If nothing was inserted, this
            // reaches the character that followed the symbol.
            if (p == 0 || (p >= 3 && IsSentenceEnd(buffer[p - 2]))) UpperCaseAt(buffer, p);
            // Starting over lets symbols inside the inserted text expand, along with any that it
            // completes with the text around it. Slash forms and literal ranges are simply passed
            // again.
            p = 0;
        } else {
            std::size_t slash = SlashFormLength(buffer, p, limit);
            if (slash > 0) {
                p += slash;
            } else {
                // An unknown symbol loses its "@" and keeps its word, so "@foo" becomes "foo". p
                // stays put because the next character has moved into its place.
                buffer.erase(p, 1);
                ranges.Shift(p, -1);
            }
        }
        p = NextSymbolStart(buffer, p, ranges);
    }
}

std::string ExpandSymbols(std::string_view text) {
    if (text.empty()) return std::string(text);
    RebuildOrderedSymbols();
    if (text.find('@') == std::string_view::npos) return std::string(text);
    WorkingBuffer working;
    std::string& buffer = working.Get();
    buffer.assign(text);
    ExpandInPlace(buffer, text);
    // Returns a copy, since the buffer may be the shared one that the next expansion overwrites.
    return buffer;
}

} // namespace

std::optional<std::string> GameText::GetStringOrNull(std::string_view key) {
    if (key.empty()) return std::nullopt;
    auto& s = Texts();
    const std::string_view* text = nullptr;
    if (!s.translatedStrings) {
        text = s.englishStrings->GetString(key);
    } else {
        std::string usedKey(key);
        text = s.translatedStrings->GetString(usedKey);
        // A translation may hold the text under the key with "#" in front: "x" is tried first,
        // then "#x". A key that already starts with "#" is not tried twice.
        if (!text && key[0] != '#') {
            std::string prefixed = "#" + usedKey;
            text = s.translatedStrings->GetString(prefixed);
            if (text) usedKey = std::move(prefixed);
        }
        if (text) {
            // The subject is looked up under the key that matched, which is why usedKey takes over
            // the prefixed form.
            const std::string_view* subject = s.translatedStrings->GetSubject(usedKey);
            if (subject && !subject->empty()) {
                std::string subjectName(*subject);
                Logger::Instance().Log("Using subject " + subjectName + " for " + usedKey + ".");
                // The gender stays set after the lookup, so the expansion that follows uses it. A
                // text without a subject leaves the earlier gender in place.
                SubjectGender = SubjectProvider().GetSubjectFromName(subjectName);
            }
        } else {
            text = s.englishStrings->GetString(key);
        }
    }
    if (!text) return std::nullopt;
    // A processor that looks texts up itself gets them unprocessed rather than recursing forever.
    static bool runningCustomLineProcessor = false;
    if (CustomLineProcessor && !runningCustomLineProcessor) {
        // Running a copy keeps the function alive even if it replaces or clears
        // CustomLineProcessor during the call.
        auto processor = CustomLineProcessor;
        WorkingBuffer working;
        std::string& buffer = working.Get();
        buffer.assign(*text);
        runningCustomLineProcessor = true;
        processor(buffer);
        runningCustomLineProcessor = false;
        return buffer;
    }
    return std::string(*text);
}

std::string GameText::GetString(std::string_view key) {
    auto text = GetStringOrNull(key);
    // A key found in neither table comes back as its own text.
    return text ? std::move(*text) : std::string(key);
}

std::string GameText::GetStringAndReplaceSymbols(std::string_view key) { return ReplaceSymbols(GetString(key)); }

std::string GameText::GetStringAndReplaceSymbolsWithGender(std::string_view key, Gender gender) {
    // Set before the lookup, so a subject stored with the translated text takes precedence over
    // the gender passed in. The value remains after the call.
    SubjectGender = gender;
    return ReplaceSymbols(GetString(key));
}

std::string GameText::ReplaceSymbols(std::string_view text) { return ExpandSymbols(text); }

// Appends the voice's letter to the key. In languages with fewer voice types Earthy shares "a"
// with Normal and Nerdy shares "d" with Trendy, so "greet" for Nerdy gives "greete" in English and
// "greetd" in German. A value outside the cases leaves the key unchanged.
std::string GameText::ConvertKeyForVoiceType(std::string_view key, VoiceType voice) {
    const bool fewer = UsingLanguageWithFewerVoiceTypes();
    const char* letter = nullptr;
    switch (voice) {
    case VoiceType::Normal:
        letter = "a";
        break;
    case VoiceType::Posh:
        letter = "b";
        break;
    case VoiceType::Earthy:
        letter = fewer ? "a" : "c";
        break;
    case VoiceType::Trendy:
        letter = "d";
        break;
    case VoiceType::Nerdy:
        letter = fewer ? "d" : "e";
        break;
    }
    std::string result(key);
    if (letter) result += letter;
    return result;
}

bool GameText::UsingLanguageWithFewerVoiceTypes() {
    auto language = Language();
    return language == GameLanguage::French || language == GameLanguage::German || language == GameLanguage::Italian;
}

// The processor receives the text with the symbol already removed and the index where it stood.
// What it inserts is scanned again, so it may contain symbols itself.
void GameText::AddSymbolProcessor(const std::string& symbol, GameTextSymbolProcessor processor) {
    RegisterSymbol(symbol, SymbolEntry{std::move(processor), false});
}

void GameText::AddLocalisedStringForSymbol(const std::string& symbol, const std::string& text) {
    RegisterSymbol(symbol,
                   SymbolEntry{[text](std::string& buffer, std::size_t index) { buffer.insert(index, text); }, false});
}

void GameText::AddLiteralSymbolProcessor(const std::string& symbol, GameTextSymbolProcessor processor) {
    RegisterSymbol(symbol, SymbolEntry{std::move(processor), true});
}

// For text a person typed: an "@" in it stays visible and is not expanded, unlike text added
// through AddLocalisedStringForSymbol.
void GameText::AddLiteralStringForSymbol(const std::string& symbol, const std::string& text) {
    RegisterSymbol(symbol,
                   SymbolEntry{[text](std::string& buffer, std::size_t index) { buffer.insert(index, text); }, true});
}

void GameText::RemoveSymbolProcessor(const std::string& symbol) {
    auto& s = Texts();
    s.symbolProcessors.erase(symbol);
    // The ordered list still holds the removed name until it is rebuilt; the matching loop skips
    // names that have no entry.
    s.isOrderedSymbolProcessorsListDirty = true;
}

void GameText::ClearSymbolProcessors() {
    auto& s = Texts();
    s.symbolProcessors.clear();
    s.isOrderedSymbolProcessorsListDirty = true;
}

bool GameText::HasSymbolProcessor(const std::string& symbol) { return Texts().symbolProcessors.count(symbol) > 0; }

// Makes the given table the active one; null changes nothing. An English table also drops the
// translation, while any other language keeps the English table for keys the translation lacks.
void GameText::SetStrings(std::shared_ptr<GameTextStrings> strings) {
    if (!strings) return;
    auto& s = Texts();
    GameLanguage language = strings->Language();
    if (language == GameLanguage::English) {
        s.englishStrings = std::move(strings);
        s.translatedStrings.reset();
    } else {
        s.translatedStrings = std::move(strings);
    }
    TranslationText::AddGenderSymbolsForLanguage(language);
}

bool GameText::HasStrings() {
    auto& s = Texts();
    // The English table exists from the start but is empty, so the counts decide and not the
    // pointers.
    return (s.englishStrings && s.englishStrings->Count() > 0) || (s.translatedStrings && s.translatedStrings->Count() > 0);
}

// Replaces the English table without touching a loaded translation, so the active language stays
// the same. Null and tables in other languages are ignored.
void GameText::SetEnglishFallback(std::shared_ptr<GameTextStrings> strings) {
    if (!strings || strings->Language() != GameLanguage::English) return;
    Texts().englishStrings = std::move(strings);
}

GameLanguage GameText::Language() {
    auto& s = Texts();
    return s.translatedStrings ? s.translatedStrings->Language() : s.englishStrings->Language();
}

// The default provider is fetched on first use. The returned reference holds only until the
// provider is replaced, so it should not be stored.
GameTextSubjectProvider& GameText::SubjectProvider() {
    auto& s = Texts();
    if (!s.subjectProvider) s.subjectProvider = GameTextSubjectProvider::GetDefault();
    return *s.subjectProvider;
}

void GameText::SetSubjectProvider(std::shared_ptr<GameTextSubjectProvider> provider) {
    Texts().subjectProvider = provider ? std::move(provider) : GameTextSubjectProvider::GetDefault();
}

void GameText::ResetSubjectProvider() { Texts().subjectProvider = GameTextSubjectProvider::GetDefault(); }

// Returns the shared state to an empty English table with no translation, symbols or custom line
// processor, and both genders to male. Strings and symbols must be set again afterwards.
void GameText::Reset() {
    TranslationText::ForgetGenderSymbols();
    auto& s = Texts();
    s.englishStrings = std::make_shared<GameTextStrings>(GameLanguage::English);
    s.translatedStrings.reset();
    s.symbolProcessors.clear();
    s.orderedSymbolProcessors.clear();
    // The map and the ordered list are both empty now, so they agree and no rebuild is due.
    s.isOrderedSymbolProcessorsListDirty = false;
    s.subjectProvider = GameTextSubjectProvider::GetDefault();
    SubjectGender = Gender::Male;
    LastSpeakerGender = Gender::Male;
    CustomLineProcessor = nullptr;
}

} // namespace QOVA::Model
