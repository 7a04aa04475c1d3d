/*
 * Lays credits rows out as columns of text objects by moving a cursor: _currentX steps right with
 * each further column and _currentY sinks with each text. Generate resets this state and feeds the
 * rows to ProcessRow in table order, which matters because a row without a section of its own
 * continues the current column. A column that runs out of height or reaches its name limit goes on
 * in a continuation column. The whole table must be stored before the first row is processed,
 * since a new section looks ahead for graphics.
 */
#include "menus/credits/CreditsGenerator.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "platform/Log.h"
#include "platform/TextMarkup.h"

namespace QOVA {

namespace {

// A section cell that starts a column: anything but empty and "-".
bool StartsSection(const std::string& section) { return !section.empty() && section != "-"; }

// World-space text is drawn at a hundred pixels a unit; a style's size is in tenths of a unit.
constexpr float PixelsPerUnit = 100;
// Adding 0.5 before the cast rounds to the nearest pixel: size 2.1 gives 21.5 and so 21. The floor
// of 1 keeps a tiny or zero size from becoming 0.
int FontPixels(float fontSize) { return std::max(1, static_cast<int>(fontSize * PixelsPerUnit / 10 + 0.5f)); }

} // namespace

void CreditsGenerator::Generate(std::vector<CreditsRow> rows) {
    ClearCredits();
    _table = std::move(rows);
    // Reset here as well, because ClearCredits returns before doing so when there is no container.
    _columns.clear();
    _currentColumn = nullptr;
    _columnIndex = 0;
    _currentX = _startingXPosition;
    _currentY = _startingYPosition;
    _namesInColumn = 0;
    _currentSection.clear();
    _currentHasGraphics = false;
    _columnHasEntries = false;
    for (int i = 0; i < static_cast<int>(_table.size()); ++i) ProcessRow(_table[static_cast<size_t>(i)], i);
}

// Scans from the section's own row up to the next row that starts a section. Rows with an empty or
// "-" section cell belong to the current one, so a logo several rows down still counts.
bool CreditsGenerator::SectionHasGraphics(int index) const {
    for (int i = index; i < static_cast<int>(_table.size()); ++i) {
        const CreditsRow& row = _table[static_cast<size_t>(i)];
        if (i > index && StartsSection(row.section)) break;
        if (!row.graphics.empty()) return true;
    }
    return false;
}

void CreditsGenerator::ProcessRow(const CreditsRow& row, int index) {
    // The column is opened before the rest of the row is handled, so one row can carry a section
    // title and its first entry.
    if (StartsSection(row.section)) StartNewColumn(row.section, SectionHasGraphics(index));
    // A logo row ends here; its subsection, name and notice cells are not written.
    if (row.graphics == CreditsTable::ProductLogo || row.graphics == CreditsTable::MakerLogo) {
        PlaceLogo(row.graphics);
        return;
    }
    // A named library keeps its description, its name and the start of its notice together.
    if (!row.notice.empty())
        EnsureRoom(_subsectionStyle.fontSize / 10 + _spacingAfterSubsection + _nameStyle.fontSize / 10 + _entrySpacing +
                   3 * _noticeStyle.fontSize / 10);
    // The room asked for above counts a subsection even if the row has none, plus three notice
    // lines. With the CreditsLayout styles that is 0.24 + 0.04 + 0.3 + 0.12 + 0.63 = 1.33 units.
    if (!row.subsection.empty()) {
        EnsureRoom(_subsectionStyle.fontSize / 10);
        WriteText(_subsectionStyle, "Subsection", CreditsTable::Shown(row.subsection));
        _currentY -= _spacingAfterSubsection;
    }
    if (row.firstName.empty() && row.surname.empty() && row.minorName.empty()) return;
    const std::string name = row.FullName();
    if (name.empty()) return;
    // A limit of zero or less switches this off. With a limit of 5, the sixth name opens a
    // continuation column, where the count starts again at 0.
    if (_maxNamesPerColumn > 0 && _namesInColumn >= _maxNamesPerColumn) StartContinuationColumn();
    EnsureRoom(_nameStyle.fontSize / 10);
    WriteText(_nameStyle, "Name", name);
    _currentY -= _entrySpacing;
    ++_namesInColumn;
    if (!row.notice.empty()) WriteNotice(row.notice);
}

void CreditsGenerator::WriteNotice(const std::string& address) {
    const float line = _noticeStyle.fontSize / 10;
    for (const std::string& text : CreditsTable::NoticeLines(address)) {
        if (text.find_first_not_of(" \t") == std::string::npos) {
            // A paragraph break; a new column starts with text, not with the break.
            if (_columnHasEntries) _currentY -= line / 2;
            continue;
        }
        // Room is checked line by line, so a long notice can run over several columns.
        EnsureRoom(line);
        WriteText(_noticeStyle, "Notice", text);
    }
    _currentY -= _entrySpacing;
}

// With the lowest y at 2.55 and the cursor at 2.8, a line of 0.3 would end at 2.5 and moves to a
// new column. A column without entries is never left, so a text taller than a whole column is
// written anyway instead of leaving empty columns behind.
void CreditsGenerator::EnsureRoom(float height) {
    if (!_lowestYPosition || !_columnHasEntries || !_currentColumn) return;
    if (_currentY - height < *_lowestYPosition) StartContinuationColumn();
}

void CreditsGenerator::StartNewColumn(const std::string& section, bool hasGraphics) {
    if (_currentColumn) {
        ++_columnIndex;
        _currentX += _columnSpacing;
        // _currentHasGraphics still describes the section being left, so it may only be updated
        // after this. With a column spacing of 10 and an extra of 3, leaving a graphics section
        // steps 13 to another one and 11.5 to a plain one.
        if (_currentHasGraphics) _currentX += hasGraphics ? _graphicsSectionExtraXSpacing : _graphicsSectionExtraXSpacing / 2;
    }
    _currentHasGraphics = hasGraphics;
    _namesInColumn = 0;
    _currentY = _startingYPosition;
    _currentSection = section;
    const std::string title = section == "*" ? std::string() : CreditsTable::Shown(section);
    _currentColumn = Engine::GameObject::Create("Column_" + std::to_string(_columnIndex) + "_" + title,
                                                _container ? &_container->GetTransform() : nullptr);
    _currentColumn->GetTransform().SetLocalPosition({_currentX, hasGraphics ? _graphicsSectionYOffset : 0, 0});
    _columns.push_back(_currentColumn);
    _columnHasEntries = false;
    // A "*" section writes an empty title, which still lowers the cursor, so its entries line up
    // with those of titled columns.
    WriteText(_sectionStyle, "Section", title);
    _currentY -= _spacingAfterSection;
}

// Repeats neither the title nor the graphics offset. _currentHasGraphics is kept, so the next
// section is still spaced as following a graphics section.
void CreditsGenerator::StartContinuationColumn() {
    ++_columnIndex;
    _currentX += _columnSpacing;
    _currentY = _startingYPosition;
    _namesInColumn = 0;
    const std::string title = _currentSection == "*" ? std::string() : CreditsTable::Shown(_currentSection);
    _currentColumn = Engine::GameObject::Create("Column_" + std::to_string(_columnIndex) + "_" + title + "_cont",
                                                _container ? &_container->GetTransform() : nullptr);
    _currentColumn->GetTransform().SetLocalPosition({_currentX, 0, 0});
    _columns.push_back(_currentColumn);
    _columnHasEntries = false;
    // The room a section title takes, left empty.
    _currentY -= _sectionStyle.fontSize / 10 + _spacingAfterSection;
}

Engine::GameObject* CreditsGenerator::WriteText(const CreditsTextStyle& style, const std::string& prefix,
                                                const std::string& text) {
    Engine::Transform* parent = _currentColumn ? &_currentColumn->GetTransform()
                                               : (_container ? &_container->GetTransform() : nullptr);
    Engine::GameObject* object = Engine::GameObject::Create(prefix + "_" + text, parent);
    object->GetTransform().SetLocalPosition({0, _currentY, 0});
    auto* renderer = object->AddComponent<Engine::TextRenderer>();
    renderer->pixelsPerUnit = PixelsPerUnit;
    Engine::TextStyle shown;
    shown.fontSize = FontPixels(style.fontSize);
    shown.color = style.color;
    shown.gradient = style.colorGradient;
    shown.bold = style.bold;
    shown.italic = style.italic;
    shown.alignment = style.alignment;
    // The width is given in world units and converted to pixels: 5 units become 500.
    shown.wrapWidth = _textMaxWidth > 0 ? _textMaxWidth * PixelsPerUnit : 0;
    shown.outlineWidth = _outlineWidth;
    shown.outlineColor = _outlineColor;
    renderer->SetStyle(shown);
    // Text hangs down from the cursor, which is why the cursor is lowered by the text's height
    // only afterwards.
    renderer->verticalAlignment = Engine::TextVerticalAlignment::Top;
    renderer->SetSortingOrder(_sortingOrder);
    if (!_sortingLayerName.empty()) renderer->SetSortingLayerName(_sortingLayerName);
    // Names and notices are shown as written: an e-mail address in angle brackets is no markup.
    renderer->SetText(Platform::TextMarkup::Literal(text));
    _currentY -= style.fontSize / 10;
    // A title alone does not count as an entry; EnsureRoom and the paragraph breaks in WriteNotice
    // rely on this.
    if (prefix != "Section") _columnHasEntries = true;
    return object;
}

// Logos sit at a fixed height in their column and leave the cursor alone. The column's own offset
// adds to it: -9 in a column raised by 2.5 ends up at -6.5.
void CreditsGenerator::PlaceLogo(const std::string& kind) {
    Engine::Transform* parent = _currentColumn ? &_currentColumn->GetTransform()
                                               : (_container ? &_container->GetTransform() : nullptr);
    if (kind == CreditsTable::ProductLogo) {
        if (!_productLogo) {
            Platform::Log::Warning("CreditsGenerator: " + kind);
            return;
        }
        Engine::GameObject* logo = Engine::GameObject::Create("QOVE_Logo", parent);
        logo->AddComponent<Engine::SpriteRenderer>()->SetSprite(_productLogo);
        logo->GetTransform().SetLocalPosition({0, _logoYPosition, 0});
        logo->GetTransform().SetLocalScale({1, 1, 1});
        return;
    }
    if (_makerLogoTemplate.empty()) {
        Platform::Log::Warning("CreditsGenerator: " + kind);
        return;
    }
    if (Engine::GameObject* logo = Engine::GameObject::Instantiate(_makerLogoTemplate, parent)) {
        logo->SetName("OrvaNel_Logo");
        logo->GetTransform().SetLocalPosition({0, _logoYPosition, 0});
    }
}

void CreditsGenerator::ClearCredits() {
    if (!_container) return;
    Engine::Transform& container = _container->GetTransform();
    // Runs backwards so that destroying a child does not shift the indexes still to be visited.
    // Everything under the container goes, whoever put it there.
    for (int i = container.ChildCount() - 1; i >= 0; --i) Engine::DestroyImmediate(container.GetChild(i)->GetGameObject());
    _columns.clear();
    _currentColumn = nullptr;
    Platform::Log::Message("CreditsGenerator: Cleared all credits.");
}

// Measures only texts, so a logo does not widen the result. A last column at x 16.1 whose widest
// text is 4 gives 20.1.
float CreditsGenerator::RightEdge() const {
    if (_columns.empty()) return _startingXPosition;
    Engine::GameObject* last = _columns.back();
    float widest = 0;
    Engine::Transform& column = last->GetTransform();
    for (int i = 0; i < column.ChildCount(); ++i)
        if (auto* text = column.GetChild(i)->GetGameObject()->GetComponent<Engine::TextRenderer>())
            widest = std::max(widest, text->PreferredSize().x);
    return column.LocalPosition().x + widest;
}

} // namespace QOVA
