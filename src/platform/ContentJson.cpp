/*
 * Parses JSON text into one shared document and hands out light views of its values; a view is a
 * shared pointer to the document, the address of one node and the JSON path that leads there.
 * Looking up a field or an entry makes a new view, with a null address when nothing is there, so
 * look-ups can be chained without checks. The readers test kind and range first, then write the
 * caller's variable; on a refusal they log and leave it as it was. A file that cannot be used
 * still yields a view, of an empty record, after one logged error.
 */
#include "platform/ContentJson.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/TextAssets.h"

namespace Platform {

using Json = nlohmann::ordered_json;

// The parsed document and what is needed to word messages about it, shared by the views made from
// it. Views keep raw addresses of nodes inside `document`, so it must not change once a view is in
// use: adding a field could move its neighbours and leave those addresses dangling.
struct ContentJson::Source {
    Json document;
    std::string file;
    Options options;
    // Stays false for the empty record that stands in for an unusable file. `Missing` looks at it,
    // so such a file costs one error and not a further warning for each field.
    bool loaded = false;
};

namespace {
// The header holds the node as a plain `void` address, which keeps the JSON library out of it. The
// address must not be null here; callers test that first.
const Json& NodeOf(const void* node) { return *static_cast<const Json*>(node); }

// Text quoted in a message is cut short (on a character boundary) and kept on one line.
std::string Quote(const std::string& text) {
    std::string shown;
    for (char c : text) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut waits until one is
        // complete. With 39 bytes shown and a two-byte character next, both bytes are taken and
        // the cut comes at 41.
        if (shown.size() >= 40 && (static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            shown += "...";
            break;
        }
        // Line breaks and other control bytes become '?', so quoted text cannot split a log line.
        shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    }
    return "\"" + shown + "\"";
}

// The node must be a number: the library throws when any other kind is read as a double.
std::string NumberText(const Json& node) {
    if (node.is_number_integer()) return node.dump();
    return Json(node.get<double>()).dump();
}

// Goes by how the number is written, not by its value: 3 is whole, 3.0 is stored as a floating
// number and is not. Unsigned numbers count as integers too.
bool IsWhole(const Json& node) { return node.is_number_integer(); }

// The value as a double when it is a finite number (an unsigned above the int64 range included).
std::optional<double> AsDouble(const Json& node) {
    if (!node.is_number()) return std::nullopt;
    // Unsigned has to be asked first, because the library also calls an unsigned number an
    // integer. Read as signed, 9223372036854775808 would come out negative.
    double d = node.is_number_unsigned()  ? static_cast<double>(node.get<std::uint64_t>())
               : node.is_number_integer() ? static_cast<double>(node.get<std::int64_t>())
                                          : node.get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}
} // namespace

// With no source and no node, each reader ends in `Missing`, which stays silent without a source.
ContentJson::ContentJson() = default;

// `node` is null or lies inside the document of `source`; holding the source is what keeps that
// address valid for the life of the view.
ContentJson::ContentJson(std::shared_ptr<const Source> source, const void* node, std::string path)
    : _source(std::move(source)), _node(node), _path(std::move(path)) {}

// Both failures below put an empty object in place of the document, so callers go on with look-ups
// that find nothing and need no error path of their own.
ContentJson ContentJson::Parse(std::string_view text, std::string file, Options options) {
    auto source = std::make_shared<Source>();
    source->file = std::move(file);
    source->options = std::move(options);
    try {
        source->document = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& error) {
        // The parser's own words say where and why ("syntax error ... at line 3, column 7", or a
        // number too large for any width).
        std::string reason = error.what();
        if (auto at = reason.find("] "); at != std::string::npos) reason = reason.substr(at + 2);
        Log::Error(source->options.prefix + "\"" + source->file + "\" is not valid JSON: " + reason +
                   "; using the defaults.");
        source->document = Json::object();
        return ContentJson(source, &source->document, "$");
    }
    // A bare value such as 42 is valid JSON but has no fields or entries to look up. It is
    // described before the document is replaced, since the message has to tell what the file held.
    if (!source->document.is_object() && !source->document.is_array()) {
        ContentJson top(source, &source->document, "$");
        Log::Error(source->options.prefix + "\"" + source->file + "\" holds " + top.Describe() +
                   " where a record was expected; using the defaults.");
        source->document = Json::object();
        return ContentJson(source, &source->document, "$");
    }
    // Set after both checks, so it means that the text parsed and that its top can be navigated.
    source->loaded = true;
    return ContentJson(source, &source->document, "$");
}

ContentJson ContentJson::Read(const std::string& address, Options options) {
    auto text = TextAssets::ReadNow(address);
    if (!text) {
        // The prefix is used here before `options` is moved into the source further down; the
        // order matters.
        Log::Error(options.prefix + "\"" + address + "\" could not be read: no such file in the content pack" +
                   "; using the defaults.");
        auto source = std::make_shared<Source>();
        source->file = address;
        source->options = std::move(options);
        source->document = Json::object();
        return ContentJson(source, &source->document, "$");
    }
    return Parse(*text, address, std::move(options));
}

// Asks about the file, not this value: a view of a missing field in a good file still answers
// true.
bool ContentJson::IsLoaded() const { return _source && _source->loaded; }
const std::string& ContentJson::File() const {
    // Static, because a reference is returned and has to outlive the call.
    static const std::string none = "content";
    return _source ? _source->file : none;
}
const std::string& ContentJson::Prefix() const {
    static const std::string none;
    return _source ? _source->options.prefix : none;
}

bool ContentJson::IsRecord() const { return _node && NodeOf(_node).is_object(); }
bool ContentJson::IsList() const { return _node && NodeOf(_node).is_array(); }
// A null written in the file has a node and therefore exists. Readers refuse it with "found null",
// while an absent field goes to `Missing`.
bool ContentJson::IsNull() const { return _node && NodeOf(_node).is_null(); }
bool ContentJson::IsNumber() const { return _node && NodeOf(_node).is_number(); }
bool ContentJson::IsText() const { return _node && NodeOf(_node).is_string(); }
bool ContentJson::IsFlag() const { return _node && NodeOf(_node).is_boolean(); }

std::string ContentJson::Describe() const {
    if (!_node) return "nothing";
    const Json& node = NodeOf(_node);
    switch (node.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::object:
        return "a record";
    case Json::value_t::array:
        return "a list of " + std::to_string(node.size());
    case Json::value_t::string:
        return "text " + Quote(node.get_ref<const std::string&>());
    case Json::value_t::boolean:
        return node.get<bool>() ? "true" : "false";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return "the number " + NumberText(node);
    default:
        return "a binary value";
    }
}

// True as well for a field whose value is null.
bool ContentJson::Has(std::string_view name) const {
    return IsRecord() && NodeOf(_node).find(name) != NodeOf(_node).end();
}

// The path grows even when nothing is found, so a later message can name what was looked for. From
// "$", the steps "clips", 3 and "path" give "$.clips[3].path", whether or not the file has them.
ContentJson ContentJson::operator[](std::string_view name) const {
    std::string path = (_path.empty() ? std::string("$") : _path) + "." + std::string(name);
    if (!IsRecord()) return ContentJson(_source, nullptr, std::move(path));
    // `find` is used since the library's own index operator must not be given an absent key on a
    // const record. In this ordered document it walks the fields one after another, so look-ups in
    // large records are not free.
    auto found = NodeOf(_node).find(name);
    return ContentJson(_source, found != NodeOf(_node).end() ? &*found : nullptr, std::move(path));
}

ContentJson ContentJson::At(std::size_t index) const {
    std::string path = (_path.empty() ? std::string("$") : _path) + "[" + std::to_string(index) + "]";
    // The library does not check the index of a const list, so the bound is tested before the
    // access.
    if (!IsList() || index >= NodeOf(_node).size()) return ContentJson(_source, nullptr, std::move(path));
    return ContentJson(_source, &NodeOf(_node)[index], std::move(path));
}

// Zero for plain values and missing ones, where the library itself would count a plain value as
// one.
std::size_t ContentJson::Size() const { return IsList() || IsRecord() ? NodeOf(_node).size() : 0; }

std::vector<ContentJson> ContentJson::Items() const {
    std::vector<ContentJson> items;
    if (!IsList()) {
        // A value of the wrong kind is reported whatever the options say; an absent one follows
        // the rules in `Missing`.
        if (_node)
            Refuse("a list");
        else
            Missing();
        return items;
    }
    items.reserve(Size());
    for (std::size_t i = 0; i < Size(); ++i) items.push_back(At(i));
    return items;
}

std::vector<ContentJson> ContentJson::Records() const {
    std::vector<ContentJson> records;
    // Skipped entries leave no gap in the result, but each record keeps its place in the file in
    // its path. From [{}, 5, {}] come two records, "$[0]" and "$[2]", and a warning for "$[1]".
    for (ContentJson& item : Items()) {
        if (item.IsRecord())
            records.push_back(std::move(item));
        else
            item.Warn("expected a record, found " + item.Describe() + "; entry skipped");
    }
    return records;
}

std::vector<std::pair<std::string, ContentJson>> ContentJson::Fields() const {
    std::vector<std::pair<std::string, ContentJson>> fields;
    if (!IsRecord()) {
        if (_node)
            Refuse("a record");
        else
            Missing();
        return fields;
    }
    // The document type keeps fields in the order they were written. The path needs no "$" put in
    // front here, because a view that has a node already starts with it.
    for (auto it = NodeOf(_node).begin(); it != NodeOf(_node).end(); ++it)
        fields.emplace_back(it.key(), ContentJson(_source, &it.value(), _path + "." + it.key()));
    return fields;
}

// An empty result covers both an absent field and one of another kind; the log tells them apart.
std::optional<ContentJson> ContentJson::Record(std::string_view name) const {
    ContentJson field = (*this)[name];
    if (field.IsRecord()) return field;
    if (field.Exists())
        field.Refuse("a record");
    else
        field.Missing();
    return std::nullopt;
}

std::vector<ContentJson> ContentJson::RecordList(std::string_view name) const {
    ContentJson field = (*this)[name];
    if (!field.Exists()) {
        field.Missing();
        return {};
    }
    // A field that is there but is no list is refused inside `Items`, which `Records` calls.
    return field.Records();
}

// Gives lines such as: [TipTheWaiter] "tuning/a" $.speed: missing; keeping the default. Works on a
// view without a source too, since `Prefix` and `File` have fallbacks.
void ContentJson::Warn(std::string_view reason) const {
    Log::Warning(Prefix() + "\"" + File() + "\" " + _path + ": " + std::string(reason));
}

// Logs and nothing more: the caller has to return false itself and must not have touched its
// output yet.
void ContentJson::Refuse(std::string_view wanted) const {
    Warn("expected " + std::string(wanted) + ", found " + Describe() + "; keeping the default");
}

// Returns false in each case so that readers can write `return Missing()`.
bool ContentJson::Missing() const {
    // Only the file's own fields are listed in full; fields of nested records are optional.
    const bool topField = _path.size() > 2 && _path.find_first_of(".[", 2) == std::string::npos;
    // A top field has no further '.' or '[' after the leading "$.": "$.speed" is reported,
    // "$.clips[3]" and "$.door.width" are not. An unusable file is left out, as its error is
    // logged already.
    if (_source && _source->loaded && _source->options.warnMissing && topField) Warn("missing; keeping the default");
    return false;
}

// ---- scalars ----

namespace {
template <class T>
bool ReadReal(const ContentJson& self, const void* node, T& value, T low, T high) {
    if (!node) return false;
    auto d = AsDouble(NodeOf(node));
    if (!d) {
        self.Refuse("a number");
        return false;
    }
    // Compared as doubles before the cast to T, because casting a double too large for a float is
    // undefined. With limits 0 and 10, a 25 is logged, stored as 10 and reported as read.
    if (*d < static_cast<double>(low) || *d > static_cast<double>(high)) {
        self.Warn("the number " + NumberText(NodeOf(node)) + " is outside " + Json(low).dump() + ".." +
                  Json(high).dump() + "; clamped");
        value = *d < static_cast<double>(low) ? low : high;
        return true;
    }
    value = static_cast<T>(*d);
    return true;
}

template <class T>
bool ReadWhole(const ContentJson& self, const void* node, T& value, T low, T high) {
    if (!node) return false;
    const Json& json = NodeOf(node);
    // Refused and not rounded: 2.5 keeps the default and returns false.
    if (!IsWhole(json)) {
        self.Refuse("a whole number");
        return false;
    }
    // Compared before any cast: an unsigned above the signed range is simply too large.
    const bool aboveSigned = json.is_number_unsigned() &&
                             json.get<std::uint64_t>() >
                                 static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // The parser stores literals without a minus sign as unsigned and negative ones as signed, so
    // both have to be read. A number above the signed range is held at the largest signed value,
    // with `aboveSigned` remembering that it was larger.
    const std::int64_t whole = aboveSigned                 ? std::numeric_limits<std::int64_t>::max()
                               : json.is_number_unsigned() ? static_cast<std::int64_t>(json.get<std::uint64_t>())
                                                           : json.get<std::int64_t>();
    // `aboveSigned` is tested by itself, since with `high` at the largest signed value the held
    // number would look as if it were in range.
    if (aboveSigned || whole < low || whole > high) {
        self.Warn("the number " + json.dump() + " is outside " + std::to_string(low) + ".." + std::to_string(high) +
                  "; clamped");
        // With limits 0 and 100, -5 becomes 0 and 250 becomes 100. A number above the signed range
        // is not below `low`, so it takes `high`.
        value = whole < low ? low : high;
        return true;
    }
    // Inside [low, high] by now, and both limits are of type T, so the cast loses nothing.
    value = static_cast<T>(whole);
    return true;
}
} // namespace

bool ContentJson::Get(float& value, float low, float high) const {
    return _node ? ReadReal(*this, _node, value, low, high) : Missing();
}
bool ContentJson::Get(double& value, double low, double high) const {
    return _node ? ReadReal(*this, _node, value, low, high) : Missing();
}
bool ContentJson::Get(std::int32_t& value, std::int32_t low, std::int32_t high) const {
    return _node ? ReadWhole(*this, _node, value, low, high) : Missing();
}
bool ContentJson::Get(std::int64_t& value, std::int64_t low, std::int64_t high) const {
    return _node ? ReadWhole(*this, _node, value, low, high) : Missing();
}

bool ContentJson::Get(bool& value) const {
    if (!_node) return Missing();
    // No conversion from other kinds: 1 and "true" are refused.
    if (!NodeOf(_node).is_boolean()) {
        Refuse("true or false");
        return false;
    }
    value = NodeOf(_node).get<bool>();
    return true;
}

bool ContentJson::Get(std::string& value) const {
    if (!_node) return Missing();
    if (!NodeOf(_node).is_string()) {
        Refuse("text");
        return false;
    }
    value = NodeOf(_node).get_ref<const std::string&>();
    return true;
}

bool ContentJson::GetColour(Color& value) const {
    if (!_node) return Missing();
    const Json& json = NodeOf(_node);
    if (json.is_string()) {
        if (auto colour = ParseHexColour(json.get_ref<const std::string&>())) {
            value = *colour;
            return true;
        }
        Refuse("a colour like \"#RRGGBBAA\"");
        return false;
    }
    if (json.is_array() && (json.size() == 3 || json.size() == 4)) {
        // Alpha starts at 1, so [1, 0, 0] is opaque red.
        float parts[4] = {0, 0, 0, 1};
        bool ok = true;
        for (std::size_t i = 0; i < json.size() && ok; ++i) {
            auto d = AsDouble(json[i]);
            ok = d.has_value();
            // Channels are clamped without a warning, unlike the plain number readers: [2, 0, 0]
            // reads as red 1.
            if (ok) parts[i] = static_cast<float>(std::clamp(*d, 0.0, 1.0));
        }
        // Reached with `ok` false when an entry is no number; `value` is still untouched and the
        // refusal below covers this and wrong lengths alike.
        if (ok) {
            value = {parts[0], parts[1], parts[2], parts[3]};
            return true;
        }
    }
    Refuse("a colour [r, g, b, a] in 0..1");
    return false;
}

bool ContentJson::Get(Vector2& value, float low, float high) const {
    if (!_node) return Missing();
    const Json& json = NodeOf(_node);
    // Both parts are checked before either is read, so a point is taken whole or not at all.
    if (!json.is_array() || json.size() != 2 || !AsDouble(json[0]) || !AsDouble(json[1])) {
        Refuse("a point [x, y]");
        return false;
    }
    Vector2 read = value;
    // Read through `At`, so that a clamping warning names the part, as "$.spot[0]".
    At(0).Get(read.x, low, high);
    At(1).Get(read.y, low, high);
    value = read;
    return true;
}

bool ContentJson::GetRange(Vector2Int& value, std::int32_t low, std::int32_t high) const {
    if (!_node) return Missing();
    const Json& json = NodeOf(_node);
    // A fraction in either place refuses the whole range, and `value` stays as it was.
    if (!json.is_array() || json.size() != 2 || !IsWhole(json[0]) || !IsWhole(json[1])) {
        Refuse("a range [min, max] of whole numbers");
        return false;
    }
    auto clampWhole = [&](const Json& part) {
        if (part.is_number_unsigned()) return high; // above every signed value
        const std::int64_t v = part.get<std::int64_t>();
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, low, high));
    };
    Vector2Int read{clampWhole(json[0]), clampWhole(json[1])};
    const bool clamped = json[0].is_number_unsigned() || json[1].is_number_unsigned() ||
                         read.x != json[0].get<std::int64_t>() || read.y != json[1].get<std::int64_t>() ||
                         read.x > read.y;
    if (clamped) {
        Warn("the range " + json.dump() + " is not within " + std::to_string(low) + ".." + std::to_string(high) +
             " in order; clamped");
        read.y = std::max(read.x, read.y);
    }
    value = read;
    return true;
}

