/*
 * Command line front end for CharacterCaptureScene. Main passes the option sets and Run to
 * ToolSession; Run checks the arguments first, then makes or imports a character, and takes the
 * picture last. Usage mistakes go through UsageError, and a failed export, import, engine start or
 * capture returns 1.
 */
#include "tools/content/CaptureTool.h"

#include <iostream>

#include "engine/Application.h"
#include "tools/content/CharacterCaptureScene.h"
#include "tools/content/ToolArguments.h"
#include "tools/content/ToolCommon.h"
#include "tools/content/ToolSession.h"

namespace QOVA::Tools {

namespace {
// Options followed by a value and options that stand alone are kept apart. Main and Run share both
// sets, so a new option is added here once, and in the usage text.
const std::set<std::string> kCaptureValues{"--folder", "--stereotype", "--count", "--size", "--content"};
const std::set<std::string> kCaptureFlags{"--no-picture", "--help"};
} // namespace

const char* CaptureTool::Usage() {
    return "usage: qova_capture_tool random|import [--stereotype NAME] [--count N] [--folder DIR] [--size PIXELS]\n"
           "                         [--no-picture] [--content DIR]\n"
           "  random   makes N characters of the stereotype (default Edgy, 1) and exports and captures the last\n"
           "  import   reads DIR/character_capture_export.json back and captures it\n"
           "Files go to DIR (default: the working folder): character_capture_export.json,\n"
           "<name>_export_<time>.json and <name>_export_<time>.png (PIXELS square, default 4096).";
}

int CaptureTool::Main(const std::vector<std::string>& args) {
    return ToolSession::Main(args, kCaptureValues, kCaptureFlags, Run);
}

int CaptureTool::Run(const std::vector<std::string>& args, std::ostream& out, ToolSession& session) {
    const char* tool = "qova_capture_tool";
    auto a = ToolArguments::Parse(args, kCaptureValues, kCaptureFlags);
    if (!a.error.empty()) return UsageError(out, tool, a.error, Usage());
    if (a.Has("--help")) {
        out << Usage() << "\n";
        return 0;
    }
    if (a.words.size() != 1 || (a.words[0] != "random" && a.words[0] != "import"))
        return UsageError(out, tool, "say random or import", Usage());
    auto stereotype = StereotypeNamed(a.Value("--stereotype", "Edgy"));
    if (!stereotype) return UsageError(out, tool, "not a stereotype: " + a.Value("--stereotype", ""), Usage());
    // Both numbers are checked even for import or --no-picture. An empty result means the value
    // was refused, with the reason in a.error.
    auto count = a.IntValue("--count", 1, 1, 500);
    auto size = a.IntValue("--size", 4096, 64, 8192);
    if (!count || !size) return UsageError(out, tool, a.error, Usage());

    CharacterCaptureScene scene(a.Value("--folder", "."));
    if (a.words[0] == "random") {
        // Each round replaces the current character, so the last one is exported. With --count 60,
        // sixty are made and the scene's history keeps the final fifty.
        for (int i = 0; i < *count; ++i) scene.RandomStereotypeClicked(*stereotype);
        if (!scene.ExportButtonClicked()) return 1;
        out << "exported " << scene.NameLabel() << " to " << scene.LastExportPath() << "\n";
    } else if (!scene.ImportButtonClicked()) {
        return 1;
    } else {
        out << "imported " << scene.NameLabel() << " as id " << scene.IdLabel() << "\n";
    }
    if (a.Has("--no-picture")) return 0;
    // The engine is started only when a picture is wanted, after the JSON work is done. Its 64 by
    // 64 size doesn't limit the picture, which is drawn into a target of its own size.
    if (!session.StartEngine(64, 64)) return 1;
    auto png = scene.CaptureButtonClicked(*session.App(), *size);
    if (png.empty()) return 1;
    out << "captured " << png << "\n";
    return 0;
}

} // namespace QOVA::Tools
