// Runs the tool over the game's content pack; see its usage text.
#include <string>
#include <vector>

#include "tools/content/CaptureTool.h"

int main(int argc, char** argv) { return QOVA::Tools::CaptureTool::Main(std::vector<std::string>(argv + 1, argv + argc)); }
