/*
 * Parses, compares and edits text by fixed rules that do not depend on the system's locale. Number
 * texts go through ScanNumber, which splits them into NumberParts; PartsToInt turns these into an
 * integer, while ParseReal rebuilds a plain text from them for std::from_chars. The TryParse
 * methods report failure by returning false and leave the result untouched, and the Parse methods
 * wrap them and throw FormatException. Sentence and first-letter casing relies on TextCase, which
 * works on code points, while the other comparisons work on bytes.
 */
#include "core/toolbox/StringToolbox.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/toolbox/ListToolbox.h"
#include "core/toolbox/TextCase.h"
#include "platform/Log.h"

namespace VXToolbox {
namespace {

// The range covers tab, line feed, vertical tab, form feed and carriage return.
bool IsNumberSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr std::string_view CurrencySign = "\xC2\xA4"; // the culture-independent currency sign

// A number text taken apart: sign, its significant digits, how many of them stand before the
// decimal point, and the exponent.
struct NumberParts {
    // "-12.5e3" becomes negative, digits "125", integerDigits 2 and exponent 3. Leading zeros stay
    // in digits.
    bool negative = false;
    std::string digits;
    long long integerDigits = 0;
    long long exponent = 0;
};

// Reads the text from left to right: affixes, digits, optional fraction, optional exponent,
// affixes. Digits are appended to `out`, so it must be freshly made, and after a failure it may be
// half filled.
bool ScanNumber(std::string_view s, NumberParts& out) {
    size_t i = 0;
    const size_t n = s.size();
    auto skipSpace = [&] {
        while (i < n && IsNumberSpace(s[i])) ++i;
    };
    auto atCurrency = [&] { return s.substr(i, CurrencySign.size()) == CurrencySign; };
    // Both affix passes share these flags, so a sign, a parenthesis pair or a currency sign is
    // accepted once in the whole text: "5-" reads as -5, but "-5-" fails.
    bool sign = false, paren = false, closed = false, currency = false;

    // Sign, parenthesis and currency sign before or after the digits, white space between them.
    auto affixes = [&](bool trailing) {
        skipSpace();
        while (i < n) {
            if ((s[i] == '+' || s[i] == '-') && !sign && !paren) {
                sign = true;
                out.negative = s[i] == '-';
                ++i;
            } else if (!trailing && s[i] == '(' && !sign && !paren) {
                paren = true;
                ++i;
            } else if (trailing && s[i] == ')' && paren && !closed) {
                closed = true;
                ++i;
            } else if (!currency && atCurrency()) {
                currency = true;
                i += CurrencySign.size();
            } else {
                break;
            }
            skipSpace();
        }
    };

    affixes(false);

    bool anyDigit = false;
    // Commas after the first digit are dropped without checking the group size, so "1,234" and
    // "12,34" both give 1234. A leading comma ends the loop with no digit read.
    while (i < n && (IsDigit(s[i]) || (s[i] == ',' && anyDigit))) {
        if (s[i] != ',') {
            out.digits += s[i];
            anyDigit = true;
        }
        ++i;
    }
    out.integerDigits = static_cast<long long>(out.digits.size());
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && IsDigit(s[i])) {
            out.digits += s[i];
            anyDigit = true;
            ++i;
        }
    }
    // At least one digit is needed on either side of the point: "5." and ".5" pass, "." does not.
    if (!anyDigit) return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        bool expNegative = false;
        if (j < n && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        // An "e" must be followed by digits, so "5e" and "5e+" fail as a whole.
        if (j >= n || !IsDigit(s[j])) return false;
        long long exponent = 0;
        while (j < n && IsDigit(s[j])) {
            // Stops growing once it reaches 100000, which keeps a long exponent from overflowing;
            // the remaining digits are still consumed.
            if (exponent < 100000) exponent = exponent * 10 + (s[j] - '0');
            ++j;
        }
        out.exponent = expNegative ? -exponent : exponent;
        i = j;
    }

    affixes(true);
    // Anything left over makes the text invalid, as does an opening parenthesis without its
    // closing one.
    if (i != n || paren != closed) return false;
    // Parentheses mean a negative number: "(5)" is -5.
    if (paren) out.negative = true;
    return true;
}

