/*
 * Turns a command line into one picture with a face for each preview of a make-up type. Main
 * passes the arguments to ToolSession along with Run, which parses them itself. Run drives a
 * MakeupViewerScene through its change handlers and copies the resulting previews into lineup
 * entries for ToolPicture. The engine starts after that, since the picture's size depends on how
 * many entries there are.
 */
#include "tools/content/MakeupViewerTool.h"

#include <algorithm>
#include <iostream>

#include "engine/Application.h"
#include "tools/content/MakeupViewerScene.h"
#include "tools/content/ToolArguments.h"
#include "tools/content/ToolCommon.h"
#include "tools/content/ToolPicture.h"
#include "tools/content/ToolSession.h"

namespace QOVA::Tools {

namespace {
// A switch must be in one of these two sets to be accepted: Parse turns down any other argument
// that starts with "--".
const std::set<std::string> kMakeupViewerValues{"--type", "--skin", "--item", "--heaviness", "--out", "--content"};
const std::set<std::string> kMakeupViewerFlags{"--help"};
} // namespace

const char* MakeupViewerTool::Usage() {
    return "usage: qova_makeup_viewer [--type blush|eyeshadow|lipstick] [--skin ROW] [--item ROW] [--heaviness ROW]\n"
           "                          [--out FILE.png] [--content DIR]\n"
           "Draws one face per colour of the make-up type's colour table (ROWs are table rows, from 1; the item\n"
           "defaults to row 2, the first that is not \"none\") into FILE\n"
           "(default makeup_<type>.png).";
}

int MakeupViewerTool::Main(const std::vector<std::string>& args) {
    return ToolSession::Main(args, kMakeupViewerValues, kMakeupViewerFlags, Run);
}

// Returns 2 for a command line that cannot be used, 1 when the engine does not start or the
// picture is not drawn, and 0 otherwise.
int MakeupViewerTool::Run(const std::vector<std::string>& args, std::ostream& out, ToolSession& session) {
    const char* tool = "qova_makeup_viewer";
    auto a = ToolArguments::Parse(args, kMakeupViewerValues, kMakeupViewerFlags);
    if (!a.error.empty()) return UsageError(out, tool, a.error, Usage());
    if (a.Has("--help")) {
        out << Usage() << "\n";
        return 0;
    }
    MakeupViewerScene scene;
    scene.OnLoaded();
    auto type = a.Value("--type", "blush");
    int typeIndex = -1;
    // The index found here also picks the entry of MakeupTypes() whose colour table names the
    // captions, so both lists must keep the same order.
    for (std::size_t i = 0; i < MakeupViewerScene::makeupTypesArray.size(); ++i)
        if (MakeupViewerScene::makeupTypesArray[i] == type) typeIndex = static_cast<int>(i);
    if (typeIndex < 0) return UsageError(out, tool, "not a make-up type: " + type, Usage());
    scene.OnMakeupTypeIndexChanged(typeIndex);
    // Row 1 of the item tables is "none"; the first real item shows more.
    auto pick = [&](const char* name, const MakeupViewerScene::List& list, auto choose) {
        // An empty list counts as one row, which keeps the range 1 to rows valid and lowers the
        // item's default from 2 to 1.
        int rows = std::max<int>(1, static_cast<int>(list.entries.size()));
        int fallback = std::string(name) == "--item" ? std::min(2, rows) : 1;
        auto row = a.IntValue(name, fallback, 1, rows);
        if (!row) return false;
        // Rows count from 1 and the handlers from 0, so "--skin 3" passes 2. A hidden list has its
        // value checked but not applied.
        if (list.shown) (scene.*choose)(*row - 1);
        return true;
    };
    if (!pick("--skin", scene.SkinColorList(), &MakeupViewerScene::OnSkinColorIndexChanged) ||
        !pick("--item", scene.ItemList(), &MakeupViewerScene::OnMakeupItemIndexChanged) ||
        !pick("--heaviness", scene.HeavinessList(), &MakeupViewerScene::OnHeavynessIndexChanged))
        return UsageError(out, tool, a.error, Usage());

    std::vector<LineupEntry> entries;
    for (auto& preview : scene.Previews()) {
        LineupEntry entry;
        entry.character = scene.Character();
        entry.appearance = preview.appearance;
        entry.caption = ToolPicture::SwatchLabel(MakeupViewerScene::MakeupTypes()[typeIndex].colorTable, preview.colorRow);
        entries.push_back(entry);
    }
    auto layout = LineupLayout::Faces();
    if (!session.StartEngine(layout.Width(entries.size()), layout.Height(entries.size()))) return 1;
    auto path = a.Value("--out", "makeup_" + type + ".png");
    if (!ToolPicture::DrawLineup(*session.App(), entries, layout, scene.Title(), path)) return 1;
    out << "drew " << entries.size() << " previews into " << path << "\n";
    return 0;
}

} // namespace QOVA::Tools
