/*
 * Ties two log listeners and a scratch folder to the lifetime of an object. Each listener mutes
 * the stderr echo, then adds a sink that fills the object's own vectors, and its destructor
 * removes the sink and puts back the echo setting it found. Nested listeners must therefore end in
 * reverse order, or the echo stays muted.
 */
#include "support/LogCapture.h"

#include <atomic>
#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/toolbox/Logger.h"

namespace QOVATest {

LogCapture::LogCapture() {
    _echo = Platform::Log::EchoToStderr();
    Platform::Log::SetEchoToStderr(false);
    // The sink keeps this object's address, so it has to be removed before _lines is destroyed.
    _handle = Platform::Log::AddSink([this](Platform::LogLevel level, const std::string& text) {
        _lines.push_back({level, text});
    });
}

LogCapture::~LogCapture() {
    Platform::Log::RemoveSink(_handle);
    Platform::Log::SetEchoToStderr(_echo);
}

std::vector<std::string> LogCapture::Texts(Platform::LogLevel level) const {
    std::vector<std::string> out;
    for (auto& line : _lines)
        if (line.level == level) out.push_back(line.text);
    return out;
}

bool LogCapture::Contains(const std::string& fragment) const { return Count(fragment) > 0; }

// Counts lines, not occurrences: a line holding the fragment twice adds one.
int LogCapture::Count(const std::string& fragment) const {
    int n = 0;
    for (auto& line : _lines)
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

ModelLines::ModelLines() {
    _echo = Platform::Log::EchoToStderr();
    Platform::Log::SetEchoToStderr(false);
    _handle = Platform::Log::AddSink([this](Platform::LogLevel level, const std::string& text) {
        const std::string_view prefix = QOVA::Model::Logger::Prefix;
        // Lines without the prefix are dropped, not stored under any level.
        if (text.compare(0, prefix.size(), prefix) != 0) return;
        std::string line = text.substr(prefix.size());
        if (level == Platform::LogLevel::Error)
            errors.push_back(std::move(line));
        else if (level == Platform::LogLevel::Warning)
            warnings.push_back(std::move(line));
        else
            messages.push_back(std::move(line));
    });
}

ModelLines::~ModelLines() {
    Platform::Log::RemoveSink(_handle);
    Platform::Log::SetEchoToStderr(_echo);
}

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "_" + info->name() : "tmp";
    // A parameterised test's name holds slashes, which would nest folders: "Pack/Load_Reads/0"
    // becomes "Pack_Load_Reads_0".
    for (auto& c : name)
        if (c == '/') c = '_';
    _path = std::string(QOVA_TEST_TMP) + "/" + name + "_" + std::to_string(::getpid()) + "_" +
            std::to_string(counter++);
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(_path, ec);
}

} // namespace QOVATest
