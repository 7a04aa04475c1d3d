/*
 * Writes the RIFF header, the format chunk and the samples in one pass, so the sizes are worked
 * out before the first byte goes out.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace QOVATest {

// Writes a mono 16-bit WAV of a plain tone, `seconds` long.
inline void WriteToneWav(const std::string& path, float seconds, int rate = 22050) {
    auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::uint32_t dataBytes = frames * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // Bytes after this field: 4 for "WAVE", 24 for the format chunk, 8 for the data header, then
    // the samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    // At 0.1 radian a sample, the default rate gives about 351 Hz.
    for (std::uint32_t i = 0; i < frames; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::sin(i * 0.1) * 3000)));
}

} // namespace QOVATest
