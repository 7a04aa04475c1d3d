#pragma once
#include <string>
#include <vector>

#include "platform/Log.h"

namespace QOVATest {

// Collects every log line while alive; stderr echo is muted meanwhile.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        Platform::LogLevel level;
        std::string text;
    };

    const std::vector<Line>& Lines() const { return _lines; }
    std::vector<std::string> Texts(Platform::LogLevel level) const;
    bool Contains(const std::string& fragment) const;
    int Count(const std::string& fragment) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
    int _handle = 0;
    bool _echo = true;
};

// The model's lines while alive, "MODEL: " removed, per level; the stderr echo is muted meanwhile.
class ModelLines {
public:
    ModelLines();
    ~ModelLines();
    ModelLines(const ModelLines&) = delete;
    ModelLines& operator=(const ModelLines&) = delete;

    std::vector<std::string> messages, warnings, errors;

private:
    int _handle = 0;
    bool _echo = true;
};

// A fresh empty folder under the build tree, removed when the test ends.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

} // namespace QOVATest
