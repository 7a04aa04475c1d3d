/*
 * Splits CSV text into lines and fields and writes rows back as text. The fast path is one
 * template, SplitFast, filling different containers: owned strings, views into the line, or a
 * fixed array that also notes doubled quotes. AddQuotedField and Full are overloaded per
 * container, so the splitter never asks which one it fills. Views stay valid only as long as the
 * text they point into. SplitCsvLine is a separate parser with its own quoting rules.
 */
#include "core/spreadsheet/CSVHelper.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "platform/Log.h"

namespace QOVA {
namespace {

size_t FindChar(std::string_view s, size_t from, char c) {
    if (from >= s.size()) return std::string_view::npos;
    const void* hit = std::memchr(s.data() + from, c, s.size() - from);
    return hit ? static_cast<size_t>(static_cast<const char*>(hit) - s.data()) : std::string_view::npos;
}

// FindChar for the end of a field: most fields are a few bytes, shorter than a library call is worth, so
// eight bytes are looked at a time here.
size_t FindFieldEnd(std::string_view s, size_t from, char c) {
    if (from >= s.size()) return std::string_view::npos;
    const char* p = s.data() + from;
    const char* const end = s.data() + s.size();
    constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    const uint64_t pattern = ones * static_cast<unsigned char>(c);
    for (; end - p >= 8; p += 8) {
        uint64_t word;
        std::memcpy(&word, p, sizeof word);
        // A byte equal to c becomes zero in x; subtracting one from it sets its high bit, which is
        // what hits keeps.
        const uint64_t x = word ^ pattern;
        // The lowest marked byte is exact; a borrow may only mark bytes after it.
        const uint64_t hits = (x - ones) & ~x & highs;
        if (hits == 0) continue;
        // Byte 2 of the word has its high bit at bit 23, and 23 / 8 gives 2 again. On a big-endian
        // machine the lowest bits belong to the last byte in memory, so the count would not give
        // the first match.
        if constexpr (std::endian::native == std::endian::little)
            return static_cast<size_t>(p - s.data()) + static_cast<size_t>(std::countr_zero(hits)) / 8;
        break; // the byte loop finds it
    }
    for (; p < end; ++p)
        if (*p == c) return static_cast<size_t>(p - s.data());
    return std::string_view::npos;
}

// The quote that closes a quoted field opened before `from`: the first one not doubled (npos when
// the field runs to the end of the line). `doubled` tells whether the field holds a doubled quote.
size_t FindClosingQuote(std::string_view s, size_t from, bool& doubled) {
    doubled = false;
    // Going on at end + 2 steps over both quotes of a pair. In a""b",c searched from 0, the quote
    // at 1 is followed by another, so the search resumes at 3 and returns 4.
    for (size_t end = FindFieldEnd(s, from, '"'); end != std::string_view::npos; end = FindChar(s, end + 2, '"')) {
        if (end + 1 >= s.size() || s[end + 1] != '"') return end;
        doubled = true;
    }
    return std::string_view::npos;
}

void AddQuotedField(std::vector<std::string>& fields, std::string_view raw, bool doubled) {
    if (doubled)
        fields.push_back(CSVHelper::UnescapeQuotes(raw));
    else
        fields.emplace_back(raw);
}

// Views cannot drop the second quote of a pair: the field is given as written.
void AddQuotedField(std::vector<std::string_view>& fields, std::string_view raw, bool) { fields.push_back(raw); }

// A line's first few fields, with the quoted ones that hold a doubled quote marked.
struct FirstFields {
    // Must have room for max entries. emplace_back does not check this: SplitFast asks Full before
    // each step, and a step adds at most one field.
    std::string_view* out;
    size_t max;
    size_t count = 0;
    unsigned doubled = 0;
    void emplace_back() { out[count++] = {}; }
    void emplace_back(std::string_view field) { out[count++] = field; }
};

void AddQuotedField(FirstFields& fields, std::string_view raw, bool doubled) {
    if (doubled) fields.doubled |= 1u << fields.count;
    fields.emplace_back(raw);
}

template <typename Fields>
bool Full(const Fields&) {
    return false;
}
bool Full(const FirstFields& fields) { return fields.count >= fields.max; }

// Splits into string or string_view fields alike.
template <typename Fields>
void SplitFast(std::string_view line, Fields& fields) {
    const size_t n = line.size();
    size_t p = 0;
    while (p < n && !Full(fields)) {
        char c = line[p];
        if (c == ',') {
            if (p == 0) {
                fields.emplace_back();
                p = 1;
            } else {
                ++p;
                // Only a comma directly after this one makes an empty field: "a,,b" gives a, an
                // empty field and b, while "a," gives a alone.
                if (p < n && line[p] == ',') fields.emplace_back();
            }
            continue;
        }
        if (c == '"') {
            bool doubled = false;
            size_t end = FindClosingQuote(line, p + 1, doubled);
            if (end == std::string_view::npos) end = n;
            AddQuotedField(fields, line.substr(p + 1, end - p - 1), doubled);
            // Without a closing quote end is n, so p becomes n + 1 and the loop ends.
            p = end + 1;
            continue;
        }
        size_t end = FindFieldEnd(line, p, ',');
        if (end == std::string_view::npos) end = n;
        fields.emplace_back(line.substr(p, end - p));
        p = end;
    }
}

} // namespace

size_t CSVHelper::FindLineEnd(std::string_view s, size_t from) {
    const char* p = s.data() + from;
    const char* end = s.data() + s.size();
    // Eight bytes at a time while none of them is '\n' or '\r'.
    constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    for (; end - p >= 8; p += 8) {
        uint64_t word;
        std::memcpy(&word, p, sizeof word);
        const uint64_t feed = word ^ (ones * '\n'), ret = word ^ (ones * '\r');
        // A nonzero result proves that the word holds a line end; its position is left to the byte
        // loop, which also handles the last bytes.
        if ((((feed - ones) & ~feed) | ((ret - ones) & ~ret)) & highs) break;
    }
    for (; p < end; ++p)
        if (*p == '\n' || *p == '\r') return static_cast<size_t>(p - s.data());
    return std::string_view::npos;
}

std::vector<CSVHelper::Row> CSVHelper::LoadCSVFileAs2DArray(std::string_view text, bool split) {
    std::vector<Row> rows;
    rows.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    size_t width = 0; // rows are about as wide as the header
    ForEachLine(text, [&](std::string_view line) {
        // A blank line still makes a row, so row indexes keep counting lines.
        auto& row = rows.emplace_back();
        if (!split) return;
        row.reserve(width);
        SplitFast(line, row);
        if (width == 0) width = row.size();
    });
    return rows;
}

CSVHelper::Row CSVHelper::SplitCsvLineFast(std::string_view line) {
    Row fields;
    SplitCsvLineFast(line, fields);
    return fields;
}

void CSVHelper::SplitCsvLineFast(std::string_view line, Row& fields) { SplitFast(line, fields); }

void CSVHelper::SplitCsvLineFast(std::string_view line, RowView& fields) { SplitFast(line, fields); }

std::size_t CSVHelper::SplitFirstFields(std::string_view line, std::string_view* fields, std::size_t max,
                                        unsigned& doubled) {
    // doubled has one bit per field, so 32 is the limit even when max is larger; a shift by 32
    // would be undefined.
    FirstFields first{fields, std::min<std::size_t>(max, 32)};
    SplitFast(line, first);
    doubled = first.doubled;
    return first.count;
}

bool CSVHelper::HasDoubledQuote(std::string_view line) {
    // An empty quoted field is also two quotes side by side, so true means only that unescaping
    // may be needed.
    for (size_t at = FindChar(line, 0, '"'); at != std::string_view::npos; at = FindChar(line, at + 1, '"'))
        if (at + 1 < line.size() && line[at + 1] == '"') return true;
    return false;
}

std::string CSVHelper::UnescapeQuotes(std::string_view raw) {
    std::string text;
    text.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        // One quote of each pair is kept: ""hi"" becomes "hi", and three quotes in a row become
        // two.
        text += raw[i];
        if (raw[i] == '"' && i + 1 < raw.size() && raw[i + 1] == '"') ++i;
    }
    return text;
}

