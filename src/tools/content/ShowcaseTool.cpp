/*
 * Draws a number of random characters side by side, each with its own expression or clip, and
 * captions them with name and act. Run checks the whole command line first, then steps a
 * CharacterShowcaseScene once per picture cell and records what it shows as a lineup entry. The
 * engine is started last, at the size the finished list of entries calls for, and ToolPicture
 * draws into it.
 */
#include "tools/content/ShowcaseTool.h"

#include <iostream>

#include "engine/Application.h"
#include "tools/content/CharacterShowcaseScene.h"
#include "tools/content/ToolArguments.h"
#include "tools/content/ToolCommon.h"
#include "tools/content/ToolPicture.h"
#include "tools/content/ToolSession.h"

namespace QOVA::Tools {

namespace {
const std::set<std::string> kShowcaseValues{"--stereotype", "--gender", "--count", "--out", "--content"};
const std::set<std::string> kShowcaseFlags{"--animations", "--help"};
} // namespace

const char* ShowcaseTool::Usage() {
    return "usage: qova_showcase_tool [--stereotype NAME] [--gender Male|Female|NonBinary] [--count N]\n"
           "                          [--animations] [--out FILE.png] [--content DIR]\n"
           "Draws N random characters of the stereotype (default Edgy, 6), each with the next expression of a\n"
           "shuffled list (--animations: the next clip) into FILE (default showcase.png).";
}

int ShowcaseTool::Main(const std::vector<std::string>& args) {
    return ToolSession::Main(args, kShowcaseValues, kShowcaseFlags, Run);
}

int ShowcaseTool::Run(const std::vector<std::string>& args, std::ostream& out, ToolSession& session) {
    const char* tool = "qova_showcase_tool";
    auto a = ToolArguments::Parse(args, kShowcaseValues, kShowcaseFlags);
    if (!a.error.empty()) return UsageError(out, tool, a.error, Usage());
    if (a.Has("--help")) {
        out << Usage() << "\n";
        return 0;
    }
    // Checked after the help switch, so "--help" still prints the usage when stray words are
    // present.
    if (!a.words.empty()) return UsageError(out, tool, "unexpected '" + a.words[0] + "'", Usage());
    auto stereotype = StereotypeNamed(a.Value("--stereotype", "Edgy"));
    if (!stereotype) return UsageError(out, tool, "not a stereotype: " + a.Value("--stereotype", ""), Usage());
    std::optional<Model::Gender> gender;
    // Presence is tested apart from the value, because an absent switch must leave the gender
    // empty, which means none is fixed and the title names none.
    if (a.values.count("--gender")) {
        gender = GenderNamed(a.Value("--gender", ""));
        if (!gender) return UsageError(out, tool, "not a gender: " + a.Value("--gender", ""), Usage());
    }
    auto count = a.IntValue("--count", 6, 1, 24);
    if (!count) return UsageError(out, tool, a.error, Usage());

    CharacterShowcaseScene scene(a.Has("--animations"));
    // Fixed before OnLoaded, so that the choice is already in place when the scene loads.
    if (gender) scene.FixedGenderClicked(*gender);
    scene.OnLoaded();
    std::vector<LineupEntry> entries;
    // For three Edgy characters the scene is asked twice for a new one; for three of another
    // stereotype it is asked three times.
    for (int i = 0; i < *count; ++i) {
        // The first character comes with the scene (always Edgy); the rest are the stereotype asked for.
        if (i > 0 || *stereotype != Model::Stereotype::Edgy) scene.RandomStereotypeClicked(*stereotype);
        LineupEntry entry;
        entry.character = scene.CurrentCharacter();
        // Clip names share a long prefix that would not fit under the person.
        auto act = scene.CurrentAct();
        // The prefix is 14 characters long, so "characterAnim_Wave" is captioned "Wave". The entry
        // itself gets the full name, as the player looks clips up by it.
        if (act.rfind("characterAnim_", 0) == 0) act = act.substr(14);
        entry.caption = scene.CurrentCharacter()->DisplayName() + "\n<size=80%>" + act + "</size>";
        (scene.PlaysAnimations() ? entry.clip : entry.expression) = scene.CurrentAct();
        entries.push_back(entry);
    }
    auto layout = LineupLayout::People();
    // DrawLineup puts people at height 0 and aims the camera at focusHeight, so an offset of 0.3
    // would lower the aim from 1.8 to 1.5.
    layout.focusHeight -= scene.CharacterPosY(); // the character stands raised
    // The default six people fill one row: 6 * 220 = 1320 pixels wide and 40 + 440 + 70 = 550
    // high.
    if (!session.StartEngine(layout.Width(entries.size()), layout.Height(entries.size()))) return 1;
    auto path = a.Value("--out", "showcase.png");
    auto title = "Showcase: " + Platform::EnumInfo<Model::Stereotype>::NameOf(*stereotype) +
                 (gender ? " " + Platform::EnumInfo<Model::Gender>::NameOf(*gender) : std::string());
    if (!ToolPicture::DrawLineup(*session.App(), entries, layout, title, path)) return 1;
    out << "drew " << entries.size() << " characters into " << path << "\n";
    return 0;
}

} // namespace QOVA::Tools
