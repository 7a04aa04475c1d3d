// Runs the tool over the game's content pack; see its usage text.
#include <string>
#include <vector>

#include "tools/content/MakeupViewerTool.h"

int main(int argc, char** argv) { return QOVA::Tools::MakeupViewerTool::Main(std::vector<std::string>(argv + 1, argv + argc)); }
