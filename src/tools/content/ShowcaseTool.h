#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace QOVA::Tools {

class ToolSession;

// The character showcase: random characters of a stereotype, each with the next expression or clip
// of a shuffled list, drawn side by side into one picture.
struct ShowcaseTool {
    static const char* Usage();
    // Loads the content, starts a headless engine and runs; the process's exit code.
    static int Main(const std::vector<std::string>& args);
    // Over design data already loaded; starts the session's engine at the size it needs.
    static int Run(const std::vector<std::string>& args, std::ostream& out, ToolSession& session);
};

} // namespace QOVA::Tools
