#pragma once
#include <filesystem>
#include <functional>
#include <string>

// Every picture the tools' tests write goes through here, to QOVA_TEST_TMP/screenshots/<name>.png:
// `write` makes the file at the path it is given; true when it did and the file is there.
inline bool ToolScreenshot(const std::string& name, const std::function<bool(const std::string& path)>& write) {
    auto path = std::string(QOVA_TEST_TMP) + "/screenshots/" + name + ".png";
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    return write(path) && std::filesystem::exists(path);
}
