#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/ContentJson.h"
#include "platform/Math.h"

namespace QOVA {

// One mini-game's tuning file under "tuning/". Every value has a default in code; a value that is
// missing, of the wrong kind or out of its range is logged with the game's prefix, the file, the field
// and what was found, and the default (or the clamped value) kept, so a bad file never stops a game.
class MiniGameTuningReader {
public:
    // `prefix` starts every log line, as "[TipTheWaiter] ".
    MiniGameTuningReader(std::string prefix, const std::string& address);
    // The same over text already read (for tests and tools).
    static MiniGameTuningReader FromText(std::string prefix, const std::string& text);

    bool IsLoaded() const { return _file.IsLoaded(); }
    bool Has(const char* name) const { return _file.Has(name); }
    // The whole file, for values a game reads itself (records, lists of records), through the checked reader.
    const Platform::ContentJson& File() const { return _file; }
    Platform::ContentJson operator[](const char* name) const { return _file[name]; }

    void Number(const char* name, float& value, float low, float high) const;
    void Number(const char* name, double& value, double low, double high) const;
    void Number(const char* name, std::int32_t& value, std::int32_t low, std::int32_t high) const;
    void Flag(const char* name, bool& value) const;
    void Text(const char* name, std::string& value) const;
    void Colour(const char* name, Platform::Color& value) const;
    void Point(const char* name, Platform::Vector2& value) const;
    // An integer pair such as a range [min, max]; the first is never above the second.
    void Range(const char* name, Platform::Vector2Int& value, std::int32_t low, std::int32_t high) const;
    // Entries outside [low, high] are dropped; an empty result keeps the default.
    void List(const char* name, std::vector<std::int32_t>& list, std::int32_t low, std::int32_t high) const;
    void List(const char* name, std::vector<float>& list, float low, float high) const;
    // Entries that are not text are dropped; an empty result keeps the default.
    void List(const char* name, std::vector<std::string>& list) const;

    // Logs a warning line with the prefix.
    void Warn(const std::string& text) const;

private:
    MiniGameTuningReader() = default;

    std::string _prefix;
    Platform::ContentJson _file;
};

// One tuning value declared once: its name in the file, where it lives in the tuning and, for
// numbers, ranges and lists of numbers, its range (the default is the member's initial value).
//
//     static const TuningField<TipTuning> fields[] = {{"speed", &TipTuning::speed, 0.1, 10},
//                                                     {"hideOnFinish", &TipTuning::hideOnFinish}, ...};
//     ReadFields(reader, tuning, fields);
template <class Tuning>
struct TuningField {
    using Member = std::variant<float Tuning::*, double Tuning::*, std::int32_t Tuning::*, bool Tuning::*,
                                std::string Tuning::*, Platform::Color Tuning::*, Platform::Vector2 Tuning::*,
                                Platform::Vector2Int Tuning::*, std::vector<std::int32_t> Tuning::*,
                                std::vector<float> Tuning::*, std::vector<std::string> Tuning::*>;

    const char* name;
    Member member;
    double low = 0, high = 0;

    // A number, an integer range or a list of numbers, kept within [low, high].
    template <class Value>
    requires(std::is_arithmetic_v<Value> && !std::is_same_v<Value, bool>) ||
        std::is_same_v<Value, Platform::Vector2Int> || std::is_same_v<Value, std::vector<std::int32_t>> ||
        std::is_same_v<Value, std::vector<float>> TuningField(const char* n, Value Tuning::*m, double l, double h)
        : name(n),
    member(m), low(l), high(h) {}
    // A flag, a text, a colour, a point or a list of texts.
    template <class Value>
    requires std::is_same_v<Value, bool> || std::is_same_v<Value, std::string> ||
        std::is_same_v<Value, Platform::Color> || std::is_same_v<Value, Platform::Vector2> ||
        std::is_same_v<Value, std::vector<std::string>>
        TuningField(const char* n, Value Tuning::*m) : name(n), member(m) {}

    void Read(const MiniGameTuningReader& reader, Tuning& tuning) const {
        std::visit([&](auto m) { ReadValue(reader, tuning.*m); }, member);
    }

private:
    void ReadValue(const MiniGameTuningReader& r, float& v) const {
        r.Number(name, v, static_cast<float>(low), static_cast<float>(high));
    }
    void ReadValue(const MiniGameTuningReader& r, double& v) const { r.Number(name, v, low, high); }
    void ReadValue(const MiniGameTuningReader& r, std::int32_t& v) const {
        r.Number(name, v, static_cast<std::int32_t>(low), static_cast<std::int32_t>(high));
    }
    void ReadValue(const MiniGameTuningReader& r, bool& v) const { r.Flag(name, v); }
    void ReadValue(const MiniGameTuningReader& r, std::string& v) const { r.Text(name, v); }
    void ReadValue(const MiniGameTuningReader& r, Platform::Color& v) const { r.Colour(name, v); }
    void ReadValue(const MiniGameTuningReader& r, Platform::Vector2& v) const { r.Point(name, v); }
    void ReadValue(const MiniGameTuningReader& r, Platform::Vector2Int& v) const {
        r.Range(name, v, static_cast<std::int32_t>(low), static_cast<std::int32_t>(high));
    }
    void ReadValue(const MiniGameTuningReader& r, std::vector<std::int32_t>& v) const {
        r.List(name, v, static_cast<std::int32_t>(low), static_cast<std::int32_t>(high));
    }
    void ReadValue(const MiniGameTuningReader& r, std::vector<float>& v) const {
        r.List(name, v, static_cast<float>(low), static_cast<float>(high));
    }
    void ReadValue(const MiniGameTuningReader& r, std::vector<std::string>& v) const { r.List(name, v); }
};

// Reads every declared value, in the order declared.
template <class Tuning, std::size_t N>
void ReadFields(const MiniGameTuningReader& reader, Tuning& tuning, const TuningField<Tuning> (&fields)[N]) {
    for (const auto& field : fields) field.Read(reader, tuning);
}

} // namespace QOVA
