#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace QOVA::Tools {

class ToolSession;

// The clothes colour tool: edits the per-sheet catalogue of item colours, lists an item's colour
// options and exports the clothes colour tables with their warnings.
struct ClothesTool {
    static const char* Usage();
    // The whole tool: loads the content, then runs the command; the process's exit code.
    static int Main(const std::vector<std::string>& args);
    // The command alone, over design data already loaded; the session's engine starts for a preview.
    static int Run(const std::vector<std::string>& args, std::ostream& out, ToolSession& session);
};

} // namespace QOVA::Tools