namespace {
// Entries that do not fit are dropped; one line tells how many and what the first one was.
template <class T, class Read>
bool ReadList(const ContentJson& self, const void* node, std::vector<T>& list, bool keepDefaultWhenEmpty,
              const char* wanted, Read read) {
    // Callers have sent a missing value to `Missing` already, so `node` is not null here.
    if (!NodeOf(node).is_array()) {
        self.Refuse("a list");
        return false;
    }
    const Json& json = NodeOf(node);
    // Collected apart from `list`, so the caller's default survives until the result is known to
    // be usable.
    std::vector<T> entries;
    std::size_t dropped = 0;
    std::string first;
    for (std::size_t i = 0; i < json.size(); ++i) {
        T entry{};
        if (read(json[i], entry)) {
            entries.push_back(std::move(entry));
        } else if (dropped++ == 0) {
            // Described for the first misfit alone, to keep a long bad list to one line. For
            // texts, ["a", 5, "b"] gives a and b, and the warning says 1 of 3, first: the number 5
            // at [1].
            first = self.At(i).Describe() + " at [" + std::to_string(i) + "]";
        }
    }
    if (dropped > 0)
        self.Warn(std::to_string(dropped) + " of " + std::to_string(json.size()) + " entries are not " + wanted +
                  " (first: " + first + "); dropped");
    // With the flag off, an empty list is a valid answer: it replaces the default and returns
    // true.
    if (entries.empty() && keepDefaultWhenEmpty) {
        self.Warn("the list has no usable entry; keeping the default");
        return false;
    }
    list = std::move(entries);
    return true;
}

template <class T>
bool WholeIn(const Json& json, T low, T high, T& entry) {
    // List entries outside the limits are dropped, where a single number in `ReadWhole` would be
    // clamped.
    if (!json.is_number_integer()) return false;
    if (json.is_number_unsigned()) {
        const auto v = json.get<std::uint64_t>();
        // A negative `high` has to be caught before the cast: -1 as unsigned is the largest value
        // there is and would let everything through.
        if (high < 0 || v > static_cast<std::uint64_t>(high)) return false;
        if (static_cast<std::int64_t>(v) < low) return false;
        entry = static_cast<T>(v);
        return true;
    }
    const auto v = json.get<std::int64_t>();
    if (v < low || v > high) return false;
    entry = static_cast<T>(v);
    return true;
}
} // namespace

