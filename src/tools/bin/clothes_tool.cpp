// Runs the tool over the game's content pack; see its usage text.
#include <string>
#include <vector>

#include "tools/content/ClothesTool.h"

int main(int argc, char** argv) { return QOVA::Tools::ClothesTool::Main(std::vector<std::string>(argv + 1, argv + argc)); }
