// The checked reader of content and peer JSON over text of any content: every getter on every field,
// list entry and nested record; what reads lies within the range asked for.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ContentJson.h"
#include "platform/Log.h"

namespace {
void Probe(const Platform::ContentJson& value, int depth) {
    // The outputs start inside the ranges asked for below (0.5 in -2..2, 3 in -5..5, 0..0 in
    // 0..9), so these checks hold whether a getter writes its output or leaves it alone. A start
    // outside its range would abort on a field that merely failed to read.
    float real = 0.5f;
    double wide = 0.5;
    std::int32_t whole = 3;
    std::int64_t longWhole = 3;
    bool flag = false;
    std::string text;
    Platform::Color colour;
    Platform::Vector2 point;
    Platform::Vector2Int range{0, 0};
    std::vector<std::string> texts;
    std::vector<std::int32_t> wholes;
    std::vector<float> reals;
    value.Get(real, -2.0f, 2.0f);
    value.Get(wide, -1e9, 1e9);
    value.Get(whole, -5, 5);
    value.Get(longWhole, -1'000'000'000'000LL, 1'000'000'000'000LL);
    value.Get(flag);
    value.Get(text);
    value.GetColour(colour);
    value.Get(point, -10, 10);
    value.GetRange(range, 0, 9);
    value.Get(texts);
    value.Get(wholes, 1, 4);
    value.Get(reals, 0.0f, 1.0f);
    (void)value.Describe();
    // Both comparisons of a NaN with -2 and 2 are false, so finiteness needs a test of its own.
    if (real < -2 || real > 2 || !std::isfinite(real) || whole < -5 || whole > 5 || std::abs(wide) > 1e9 ||
        longWhole < -1'000'000'000'000LL || longWhole > 1'000'000'000'000LL)
        std::abort();
    // The three tests together bound both ends: x is at least 0, y at most 9, and x not above y.
    if (range.x < 0 || range.y > 9 || range.x > range.y) std::abort();
    if (point.x < -10 || point.x > 10 || point.y < -10 || point.y > 10) std::abort();
    for (float r : reals)
        if (r < 0 || r > 1) std::abort();
    for (std::int32_t w : wholes)
        if (w < 1 || w > 4) std::abort();
    if (colour.r < 0 || colour.r > 1 || colour.a < 0 || colour.a > 1) std::abort();
    // Starting from 3, the root and three levels beneath it are probed, which keeps deeply nested
    // input from recursing without end.
    if (depth == 0) return;
    for (const auto& [name, field] : value.Fields()) Probe(field, depth - 1);
    for (const auto& item : value.Items()) Probe(item, depth - 1);
    (void)value.Record("x");
    (void)value.RecordList("x");
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Platform::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The parity of the length picks the flag, so both settings are reached without taking a byte
    // from the text.
    const auto file = Platform::ContentJson::Parse(text, "fuzz.json", {"[Fuzz] ", size % 2 == 0});
    Probe(file, 3);
    return 0;
}
