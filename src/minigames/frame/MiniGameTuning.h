#pragma once
#include <cstdint>
#include <string>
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

// One tuning value declared once: its name in the file, where it lives in the tuning and its range
// (the default is the member's initial value).
//
//     constexpr TuningField<TipTuning> fields[] = {{"speed", &TipTuning::speed, 0.1, 10}, ...};
//     ReadFields(reader, tuning, fields);
template <class Tuning>
struct TuningField {
    const char* name;
    float Tuning::*real = nullptr;
    std::int32_t Tuning::*whole = nullptr;
    double low = 0, high = 0;
    constexpr TuningField(const char* n, float Tuning::*member, double l, double h)
        : name(n), real(member), low(l), high(h) {}
    constexpr TuningField(const char* n, std::int32_t Tuning::*member, double l, double h)
        : name(n), whole(member), low(l), high(h) {}
};

template <class Tuning, std::size_t N>
void ReadFields(const MiniGameTuningReader& reader, Tuning& tuning, const TuningField<Tuning> (&fields)[N]) {
    for (const auto& field : fields) {
        if (field.real)
            reader.Number(field.name, tuning.*field.real, static_cast<float>(field.low),
                          static_cast<float>(field.high));
        else
            reader.Number(field.name, tuning.*field.whole, static_cast<std::int32_t>(field.low),
                          static_cast<std::int32_t>(field.high));
    }
}

} // namespace QOVA
