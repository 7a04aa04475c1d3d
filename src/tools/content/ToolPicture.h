#pragma once
#include <memory>
#include <string>
#include <vector>

#include "model/characters/Character.h"
#include "platform/Math.h"

namespace Engine {
class Application;
}

namespace QOVA::Tools {

// How the tools put people side by side in one picture: a grid of cells, each a person with a
// caption under it, and a title line on top.
struct LineupLayout {
    int columns = 6;
    int cellWidth = 220;
    int cellHeight = 440;
    int captionHeight = 44;
    int titleHeight = 40;
    // Room for the title when there are few people.
    int minWidth = 600;
    float pixelsPerUnit = 100;
    // The height above a person's root that sits in the middle of the cell: about 1.8 for the
    // whole person (head and shoulders), about 2.4 for a face.
    float focusHeight = 1.8f;

    // Head and shoulders, six to a row.
    static LineupLayout People();
    // Faces close up, five to a row, for looking at make-up.
    static LineupLayout Faces();

    int Rows(std::size_t count) const;
    int Width(std::size_t count) const;
    int Height(std::size_t count) const;
};

struct LineupEntry {
    std::shared_ptr<Model::Character> character;
    // The look to show; the character's own when empty.
    std::shared_ptr<Model::CharacterAppearance> appearance;
    // Rich text under the person.
    std::string caption;
    // A facial expression, or a clip to play; neither when empty.
    std::string expression;
    std::string clip;
};

class ToolPicture {
public:
    // Builds the people and captions in the running engine (whose window must be the layout's size
    // for the count), draws them and writes the PNG, creating its folder; false (logged) on failure.
    static bool DrawLineup(Engine::Application& app, const std::vector<LineupEntry>& entries,
                           const LineupLayout& layout, const std::string& title, const std::string& pngPath);
    // The colour label of a table row: its name in its own colour, "<color=#hex>name</color>".
    static std::string ColourLabel(const std::string& table, int row);
    // For pictures: a square of the row's colour, then its name in ink, readable on any background
    // (a name written in its own colour vanishes when the colour is white or pale).
    static std::string SwatchLabel(const std::string& table, int row);
    // A row's display name: its "name" cell, else its first cell.
    static std::string RowName(const std::string& table, int row);
};

} // namespace QOVA::Tools
