/*
 * Converts enumeration values to text and back at run time, using a stringised member list and the
 * values captured for it. The constructor splits the list into names and pairs them with the
 * values by position. Lookups by value or name scan those pairs in declaration order, and
 * formatting and parsing try such a lookup before their slower paths. The member table is filled
 * only during construction; the one piece of changing shared state is a per-thread recorder
 * pointer used while values are captured.
 */
#include "platform/EnumInfo.h"

#include <algorithm>
#include <charconv>

#include "platform/Log.h"

namespace Platform {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// The member names of a stringised member list "A, B = 1 << 2, C = (A | B)".
std::vector<std::string> MemberNames(std::string_view list) {
    std::vector<std::string> names;
    // Only commas outside brackets separate members, so "A = F(1, 2), B" yields A and B.
    int depth = 0;
    size_t start = 0;
    auto take = [&](size_t end) {
        auto part = Trim(list.substr(start, end - start));
        if (part.empty()) return;
        auto eq = part.find('=');
        names.emplace_back(Trim(part.substr(0, eq)));
    };
    for (size_t i = 0; i < list.size(); ++i) {
        char c = list[i];
        if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if (c == ')' || c == ']' || c == '}')
            --depth;
        else if (c == ',' && depth == 0) {
            take(i);
            start = i + 1;
        }
    }
    // The last member has no comma after it. If the list ends in a comma, this part is empty and
    // is dropped.
    take(list.size());
    return names;
}

// An identifier cannot begin with a digit or sign, so one character decides between number and
// names.
bool IsIntegerStart(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+'; }

} // namespace

std::string DottedTypeName(std::string_view cppName) {
    std::string result;
    result.reserve(cppName.size());
    for (size_t i = 0; i < cppName.size(); ++i) {
        if (cppName[i] == ':' && i + 1 < cppName.size() && cppName[i + 1] == ':') {
            result += '.';
            ++i;
        } else {
            result += cppName[i];
        }
    }
    return result;
}

// Returns a reference so that CaptureValues can install its recorder and restore the previous one.
// ValueCapture dereferences the pointer unchecked, so it must be set first.
EnumDetail::Recorder*& EnumDetail::CurrentRecorder() {
    static thread_local Recorder* current = nullptr;
    return current;
}

EnumDescriptor::EnumDescriptor(std::string fullName, std::string_view memberList, std::vector<std::int64_t> values,
                               bool isFlags)
    : _fullName(std::move(fullName)), _isFlags(isFlags) {
    auto names = MemberNames(memberList);
    // On a mismatch the table stays empty: values then print as numbers and only integers parse.
    if (names.size() != values.size()) {
        Log::Error("Enumeration " + _fullName + " could not read its member list");
        return;
    }
    _members.reserve(names.size());
    for (size_t i = 0; i < names.size(); ++i) _members.push_back({std::move(names[i]), values[i]});
}

const EnumMember* EnumDescriptor::Find(std::int64_t value) const {
    for (auto& m : _members)
        if (m.value == value) return &m;
    return nullptr;
}

const EnumMember* EnumDescriptor::Find(std::string_view name) const {
    // Length and first byte first: most members differ there, and a call to memcmp for each cost more.
    for (auto& m : _members)
        if (m.name.size() == name.size() && (name.empty() || m.name[0] == name[0]) && m.name == name) return &m;
    return nullptr;
}

std::string EnumDescriptor::ToString(std::int64_t value) const {
    // An exact match wins over splitting: with A = 1, B = 2, AB = 3, the value 3 gives "AB".
    if (auto* m = Find(value)) return m->name;
    if (_isFlags && value > 0) {
        // Largest members first, each taken when all its bits remain; listed by ascending value.
        std::vector<const EnumMember*> byValue;
        for (auto& m : _members) byValue.push_back(&m);
        std::stable_sort(byValue.begin(), byValue.end(),
                         [](const EnumMember* a, const EnumMember* b) { return a->value < b->value; });
        std::vector<const EnumMember*> taken;
        std::int64_t rest = value;
        for (auto it = byValue.rbegin(); it != byValue.rend() && rest != 0; ++it) {
            // A zero member would match any remainder, so it is skipped. With A = 1, B = 2, AB =
            // 3, C = 4, the value 7 takes C, then AB, and prints "AB, C".
            if ((*it)->value != 0 && (rest & (*it)->value) == (*it)->value) {
                taken.push_back(*it);
                rest &= ~(*it)->value;
            }
        }
        // Any bit left over discards the names found: with only A = 1 and B = 2, the value 5
        // prints "5".
        if (rest == 0) {
            std::string text;
            for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
                if (!text.empty()) text += ", ";
                text += (*it)->name;
            }
            return text;
        }
    }
    return std::to_string(value);
}

std::optional<std::int64_t> EnumDescriptor::Parse(std::string_view text) const {
    // Saves hold bare member names; a name has no blank, comma or sign, so the rules below give the same.
    if (auto* member = Find(text)) return member->value;
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    if (IsIntegerStart(text.front())) {
        std::string_view digits = text;
        // from_chars accepts a minus sign but not a plus.
        if (digits.front() == '+') digits.remove_prefix(1);
        std::int64_t value = 0;
        auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (ec != std::errc() || ptr != digits.data() + digits.size()) return std::nullopt;
        // The macros declare enumerations over int, so this keeps the caller's narrowing cast from
        // changing the value.
        if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
        return value;
    }
    std::int64_t result = 0;
    size_t start = 0;
    while (true) {
        auto comma = text.find(',', start);
        auto part = Trim(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        // An empty part, as in "A,,B", matches no member and fails the whole text, as does a
        // number inside a list.
        auto* member = Find(part);
        if (!member) return std::nullopt;
        result |= member->value;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return result;
}

} // namespace Platform
