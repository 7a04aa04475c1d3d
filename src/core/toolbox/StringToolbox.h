#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/toolbox/FormatException.h"

namespace VXToolbox {

// Text helpers. Comparisons are ordinal; texts are UTF-8. Numbers are read in the
// culture-independent format ("." decimal point, "," thousands separator) whatever the machine's locale.
class StringToolbox {
public:
    // Equality; an absent (null) text equals only another absent one.
    static bool Compare(std::string_view a, std::string_view b) { return a.size() == b.size() && a == b; }
    static bool Compare(const std::string* a, const std::string* b);

    static std::string GetNumberAsOrdinal(int n);
    static std::vector<std::string> GetArrayFromCommaSeperatedString(std::string_view text);
    static bool CompareSubstrings(std::string_view a, int startA, std::string_view b, int startB, int length);
    static bool DelimitedStringContains(std::string_view text, std::string_view delimiter, std::string_view value);
    static void ClearStringArray(std::vector<std::string>& array);
    static void RemoveAllContiguousStringsFromListThatMatchIndex(std::vector<std::string>& list, int index);
    static std::string RemoveFirstWordIfMatch(const std::string& text, std::string_view word);

    static bool CharIsVowel(char c);
    static bool IsCharEndOfSentence(char c) { return c == '!' || c == '.' || c == '?'; }
    static bool IsCharReplaceSymbol(char c) { return c == '@'; }

    // Capitalises the start of the text and of each sentence, leaving "[..]" and "<..>" markup alone.
    static std::string CheckSentences(const std::string& text);
    static std::string UpperCaseFirst(const std::string& text);
    static std::string LowerCaseFirst(const std::string& text);
    static bool IsUpperCaseFirst(std::string_view text);

    // Every occurrence of `part`, left to right, replaced by `with` (which is not searched again).
    static void ReplaceAll(std::string& text, std::string_view part, std::string_view with);

    // White space trimmed from both ends (space, tab, line ends).
    static std::string_view Trim(std::string_view text);

    static bool TryParseInt(std::string_view text, std::int32_t& result, bool errorOnFail = false);
    static std::int32_t ParseInt(std::string_view text, bool errorOnFail = false);
    static bool TryParseFloat(std::string_view text, float& result);
    static float ParseFloat(std::string_view text);
    static bool TryParseDouble(std::string_view text, double& result);
    static double ParseDouble(std::string_view text);
    static bool TryParseBool(std::string_view text, bool& result);
    static bool ParseBool(std::string_view text);
};

} // namespace VXToolbox
