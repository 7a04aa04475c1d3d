#pragma once
#include <string>

// Where the tools' tests write their pictures: QOVA_TEST_TMP/screenshots/<name>.png.
inline std::string ToolScreenshotPath(const std::string& name) {
    return std::string(QOVA_TEST_TMP) + "/screenshots/" + name + ".png";
}