CSVHelper::Row CSVHelper::SplitCsvLine(std::string_view line) {
    Row fields;
    auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    size_t p = 0;
    const size_t n = line.size();
    while (p < n) {
        while (p < n && isSpace(line[p])) ++p;
        std::string value;
        if (p < n && (line[p] == '"' || line[p] == '\'')) {
            char quote = line[p++];
            while (p < n && line[p] != quote) {
                // The character after a backslash is taken as it is, so an escaped quote does not
                // close the value and \n gives the letter n.
                if (line[p] == '\\' && p + 1 < n) ++p;
                value += line[p++];
            }
            if (p < n) ++p; // closing quote
            while (p < n && line[p] != ',') ++p;
        } else {
            size_t end = FindChar(line, p, ',');
            if (end == std::string_view::npos) end = n;
            auto raw = line.substr(p, end - p);
            while (!raw.empty() && isSpace(raw.back())) raw.remove_suffix(1);
            value.assign(raw);
            p = end;
        }
        bool last = p >= n;
        // An empty value is dropped only at the end of the line, quoted or not; "a, ,b" keeps its
        // empty middle one.
        if (!(last && value.empty())) fields.push_back(std::move(value));
        if (p < n) ++p; // the comma
        if (p == n && line[n - 1] == ',') break;
    }
    return fields;
}

std::string CSVHelper::Write2DArrayToString(const std::vector<Row>& rows) {
    std::string out;
    for (size_t r = 0; r < rows.size(); ++r) {
        if (r > 0) out += '\n';
        for (size_t c = 0; c < rows[r].size(); ++c) {
            if (c > 0) out += ',';
            const auto& cell = rows[r][c];
            // A quote further inside needs no wrapping, because SplitFast treats a quote as
            // special only at the start of a field. The cell "x",y is written as """x"",y".
            if (cell.find(',') != std::string::npos || (!cell.empty() && cell.front() == '"')) {
                out += '"';
                for (char ch : cell) {
                    out += ch;
                    if (ch == '"') out += '"';
                }
                out += '"';
            } else {
                out += cell;
            }
        }
    }
    return out;
}

bool CSVHelper::Write2DArrayToCSVFile(const std::string& filename, const std::vector<Row>& rows) {
    // Binary mode keeps line feeds from becoming "\r\n" on Windows. A stream that did not open
    // skips the write and is reported by the same test below.
    std::ofstream out(filename, std::ios::binary | std::ios::trunc);
    if (out) out << Write2DArrayToString(rows);
    if (!out) {
        Platform::Log::Error("Could not write CSV file " + filename);
        return false;
    }
    return true;
}

} // namespace QOVA
