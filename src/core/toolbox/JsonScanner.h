#pragma once
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace VXToolbox {

// A fast reader of strict JSON text that hands each value to a SAX handler of the JSON library's form
// (null, boolean, number_integer, number_unsigned, number_float, string, key, start_object, end_object,
// start_array, end_array), with the library's own number kinds. It takes what the library takes and
// nothing more; it only gives up sooner: on any fault it answers Invalid without saying why, and the
// caller reads the text with the library for the message.
//
// A handler that also has string_text(std::string_view) and key_text(std::string_view) gets strings and
// keys through those instead, as views that stay valid only during the call: no string is built for
// text without escapes.
class JsonScanner {
public:
    enum class Result {
        Done,    // the whole text was one value, every event handed on
        Stopped, // a handler answered false
        Invalid, // not JSON the library would take
    };

    enum class NumberKind { Integer, Unsigned, Float };

    template <typename Sax>
    static Result Scan(std::string_view text, Sax& sax) {
        JsonScanner scanner(text);
        return scanner.Run(sax);
    }

    // The first byte at or after at that a string cannot hold as itself (a quote, a backslash, a control
    // character or a byte of a UTF-8 sequence), or end.
    static const char* PlainRunEnd(const char* at, const char* end);

    // A whole number of up to 18 digits at `at` (what the library reads as an integer of the same value
    // either way): where it ends, or nullptr when the text there is not one.
    [[gnu::always_inline]] static const char* SmallWholeAt(const char* p, const char* end, int64_t& value) {
        const bool negative = p < end && *p == '-';
        if (negative) ++p;
        const char* const digits = p;
        uint64_t whole = 0;
        while (p < end && *p >= '0' && *p <= '9' && p - digits < 19)
            whole = whole * 10 + static_cast<uint64_t>(*p++ - '0');
        const auto count = p - digits;
        if (count == 0 || count > 18 || (*digits == '0' && count > 1)) return nullptr;
        if (p < end && (*p == '.' || *p == 'e' || *p == 'E' || (*p >= '0' && *p <= '9'))) return nullptr;
        value = negative ? -static_cast<int64_t>(whole) : static_cast<int64_t>(whole);
        return p;
    }

    // Pull-style reading of the same grammar, for a reader that expects one shape of text (below).
    class Reader;

private:
    explicit JsonScanner(std::string_view text) : _at(text.data()), _end(text.data() + text.size()) {}

    enum class Token { String, Number, True, False, Null, BeginObject, BeginArray, Invalid };

    void SkipSpace() {
        while (_at < _end && (*_at == ' ' || *_at == '\n' || *_at == '\r' || *_at == '\t')) ++_at;
    }
    // Reads a string after its opening quote into _view (into the text, or into _text when it has
    // escapes); false on a fault.
    bool ReadString();
    // Decodes the rest of a string from its first escape on into _text.
    bool ReadEscapedString(const char* start);
    // Reads a number into one of the fields below; false on a fault.
    bool ReadNumber(NumberKind& kind);
    bool ReadWord(std::string_view word);

    // Reads one value's first token and hands scalars on. Containers are opened by the caller.
    template <typename Sax>
    Result Value(Sax& sax, bool& opened, bool& isObject) {
        opened = false;
        if (_at >= _end) return Result::Invalid;
        switch (*_at) {
        case '"':
            ++_at;
            if (!ReadString()) return Result::Invalid;
            return String(sax) ? Result::Done : Result::Stopped;
        case '{':
        case '[':
            isObject = *_at == '{';
            ++_at;
            opened = true;
            if (!(isObject ? sax.start_object(std::size_t(-1)) : sax.start_array(std::size_t(-1))))
                return Result::Stopped;
            return Result::Done;
        case 't':
            if (!ReadWord("true")) return Result::Invalid;
            return sax.boolean(true) ? Result::Done : Result::Stopped;
        case 'f':
            if (!ReadWord("false")) return Result::Invalid;
            return sax.boolean(false) ? Result::Done : Result::Stopped;
        case 'n':
            if (!ReadWord("null")) return Result::Invalid;
            return sax.null() ? Result::Done : Result::Stopped;
        default: {
            NumberKind kind{};
            if (!ReadNumber(kind)) return Result::Invalid;
            bool go = kind == NumberKind::Integer    ? sax.number_integer(_integer)
                      : kind == NumberKind::Unsigned ? sax.number_unsigned(_unsigned)
                                                     : sax.number_float(_float, _text);
            return go ? Result::Done : Result::Stopped;
        }
        }
    }

    template <typename Sax>
    static constexpr bool TakesViews = requires(Sax& sax, std::string_view text) {
        { sax.string_text(text) } -> std::same_as<bool>;
        { sax.key_text(text) } -> std::same_as<bool>;
    };

    template <typename Sax>
    bool String(Sax& sax) {
        if constexpr (TakesViews<Sax>) {
            return sax.string_text(_view);
        } else {
            if (!_decoded) _text.assign(_view);
            return sax.string(_text);
        }
    }
    template <typename Sax>
    bool Key(Sax& sax) {
        if constexpr (TakesViews<Sax>) {
            return sax.key_text(_view);
        } else {
            if (!_decoded) _text.assign(_view);
            return sax.key(_text);
        }
    }

    template <typename Sax>
    Result Run(Sax& sax) {
        // Open containers as a bit stack would be too small for deep text: a string of 'o' and 'a'.
        std::string open;
        SkipSpace();
        bool opened = false, isObject = false;
        Result r = Value(sax, opened, isObject);
        if (r != Result::Done) return r;
        if (opened) open.push_back(isObject ? 'o' : 'a');
        bool first = true; // nothing read yet in the innermost open container
        while (!open.empty()) {
            SkipSpace();
            if (_at >= _end) return Result::Invalid;
            const bool inObject = open.back() == 'o';
            char c = *_at;
            if (c == (inObject ? '}' : ']')) {
                ++_at;
                open.pop_back();
                if (!(inObject ? sax.end_object() : sax.end_array())) return Result::Stopped;
                first = false;
                continue;
            }
            if (!first) {
                if (c != ',') return Result::Invalid;
                ++_at;
                SkipSpace();
            }
            if (inObject) {
                if (_at >= _end || *_at != '"') return Result::Invalid;
                ++_at;
                if (!ReadString()) return Result::Invalid;
                SkipSpace();
                if (_at >= _end || *_at != ':') return Result::Invalid;
                ++_at;
                if (!Key(sax)) return Result::Stopped;
                SkipSpace();
            }
            r = Value(sax, opened, isObject);
            if (r != Result::Done) return r;
            if (opened) {
                open.push_back(isObject ? 'o' : 'a');
                first = true;
            } else {
                first = false;
            }
        }
        SkipSpace();
        return _at == _end ? Result::Done : Result::Invalid;
    }

    const char* _at;
    const char* _end;
    std::string _text;      // the last decoded string, or the last float's text
    std::string_view _view; // the last string read
    bool _decoded = false;  // whether _view is _text
    int64_t _integer = 0;
    uint64_t _unsigned = 0;
    double _float = 0;
};

// Pull-style reading of the same grammar, for a reader that expects one shape of text. Every call
// skips white space first; a false answer means the text is not JSON or not of that shape, and the
// caller reads it again another way.
class JsonScanner::Reader {
public:
    explicit Reader(std::string_view text) : _scanner(text) {}

    // The next byte, or 0 at the end of the text.
    [[gnu::always_inline]] char Peek() {
        _scanner.SkipSpace();
        return _scanner._at < _scanner._end ? *_scanner._at : '\0';
    }
    // Takes the byte when it is next.
    [[gnu::always_inline]] bool Take(char c) {
        if (Peek() != c) return false;
        ++_scanner._at;
        return true;
    }
    // A string; the view holds until the next call.
    [[gnu::always_inline]] bool String(std::string_view& text) {
        if (!Take('"')) return false;
        // Most strings are a few plain bytes: those are taken here; anything else is read in full.
        const char* const start = _scanner._at;
        const char* const quick = start + std::min<std::ptrdiff_t>(_scanner._end - start, 16);
        for (const char* p = start; p < quick; ++p) {
            const auto c = static_cast<unsigned char>(*p);
            if (c == '"') {
                _scanner._decoded = false;
                _scanner._view = std::string_view(start, static_cast<size_t>(p - start));
                _scanner._at = p + 1;
                text = _scanner._view;
                return true;
            }
            if (c == '\\' || c < 0x20 || c >= 0x80) break;
        }
        if (!_scanner.ReadString()) return false;
        text = _scanner._view;
        return true;
    }
    // A number, read as the library reads it.
    bool Number(NumberKind& kind) {
        Peek();
        return _scanner.ReadNumber(kind);
    }
    // A whole number of up to 18 digits: what the library reads as an integer of the same value either
    // way. False with nothing taken when the next value is not one (the caller then reads it by Number).
    [[gnu::always_inline]] bool SmallWhole(int64_t& value) {
        Peek();
        const char* next = SmallWholeAt(_scanner._at, _scanner._end, value);
        if (!next) return false;
        _scanner._at = next;
        return true;
    }
    int64_t Integer() const { return _scanner._integer; }
    uint64_t Unsigned() const { return _scanner._unsigned; }
    double Float() const { return _scanner._float; }
    // "true", "false" or "null", whichever is next.
    bool Word(std::string_view word) {
        Peek();
        return _scanner.ReadWord(word);
    }
    // Nothing but white space is left.
    bool AtEnd() { return Peek() == '\0' && _scanner._at == _scanner._end; }
    // The text not read yet, for a caller's own loop over a run of simple values, and a step past what it read.
    std::string_view Rest() const {
        return std::string_view(_scanner._at, static_cast<size_t>(_scanner._end - _scanner._at));
    }
    void Skip(size_t count) { _scanner._at += std::min(count, static_cast<size_t>(_scanner._end - _scanner._at)); }

private:
    JsonScanner _scanner;
};

} // namespace VXToolbox
