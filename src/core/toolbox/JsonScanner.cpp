/*
 * Reads the strings and numbers of strict JSON from a cursor, _at, that moves towards _end.
 * ReadString returns a view into the source while the text has no escapes and passes to
 * ReadEscapedString, which builds a copy in _text, at the first backslash. Both jump over plain
 * text with FindSpecial, which tests eight bytes at a time. ReadNumber checks the grammar first
 * and then stores the value in the field that its kind names. A false answer means a fault, and
 * _at may by then have moved.
 */
#include "core/toolbox/JsonScanner.h"

#include <bit>
#include <charconv>
#include <cstring>

#include "core/toolbox/TextCase.h"

namespace VXToolbox {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Four hex digits at `at`; -1 when they are not.
int32_t Hex4(const char* at, const char* end) {
    if (end - at < 4) return -1;
    int32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        int digit = HexValue(at[i]);
        if (digit < 0) return -1;
        value = value * 16 + digit;
    }
    return value;
}

// The length of the well-formed UTF-8 sequence at `at` (lead byte 0x80 or above); 0 when it is not one.
size_t Utf8Length(const unsigned char* at, const unsigned char* end) {
    auto in = [](unsigned char c, unsigned char low, unsigned char high) { return c >= low && c <= high; };
    const size_t left = static_cast<size_t>(end - at);
    unsigned char lead = at[0];
    // C0 and C1 are left out because they could only start overlong forms of ASCII.
    if (in(lead, 0xC2, 0xDF)) return left >= 2 && in(at[1], 0x80, 0xBF) ? 2 : 0;
    if (in(lead, 0xE0, 0xEF)) {
        // The second byte's range narrows for two leads: after E0 it starts at A0, which rules out
        // overlong forms, and after ED it ends at 9F, which rules out the surrogates D800 to DFFF.
        unsigned char low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
        return left >= 3 && in(at[1], low, high) && in(at[2], 0x80, 0xBF) ? 3 : 0;
    }
    if (in(lead, 0xF0, 0xF4)) {
        // After F0 the second byte starts at 90 to refuse overlong forms; after F4 it ends at 8F,
        // so nothing passes U+10FFFF.
        unsigned char low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
        return left >= 4 && in(at[1], low, high) && in(at[2], 0x80, 0xBF) && in(at[3], 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

bool IsSpecial(unsigned char c) { return c == '"' || c == '\\' || c < 0x20 || c >= 0x80; }

// The high bit of each of the eight bytes that is a quote, a backslash, a control character or not ASCII.
// A borrow may mark bytes after the first marked one too, never before it: the lowest mark is exact.
uint64_t SpecialBytes(uint64_t word) {
    constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    // XOR turns a byte equal to the sought character into zero. Subtracting 1 from zero borrows
    // and sets the high bit, and & ~ drops bytes whose high bit was set before.
    const uint64_t quote = word ^ (ones * '"'), backslash = word ^ (ones * '\\');
    const uint64_t hits = ((quote - ones) & ~quote) | ((backslash - ones) & ~backslash) |
                          ((word - ones * 0x20) & ~word) | word;
    return hits & highs;
}

// The first special byte at or after `at`, or `end`.
const char* FindSpecial(const char* at, const char* end) {
    while (end - at >= 8) {
        uint64_t word;
        // memcpy reads the word at any alignment.
        std::memcpy(&word, at, sizeof word);
        const uint64_t marks = SpecialBytes(word);
        if (marks == 0) {
            at += 8;
            continue;
        }
        // On little-endian the lowest mark is the earliest byte: a mark on byte 2 is bit 23, and
        // 23 / 8 = 2.
        if constexpr (std::endian::native == std::endian::little) return at + std::countr_zero(marks) / 8;
        break; // the byte loop finds it
    }
    while (at < end && !IsSpecial(static_cast<unsigned char>(*at))) ++at;
    return at;
}

} // namespace

const char* JsonScanner::PlainRunEnd(const char* at, const char* end) { return FindSpecial(at, end); }

// Matches a prefix only and moves _at only on success. What follows is left to the caller: for
// "truex", Run meets the x and answers Invalid.
bool JsonScanner::ReadWord(std::string_view word) {
    if (static_cast<size_t>(_end - _at) < word.size() || std::memcmp(_at, word.data(), word.size()) != 0) return false;
    _at += word.size();
    return true;
}

bool JsonScanner::ReadString() {
    const char* start = _at;
    _decoded = false;
    while (true) {
        _at = FindSpecial(_at, _end);
        if (_at >= _end) return false;
        auto c = static_cast<unsigned char>(*_at);
        if (c == '"') {
            _view = std::string_view(start, static_cast<size_t>(_at - start));
            ++_at;
            return true;
        }
        if (c < 0x20) return false; // control characters must be escaped
        if (c >= 0x80) {
            size_t length = Utf8Length(reinterpret_cast<const unsigned char*>(_at),
                                       reinterpret_cast<const unsigned char*>(_end));
            if (length == 0) return false;
            // FindSpecial stops at non-ASCII bytes, so a valid sequence is stepped over whole and
            // stays part of the view.
            _at += length;
            continue;
        }
        return ReadEscapedString(start);
    }
}

bool JsonScanner::ReadEscapedString(const char* start) {
    // Copies the plain text already passed, from the opening quote up to the first escape.
    _text.assign(start, _at);
    _decoded = true;
    while (true) {
        const char* run = FindSpecial(_at, _end);
        _text.append(_at, run);
        _at = run;
        if (_at >= _end) return false;
        auto c = static_cast<unsigned char>(*_at);
        if (c == '"') {
            ++_at;
            // Set only now because the appends may move _text's buffer. The view lasts until _text
            // is next written, which a later float also does.
            _view = _text;
            return true;
        }
        if (c < 0x20) return false; // control characters must be escaped
        if (c >= 0x80) {
            size_t length = Utf8Length(reinterpret_cast<const unsigned char*>(_at),
                                       reinterpret_cast<const unsigned char*>(_end));
            if (length == 0) return false;
            _text.append(_at, length);
            _at += length;
            continue;
        }
        // An escape.
        if (_end - _at < 2) return false;
        char e = _at[1];
        _at += 2;
        switch (e) {
        case '"':
            _text.push_back('"');
            break;
        case '\\':
            _text.push_back('\\');
            break;
        case '/':
            _text.push_back('/');
            break;
        case 'b':
            _text.push_back('\b');
            break;
        case 'f':
            _text.push_back('\f');
            break;
        case 'n':
            _text.push_back('\n');
            break;
        case 'r':
            _text.push_back('\r');
            break;
        case 't':
            _text.push_back('\t');
            break;
        case 'u': {
            int32_t code = Hex4(_at, _end);
            if (code < 0) return false;
            _at += 4;
            if (code >= 0xDC00 && code <= 0xDFFF) return false; // a second half without a first
            if (code >= 0xD800 && code <= 0xDBFF) {
                if (_end - _at < 6 || _at[0] != '\\' || _at[1] != 'u') return false;
                int32_t low = Hex4(_at + 2, _end);
                // Hex4's -1 for bad digits fails this range test as well.
                if (low < 0xDC00 || low > 0xDFFF) return false;
                _at += 6;
                // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
                // 0x1F600.
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            }
            TextCase::Append(_text, static_cast<char32_t>(code));
            break;
        }
        default:
            return false;
        }
    }
}

bool JsonScanner::ReadNumber(NumberKind& kind) {
    const char* start = _at;
    const char* p = _at;
    bool negative = p < _end && *p == '-';
    if (negative) ++p;
    if (p >= _end) return false;
    // The digits' value as they go by; up to 19 of them cannot overflow.
    uint64_t digits = 0;
    const char* first = p;
    // A leading zero stands alone. In "01" the number ends after the 0, and Run refuses the 1 that
    // follows.
    if (*p == '0') {
        ++p;
    } else if (*p >= '1' && *p <= '9') {
        while (p < _end && IsDigit(*p)) digits = digits * 10 + static_cast<uint64_t>(*p++ - '0');
    } else {
        return false;
    }
    // Nineteen nines are still below 2^64; with more digits the running value may have wrapped, so
    // it is not used.
    const bool fewDigits = p - first <= 19;
    bool isFloat = false;
    if (p < _end && *p == '.') {
        ++p;
        if (p >= _end || !IsDigit(*p)) return false;
        while (p < _end && IsDigit(*p)) ++p;
        isFloat = true;
    }
    if (p < _end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < _end && (*p == '+' || *p == '-')) ++p;
        if (p >= _end || !IsDigit(*p)) return false;
        while (p < _end && IsDigit(*p)) ++p;
        isFloat = true;
    }
    // _at moves only once the whole form has matched; the faults above leave it at the number's
    // start.
    _at = p;
    if (!isFloat && fewDigits) {
        if (!negative) {
            _unsigned = digits;
            kind = NumberKind::Unsigned;
            return true;
        }
        // -9223372036854775808 has 19 digits but its magnitude is one above INT64_MAX, so it skips
        // this negation and is read by from_chars below.
        if (digits <= static_cast<uint64_t>(INT64_MAX)) {
            _integer = -static_cast<int64_t>(digits);
            kind = NumberKind::Integer;
            return true;
        }
    }
    // Whole numbers are integers while they fit, as the library reads them; wider ones become floats.
    auto whole = [&](auto& value, NumberKind wholeKind) {
        auto [end, error] = std::from_chars(start, p, value);
        kind = wholeKind;
        return error == std::errc() && end == p;
    };
    // Reached by long whole numbers: 18446744073709551615 still fits as unsigned, while
    // 18446744073709551616 is out of range and goes on to be read as a float.
    if (!isFloat && (negative ? whole(_integer, NumberKind::Integer) : whole(_unsigned, NumberKind::Unsigned)))
        return true;
    // Out of a double's range the library's own reading decides.
    _text.assign(start, p);
    auto [end, error] = std::from_chars(start, p, _float);
    kind = NumberKind::Float;
    // A value such as 1e999 gives an error here, so the scan ends as Invalid instead of handing on
    // an infinity.
    return error == std::errc() && end == p;
}

} // namespace VXToolbox
