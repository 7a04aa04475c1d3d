#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/TextBlock.h"
#include "menus/credits/CreditsTable.h"
#include "platform/Math.h"

namespace Engine {
class GameObject;
}

namespace QOVA {

// How one kind of credits text is written. The font size is in tenths of a world unit.
struct CreditsTextStyle {
    float fontSize = 3;
    std::optional<std::pair<Platform::Color, Platform::Color>> colorGradient;
    Platform::Color color = Platform::Color::White();
    bool bold = false, italic = false;
    Engine::TextAlignment alignment = Engine::TextAlignment::Left;
};

// Lays the credits table out in world space as columns of texts, one column per section, so they can
// ride on a scrolling layer of the town. Every text is a child object named by its kind and its text.
class CreditsGenerator {
public:
    Engine::GameObject* _container = nullptr;
    CreditsTextStyle _sectionStyle, _subsectionStyle, _nameStyle;
    // The licence notices under a name.
    CreditsTextStyle _noticeStyle;
    float _columnSpacing = 10;
    float _entrySpacing = 0.3f;
    float _spacingAfterSection = 0.25f;
    float _spacingAfterSubsection = 0.05f;
    int _maxNamesPerColumn = 5;
    float _graphicsSectionExtraXSpacing = 3;
    float _graphicsSectionYOffset = 2.5f;
    float _textMaxWidth = 0;
    float _startingXPosition = 0;
    float _startingYPosition = 0;
    // A column's lines stay above this; a line that would pass it goes on in a continuation column.
    std::optional<float> _lowestYPosition;
    // Drawn round every text, so it reads over the town's sky and its houses alike.
    int _outlineWidth = 0;
    Platform::Color _outlineColor = Platform::Color::Black();
    int _sortingOrder = 10;
    std::string _sortingLayerName = "Default";
    Engine::SpritePtr _productLogo;
    // Address of the maker's logo template.
    std::string _makerLogoTemplate;
    float _logoYPosition = -9;

    // Clears the container, then lays out every row from the first column at the starting x.
    void Generate(std::vector<CreditsRow> rows);
    void ProcessRow(const CreditsRow& row, int index);
    void ClearCredits();

    // Right edge of the widest text of the last column, in the container's space; the starting x
    // when nothing was written.
    float RightEdge() const;
    const std::vector<Engine::GameObject*>& Columns() const { return _columns; }

private:
    void StartNewColumn(const std::string& section, bool hasGraphics);
    void StartContinuationColumn();
    Engine::GameObject* WriteText(const CreditsTextStyle& style, const std::string& prefix, const std::string& text);
    void PlaceLogo(const std::string& kind);
    bool SectionHasGraphics(int index) const;
    // Makes room for `height` more below y, in a continuation column when this one is full.
    void EnsureRoom(float height);
    void WriteNotice(const std::string& address);

    std::vector<CreditsRow> _table;
    std::vector<Engine::GameObject*> _columns;
    float _currentX = 0, _currentY = 0;
    int _columnIndex = 0;
    Engine::GameObject* _currentColumn = nullptr;
    int _namesInColumn = 0;
    std::string _currentSection;
    bool _currentHasGraphics = false;
    // Whether the current column holds anything below its title.
    bool _columnHasEntries = false;
};

} // namespace QOVA