bool ContentJson::Get(std::vector<std::string>& list, bool keepDefaultWhenEmpty) const {
    if (!_node) return Missing();
    return ReadList(*this, _node, list, keepDefaultWhenEmpty, "text", [](const Json& item, std::string& entry) {
        if (!item.is_string()) return false;
        entry = item.get_ref<const std::string&>();
        return true;
    });
}

bool ContentJson::Get(std::vector<std::int32_t>& list, std::int32_t low, std::int32_t high,
                      bool keepDefaultWhenEmpty) const {
    if (!_node) return Missing();
    // Kept in a local because `ReadList` gets a bare pointer to its text, which must last for the
    // whole call.
    const std::string wanted = "whole numbers in " + std::to_string(low) + ".." + std::to_string(high);
    return ReadList(*this, _node, list, keepDefaultWhenEmpty, wanted.c_str(),
                    [&](const Json& item, std::int32_t& entry) { return WholeIn(item, low, high, entry); });
}

bool ContentJson::Get(std::vector<float>& list, float low, float high, bool keepDefaultWhenEmpty) const {
    if (!_node) return Missing();
    const std::string wanted = "numbers in " + Json(low).dump() + ".." + Json(high).dump();
    return ReadList(*this, _node, list, keepDefaultWhenEmpty, wanted.c_str(), [&](const Json& item, float& entry) {
        auto d = AsDouble(item);
        // Compared as doubles, so a number too large for a float is dropped before the cast.
        if (!d || *d < low || *d > high) return false;
        entry = static_cast<float>(*d);
        return true;
    });
}

std::optional<Color> ParseHexColour(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    std::string hex(text.substr(1));
    // Lengths are without the '#': 3 or 4 digits for the short form, 6 or 8 for the long.
    if (hex.size() != 6 && hex.size() != 8 && hex.size() != 3 && hex.size() != 4) return std::nullopt;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Each digit is checked before use, because `channel` does its sums without looking for -1.
    for (char c : hex)
        if (digit(c) < 0) return std::nullopt;
    if (hex.size() <= 4) {
        std::string wide;
        // Each short digit is doubled: "F80" becomes "FF8800" and "F80C" becomes "FF8800CC".
        for (char c : hex) wide += std::string(2, c);
        hex = wide;
    }
    // Two digits make 0 to 255, scaled to 0..1: "80" is 8 * 16 + 0 = 128, about 0.502.
    auto channel = [&](std::size_t i) { return static_cast<float>(digit(hex[i]) * 16 + digit(hex[i + 1])) / 255.0f; };
    // Without alpha digits the colour is opaque.
    return Color(channel(0), channel(2), channel(4), hex.size() == 8 ? channel(6) : 1.0f);
}

} // namespace Platform
