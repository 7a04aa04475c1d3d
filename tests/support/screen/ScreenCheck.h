#pragma once
#include <string>
#include <vector>

namespace QOVATest::Screen {

// One thing a player would see wrong on the screen as it was last drawn.
struct Finding {
    std::string screen; // the screenshot's name
    std::string object; // path of the object in its scene
    std::string text;   // the label's text, when the finding is about one
    std::string reason;
    std::string Describe() const;
};

// Looks at every root canvas as it was last drawn: each visible label's text fits its rectangle at
// its font size (no overflow across, no wrapping past its height, not cut by the screen edge), no
// visible text holds an unresolved "#key" or "@symbol", and every control a player can reach lies on
// screen and is not wholly covered by something drawn over it; every person drawn (a character rig in
// the world or mirrored into the interface) shows a head with eyes and a mouth, and no stand-in box
// is drawn where a person should be.
std::vector<Finding> Check(const std::string& screen);

// Findings known and not yet mended, each with why it is left: "<screen>|<object>: <reason>" as
// Describe writes them (without the text), where '*' stands for any run of characters. They are reported, never hidden: Shot
// prints each one it meets.
const std::vector<std::string>& KnownFindings();

// Writes what the renderer holds (the last drawn frame) to QOVA_TEST_TMP/screenshots/<name>.png and
// runs the check on it: each finding not in the known list fails the test, naming the screen, the
// object and the text. `name` may end in ".png" or not.
void Shot(const std::string& name);
// The same without the check, for a picture that is meant to be wrong (a fixture of the check itself).
void ShotUnchecked(const std::string& name);
// Where Shot writes `name`.
std::string ShotPath(const std::string& name);

} // namespace QOVATest::Screen
