#include <gtest/gtest.h>

#include "support/ContentSwaps.h"
#include "support/LogCapture.h"
#include "ui/UIButtonStyles.h"
#include "ui/UiWidgetFixture.h"

using QOVA::UIButtonStyles;

namespace ButtonStyleReaderTests {

class ButtonStyleReader : public QOVATest::UiWidgetFixture {};

// Every field of the shipped styles (each style, and the first entry of each of its state lists)
// given each other JSON type: the rest still loads and a line names the file and the field.
TEST_F(ButtonStyleReader, EveryTypeSwappedFieldOfTheShippedStylesIsLoggedWithTheFile) {
    const std::string shipped = QOVATest::ShippedText("ui/button_styles.json");
    ASSERT_FALSE(shipped.empty());
    const std::size_t styles = UIButtonStyles::Parse(shipped, "ui/button_styles.json").styles.size();
    ASSERT_GT(styles, 3u);
    const auto swaps = QOVATest::TypeSwaps(shipped, 3);
    for (const auto& swap : swaps) {
        QOVATest::LogCapture log;
        UIButtonStyles::Library library;
        EXPECT_NO_THROW(library = UIButtonStyles::Parse(swap.text, "ui/button_styles.json")) << swap.path;
        EXPECT_TRUE(QOVATest::NamesFileAndField(log, "ui/button_styles.json", swap))
            << swap.path << " = " << swap.found << " went unlogged";
        // A style given another type is one style fewer; anything deeper keeps every style.
        const bool wholeStyle = swap.path.rfind("$.styles.", 0) == 0 && swap.path.find('.', 9) == std::string::npos;
        if (swap.path != "$.styles" && !wholeStyle) {
            EXPECT_EQ(library.styles.size(), styles) << swap.path;
        }
    }
}

TEST_F(ButtonStyleReader, AHugeOutlineWidthIsClampedAndTheMessageNamesTheFile) {
    QOVATest::LogCapture log;
    auto library = UIButtonStyles::Parse(
        R"({"visualDefinitions": {"Big": {"kind": "Pairwright", "outlineWidth": 1e300}},
        "styles": {"A": {"scaleStates": [{"state": "Normal", "inputState": "None", "scale": "large"}]}}})",
        "ui/test_styles.json");
    EXPECT_EQ(library.styles.size(), 1u);
    EXPECT_EQ(log.Count("[ButtonStyles] \"ui/test_styles.json\" $.visualDefinitions.Big.outlineWidth: expected a whole "
                        "number, found the number 1e+300"),
              1);
    EXPECT_EQ(
        log.Count("\"ui/test_styles.json\" $.styles.A.scaleStates[0].scale: expected a number, found text \"large\""),
        1);
    QOVATest::LogCapture broken;
    EXPECT_TRUE(UIButtonStyles::Parse("{\"styles\": ", "ui/test_styles.json").styles.empty());
    EXPECT_EQ(broken.Count("\"ui/test_styles.json\" is not valid JSON"), 1);
}

} // namespace ButtonStyleReaderTests
