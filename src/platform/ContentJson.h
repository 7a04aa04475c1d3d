#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Math.h"

namespace Platform {

// A checked view of one value in a JSON file from the content pack or from a peer. Every read names
// what it wants; a value of another kind or outside its range is logged with the file, the field,
// its JSON path and what was found, and the caller's default is kept. Nothing here throws, and the
// document itself is never handed out.
//
//     auto file = ContentJson::Read("tuning/TipTheWaiterMiniGame", "[TipTheWaiter] ");
//     file.Number("speed", tuning.speed, 0.1f, 10);
//     for (const ContentJson& clip : file["clips"].Records()) clip.Text("path", path);
struct ContentJsonOptions {
    // Starts every log line, as "[TipTheWaiter] ".
    std::string prefix;
    // A field of the top record that is not there is logged too (tuning files list every value);
    // otherwise a missing field quietly keeps its default.
    bool warnMissing = false;
};

class ContentJson {
public:
    using Options = ContentJsonOptions;

    // An empty record that reads nothing (every read keeps its default).
    ContentJson();
    // Parses `text`, read from `file`. Text that is not JSON, or whose top is not a record or a
    // list, is logged with the reason and gives an empty record (`IsLoaded` false).
    static ContentJson Parse(std::string_view text, std::string file, Options options = {});
    // Reads a pack file now; a missing file is logged and gives an empty record.
    static ContentJson Read(const std::string& address, Options options = {});

    bool IsLoaded() const;
    // The file name and the path of this value, as "$.clips[3].path".
    const std::string& File() const;
    const std::string& Path() const { return _path; }
    const std::string& Prefix() const;

    bool Exists() const { return _node != nullptr; }
    bool IsRecord() const;
    bool IsList() const;
    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsFlag() const;
    // What the value is, for messages: "a number", "text \"abc\"", "a list", "nothing"...
    std::string Describe() const;
    bool Has(std::string_view name) const;

    // A field of this record, or a missing value (reads of it keep their defaults).
    ContentJson operator[](std::string_view name) const;
    ContentJson At(std::size_t index) const;
    std::size_t Size() const;

    // The entries of a list (nothing, with a warning, when this is not a list).
    std::vector<ContentJson> Items() const;
    // Entries of a list that are records; others are logged and skipped.
    std::vector<ContentJson> Records() const;
    // The named fields of a record, in file order.
    std::vector<std::pair<std::string, ContentJson>> Fields() const;

    // ---- reading this value; true when it was read, false when the default was kept ----
    // Numbers outside [low, high] are clamped into it, with a warning.
    bool Get(float& value, float low, float high) const;
    bool Get(double& value, double low, double high) const;
    // Whole numbers; a fraction is refused, a value outside [low, high] clamped, both before any cast.
    bool Get(std::int32_t& value, std::int32_t low, std::int32_t high) const;
    bool Get(std::int64_t& value, std::int64_t low, std::int64_t high) const;
    bool Get(bool& value) const;
    bool Get(std::string& value) const;
    // [r, g, b] or [r, g, b, a] in 0..1, or text "#RRGGBB" / "#RRGGBBAA".
    bool GetColour(Color& value) const;
    // [x, y], each in [low, high].
    bool Get(Vector2& value, float low, float high) const;
    // [min, max] of whole numbers in [low, high]; the first is never above the second.
    bool GetRange(Vector2Int& value, std::int32_t low, std::int32_t high) const;
    // Lists: unusable entries are logged and dropped. An empty result keeps the default and is
    // logged when `keepDefaultWhenEmpty` (a list to draw from must not come out empty).
    bool Get(std::vector<std::string>& list, bool keepDefaultWhenEmpty = true) const;
    bool Get(std::vector<std::int32_t>& list, std::int32_t low, std::int32_t high,
             bool keepDefaultWhenEmpty = true) const;
    bool Get(std::vector<float>& list, float low, float high, bool keepDefaultWhenEmpty = true) const;

    // ---- the same for a named field of this record ----
    bool Number(std::string_view name, float& value, float low, float high) const {
        return (*this)[name].Get(value, low, high);
    }
    bool Number(std::string_view name, double& value, double low, double high) const {
        return (*this)[name].Get(value, low, high);
    }
    bool Integer(std::string_view name, std::int32_t& value, std::int32_t low, std::int32_t high) const {
        return (*this)[name].Get(value, low, high);
    }
    bool Integer(std::string_view name, std::int64_t& value, std::int64_t low, std::int64_t high) const {
        return (*this)[name].Get(value, low, high);
    }
    bool Flag(std::string_view name, bool& value) const { return (*this)[name].Get(value); }
    bool Text(std::string_view name, std::string& value) const { return (*this)[name].Get(value); }
    bool Colour(std::string_view name, Color& value) const { return (*this)[name].GetColour(value); }
    bool Point(std::string_view name, Vector2& value, float low, float high) const {
        return (*this)[name].Get(value, low, high);
    }
    bool Texts(std::string_view name, std::vector<std::string>& list, bool keepDefaultWhenEmpty = true) const {
        return (*this)[name].Get(list, keepDefaultWhenEmpty);
    }
    // The field as a record; nothing (logged when it is there but of another kind) otherwise.
    std::optional<ContentJson> Record(std::string_view name) const;
    // The field's entries that are records (see `Records`); a missing field gives none.
    std::vector<ContentJson> RecordList(std::string_view name) const;

    // Logs "<prefix>"file" <path>: <reason>" as a warning.
    void Warn(std::string_view reason) const;
    // Logs that this value is unusable: what was wanted, what was found, and that the default is kept.
    void Refuse(std::string_view wanted) const;

private:
    struct Source;
    ContentJson(std::shared_ptr<const Source> source, const void* node, std::string path);
    bool Missing() const;

    std::shared_ptr<const Source> _source;
    const void* _node = nullptr;
    std::string _path;
};

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA"; nothing for anything else.
std::optional<Color> ParseHexColour(std::string_view text);

} // namespace Platform
