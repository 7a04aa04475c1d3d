#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace QOVA::Tools {

class ToolSession;

// The character capture tool: random characters of a stereotype (the last fifty kept), saved as
// JSON without their id, read back, and captured as a large PNG.
struct CaptureTool {
    static const char* Usage();
    // Loads the content, starts a headless engine and runs; the process's exit code.
    static int Main(const std::vector<std::string>& args);
    // Over design data already loaded; starts the session's engine at the size it needs.
    static int Run(const std::vector<std::string>& args, std::ostream& out, ToolSession& session);
};

} // namespace QOVA::Tools