// Shifts the decimal point by the exponent and accepts the number only if it is whole. "1.50e1"
// has digits "150" and scale 2, so it gives 15 with a zero left over; "1.5" leaves a 5 and fails.
bool PartsToInt(const NumberParts& parts, std::int32_t& result) {
    long long scale = parts.integerDigits + parts.exponent;
    long long size = static_cast<long long>(parts.digits.size());
    long long value = 0;
    // The negative side reaches one further, so -2147483648 is accepted.
    const long long limit = parts.negative ? 2147483648LL : 2147483647LL;
    for (long long k = 0; k < scale; ++k) {
        // An exponent larger than the digits at hand fills up with zeros: "5e2" gives 500.
        int digit = k < size ? parts.digits[static_cast<size_t>(k)] - '0' : 0;
        value = value * 10 + digit;
        // Checked after each digit, so the 64-bit value never comes near overflow.
        if (value > limit) return false;
    }
    // Digits after the decimal point are allowed only when they are all zero.
    for (long long k = scale < 0 ? 0 : scale; k < size; ++k)
        if (parts.digits[static_cast<size_t>(k)] != '0') return false;
    result = static_cast<std::int32_t>(parts.negative ? -value : value);
    return true;
}

std::string_view TrimAll(std::string_view s) {
    while (!s.empty() && IsNumberSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsNumberSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Folds only the letters A to Z; other bytes, including those of accented UTF-8 letters, must
// match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Reads the names for not-a-number and the infinities. It runs before ScanNumber, which accepts
// only texts with digits.
template <typename T>
bool SpecialValue(std::string_view text, T& result) {
    auto t = TrimAll(text);
    if (EqualsIgnoreCase(t, "NaN"))
        result = std::numeric_limits<T>::quiet_NaN();
    else if (EqualsIgnoreCase(t, "Infinity") || EqualsIgnoreCase(t, "+Infinity"))
        result = std::numeric_limits<T>::infinity();
    else if (EqualsIgnoreCase(t, "-Infinity"))
        result = -std::numeric_limits<T>::infinity();
    else
        return false;
    return true;
}

template <typename T>
bool ParseReal(std::string_view text, T& result) {
    if (SpecialValue(text, result)) return true;
    NumberParts parts;
    if (!ScanNumber(text, parts)) return false;
    // The point is removed and its place moved into the exponent: "1,234.50" becomes "123450e-2".
    // std::from_chars would stop at the comma and takes no leading plus or parentheses.
    long long fraction = static_cast<long long>(parts.digits.size()) - parts.integerDigits;
    std::string canonical = parts.digits + "e" + std::to_string(parts.exponent - fraction);
    T value{};
    auto [ptr, ec] = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    // from_chars gives the same error for too large and too small, so the number is read again as
    // a double to tell them apart. For a float, "1e-50" becomes 0 and "1e50" is refused. If a
    // double cannot hold it either, the sign of the adjusted exponent decides.
    if (ec == std::errc::result_out_of_range) {
        // Too small to represent reads as zero; too large is not a number we accept.
        double wide = 0;
        auto [p2, ec2] = std::from_chars(canonical.data(), canonical.data() + canonical.size(), wide);
        bool tiny = (ec2 == std::errc() && std::fabs(wide) < 1.0) ||
                    (ec2 == std::errc::result_out_of_range && parts.exponent - fraction < 0);
        if (!tiny) return false;
        value = 0;
    } else if (ec != std::errc()) {
        return false;
    }
    // The sign is applied last because the rebuilt text has none.
    result = parts.negative ? -value : value;
    return true;
}

} // namespace

bool StringToolbox::Compare(const std::string* a, const std::string* b) {
    // Two null pointers are equal; a null and a string, even an empty one, are not.
    if (!a || !b) return a == b;
    return Compare(std::string_view(*a), std::string_view(*b));
}

std::string StringToolbox::GetNumberAsOrdinal(int n) {
    std::string text = std::to_string(n);
    if (n < 0) return text + "th";
    // 11, 12 and 13 are tested before the last digit, which would otherwise give "11st" or
    // "112nd"; 21 still becomes "21st".
    int lastTwo = n % 100;
    if (lastTwo == 11 || lastTwo == 12 || lastTwo == 13) return text + "th";
    switch (n % 10) {
    case 1:
        return text + "st";
    case 2:
        return text + "nd";
    case 3:
        return text + "rd";
    default:
        return text + "th";
    }
}

std::string_view StringToolbox::Trim(std::string_view text) { return TrimAll(text); }

// Gives one part more than there are commas and keeps empty parts: "a, b," gives "a", "b" and "",
// and an empty text gives a single empty part.
std::vector<std::string> StringToolbox::GetArrayFromCommaSeperatedString(std::string_view text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        auto comma = text.find(',', start);
        auto part = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        parts.emplace_back(Trim(part));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return parts;
}

bool StringToolbox::CompareSubstrings(std::string_view a, int startA, std::string_view b, int startB, int length) {
    // Negative starts must be refused before the sums below, where they would turn into huge
    // unsigned numbers.
    if (startA < 0 || startB < 0) return false;
    // An empty stretch matches as long as both starts lie within their texts, the end position
    // included.
    if (length <= 0) return static_cast<size_t>(startA) <= a.size() && static_cast<size_t>(startB) <= b.size();
    auto len = static_cast<size_t>(length);
    // A stretch running past either end is a mismatch; it is not shortened to fit.
    if (startA + len > a.size() || startB + len > b.size()) return false;
    return a.substr(static_cast<size_t>(startA), len) == b.substr(static_cast<size_t>(startB), len);
}

// Compares each segment with the value exactly, including case and white space. Although only the
// delimiter ignores case, an empty text returns false even for an empty value.
bool StringToolbox::DelimitedStringContains(std::string_view text, std::string_view delimiter, std::string_view value) {
    if (text.empty() || delimiter.empty()) return false;
    size_t start = 0;
    // Start may equal the size, so a trailing delimiter yields a last empty segment: "a;b;"
    // contains "".
    while (start <= text.size()) {
        // The delimiter is found ignoring letter case.
        size_t found = std::string_view::npos;
        for (size_t i = start; i + delimiter.size() <= text.size(); ++i) {
            if (EqualsIgnoreCase(text.substr(i, delimiter.size()), delimiter)) {
                found = i;
                break;
            }
        }
        auto segment = text.substr(start, found == std::string_view::npos ? std::string_view::npos : found - start);
        if (segment == value) return true;
        if (found == std::string_view::npos) break;
        start = found + delimiter.size();
    }
    return false;
}

void StringToolbox::ClearStringArray(std::vector<std::string>& array) {
    // Empties the strings but keeps the number of entries.
    for (auto& s : array) s.clear();
}

void StringToolbox::RemoveAllContiguousStringsFromListThatMatchIndex(std::vector<std::string>& list, int index) {
    ListToolbox::RemoveAllContiguousItemsThatMatchIndex<std::string>(
        list, index, [](const std::string& a, const std::string& b) { return Compare(a, b); });
}

// The word must be followed by a space, which is removed with it: "the cat" without "the" gives
// "cat", while "theory" and a lone "the" stay unchanged.
std::string StringToolbox::RemoveFirstWordIfMatch(const std::string& text, std::string_view word) {
    if (text.size() > word.size() && text.compare(0, word.size(), word) == 0 && text[word.size()] == ' ')
        return text.substr(word.size() + 1);
    return text;
}

bool StringToolbox::CharIsVowel(char c) {
    switch (c) {
    case 'A':
    case 'E':
    case 'I':
    case 'O':
    case 'U':
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
        return true;
    default:
        return false;
    }
}

// Capitalises the first letter of the text and of each sentence after a full stop, exclamation
// mark or question mark. It works on decoded code points, so an accented letter is one element and
// changing its case cannot shift the indexes.
std::string StringToolbox::CheckSentences(const std::string& text) {
    if (text.empty()) return text;
    auto cps = TextCase::Decode(text);
    const size_t n = cps.size();
    // An opening inverted question or exclamation mark is stepped over, so the letter behind it
    // gets the capital.
    size_t first = (cps[0] == U'\u00BF' || cps[0] == U'\u00A1') ? 1 : 0;
    if (first < n && TextCase::IsLetter(cps[first]) && !TextCase::IsUpper(cps[first]))
        cps[first] = TextCase::ToUpper(cps[first]);

    size_t i = 0;
    while (i < n) {
        char32_t c = cps[i];
        if (c != U'.' && c != U'!' && c != U'?') {
            ++i;
            continue;
        }
        if (i + 1 >= n || cps[i + 1] == U'.') {
            // Jumps over an ellipsis, so in "Wait... what" the second word stays in lower case. A
            // mark at the very end also lands here and ends the loop.
            i += 3;
            continue;
        }
        // Skip the character after the mark (normally a space), then find the next letter or
        // digit outside markup.
        size_t k = i + 2;
        // Letters inside brackets or tags do not count: in "Hello. <b>world" the b is passed over
        // and the w becomes a capital. Both bracket kinds share one depth, and a stray closing one
        // is ignored.
        int depth = 0;
        size_t found = n;
        for (; k < n; ++k) {
            char32_t d = cps[k];
            if (d == U'[' || d == U'<')
                ++depth;
            else if (d == U']' || d == U'>') {
                if (depth > 0) --depth;
            } else if (depth == 0 && (TextCase::IsLetter(d) || TextCase::IsDigit(d))) {
                found = k;
                break;
            }
        }
        // A letter right behind an @ or an apostrophe keeps its case. A digit also counts as the
        // start of the sentence, so the word after it is not capitalised.
        if (found < n && !(cps[found - 1] == U'@' || cps[found - 1] == U'\'')) {
            if (TextCase::IsLower(cps[found])) cps[found] = TextCase::ToUpper(cps[found]);
            // Continues behind the letter found, so marks passed on the way to it are not handled
            // again.
            i = found + 1;
        } else {
            ++i;
        }
    }
    return TextCase::Encode(cps);
}

std::string StringToolbox::UpperCaseFirst(const std::string& text) {
    return TextCase::MapFirst(text, TextCase::ToUpper);
}
std::string StringToolbox::LowerCaseFirst(const std::string& text) {
    return TextCase::MapFirst(text, TextCase::ToLower);
}

// Decides on the first letter or digit and skips everything before it. A digit counts as upper
// case, so "3 cats" gives true; a text with neither gives false.
bool StringToolbox::IsUpperCaseFirst(std::string_view text) {
    for (char32_t c : TextCase::Decode(text)) {
        if (TextCase::IsDigit(c)) return true;
        if (TextCase::IsLetter(c)) return TextCase::IsUpper(c);
    }
    return false;
}

bool StringToolbox::TryParseInt(std::string_view text, std::int32_t& result, bool errorOnFail) {
    // Most cells are a few plain digits, maybe after a minus: read those at once. Nine digits
    // cannot overflow; anything else takes the general rules.
    if (const bool negative = !text.empty() && text.front() == '-';
        text.size() > std::size_t(negative) && text.size() <= std::size_t(negative) + 9) {
        std::int32_t value = 0;
        bool plain = true;
        for (std::size_t i = negative; i < text.size() && plain; ++i) {
            // Unsigned arithmetic turns characters below '0' into huge numbers, so the single test
            // against 9 rejects both sides.
            const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned('0');
            plain = digit <= 9;
            if (plain) value = value * 10 + static_cast<std::int32_t>(digit);
        }
        if (plain) {
            result = negative ? -value : value;
            return true;
        }
    }
    // Texts such as "1,200", " 42 " or "12.0" arrive here, as do numbers of ten or more digits.
    NumberParts parts;
    if (ScanNumber(text, parts) && PartsToInt(parts, result)) return true;
    if (errorOnFail) Platform::Log::Error("Failed to parse " + std::string(text) + " as int");
    return false;
}

std::int32_t StringToolbox::ParseInt(std::string_view text, bool errorOnFail) {
    std::int32_t value = 0;
    // With errorOnFail set, a failure is both logged and thrown.
    if (!TryParseInt(text, value, errorOnFail)) throw FormatException("Trying to parse string as int failed.");
    return value;
}

bool StringToolbox::TryParseFloat(std::string_view text, float& result) { return ParseReal(text, result); }

float StringToolbox::ParseFloat(std::string_view text) {
    float value = 0;
    if (!TryParseFloat(text, value)) throw FormatException("Trying to parse string as float failed.");
    return value;
}

bool StringToolbox::TryParseDouble(std::string_view text, double& result) { return ParseReal(text, result); }

double StringToolbox::ParseDouble(std::string_view text) {
    double value = 0;
    if (!TryParseDouble(text, value)) throw FormatException("Trying to parse string as double failed.");
    return value;
}

// Accepts just the two words, in any letter case and with white space around them; "1" or "yes"
// fails.
bool StringToolbox::TryParseBool(std::string_view text, bool& result) {
    auto t = TrimAll(text);
    if (EqualsIgnoreCase(t, "true"))
        result = true;
    else if (EqualsIgnoreCase(t, "false"))
        result = false;
    else
        return false;
    return true;
}

bool StringToolbox::ParseBool(std::string_view text) {
    bool value = false;
    if (!TryParseBool(text, value)) throw FormatException("Trying to parse string as bool failed.");
    return value;
}

void StringToolbox::ReplaceAll(std::string& text, std::string_view part, std::string_view with) {
    // An empty part is found at every position, so the loop below would never end.
    if (part.empty()) return;
    // The search resumes behind the inserted text, so replacing "a" with "aa" ends and new text is
    // not replaced again. Neither view may point into `text`, which changes during the loop.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + with.size()))
        text.replace(at, part.size(), with);
}

} // namespace VXToolbox
