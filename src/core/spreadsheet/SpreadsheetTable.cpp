/*
 * Turns CSV or JSON text into rows of text cells with optional typed columns, writes a table back
 * as JSON, and looks up rows by key, index or column value. JSON goes through up to three readers,
 * from the strictest to the most lenient: UsualShapeReader, TableReader, then ReadDocument. They
 * must agree on what a value means, so a change to one belongs in the others. Each fills the table
 * as it goes, so TryFromJson blanks the table before handing the text on. Lookups scan the rows in
 * order, and row 0 also names the columns.
 */
#include "core/spreadsheet/SpreadsheetTable.h"

#include <cmath>
#include <map>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/spreadsheet/CSVHelper.h"
#include "core/toolbox/JsonScanner.h"
#include "core/toolbox/SortDictionaryJsonConverter.h"
#include "platform/Log.h"
#include "platform/serialization/DataTree.h"

namespace QOVA {
namespace {

using Json = nlohmann::json;

// Strings come back without quotes and null becomes an empty cell. Other values are printed as
// compact JSON, so true gives "true" and [1, 2] gives "[1,2]"; the replace handler keeps invalid
// UTF-8 in a nested string from throwing.
std::string CellText(const Json& cell) {
    if (cell.is_string()) return cell.get<std::string>();
    if (cell.is_null()) return {};
    return cell.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A column entry; anything that is not a value of the column's kind reads as the zero value.
template <typename T>
T ColumnValue(const Json& v) {
    if constexpr (std::is_same_v<T, bool>) {
        // The kind is tested first because get<bool> throws on any other kind.
        return v.is_boolean() && v.get<bool>();
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        // A number counts only if it is whole and fits 32 bits: 3.0 reads as 3, while 3.5 and
        // 3000000000 both read as 0.
        if (v.is_number_integer()) {
            auto wide = v.get<std::int64_t>();
            if (wide >= INT32_MIN && wide <= INT32_MAX) return static_cast<std::int32_t>(wide);
        } else if (v.is_number_float()) {
            double d = v.get<double>();
            if (d == std::floor(d) && d >= INT32_MIN && d <= INT32_MAX) return static_cast<std::int32_t>(d);
        }
        return 0;
    } else {
        return v.is_number() ? v.get<double>() : 0.0;
    }
}

// Answers nullopt when the key is missing or holds no object, which keeps absent columns apart
// from an empty set of them.
template <typename T>
std::optional<SpreadsheetTable::ColumnMap<T>> ReadColumns(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_object()) return std::nullopt;
    SpreadsheetTable::ColumnMap<T> columns;
    for (auto item = it->begin(); item != it->end(); ++item) {
        // The column is made before its value is checked, so one that is no array is still listed,
        // with no values.
        auto& out = columns[item.key()];
        const Json& values = item.value();
        if (!values.is_array()) continue;
        out.reserve(values.size());
        for (const Json& v : values) out.push_back(ColumnValue<T>(v));
    }
    return columns;
}

template <typename T>
Json WriteColumns(const std::optional<SpreadsheetTable::ColumnMap<T>>& columns) {
    if (!columns) return nullptr;
    return VXToolbox::SortDictionaryJsonConverter::Write<Json>(*columns);
}

// The top-level keys of a table's JSON form.
enum class Field : unsigned { Name, Folder, ArrayData, Ints, Doubles, Bools, Other };

// Names must match exactly, case included. TableReader ignores what is under an Other key, while
// UsualShapeReader gives up on it.
Field FieldOf(std::string_view name) {
    if (name == "name") return Field::Name;
    if (name == "folder") return Field::Folder;
    if (name == "arrayData") return Field::ArrayData;
    if (name == "intDataColumnsDict") return Field::Ints;
    if (name == "doubleDataColumnsDict") return Field::Doubles;
    if (name == "boolDataColumnsDict") return Field::Bools;
    return Field::Other;
}
// Gives each field its own bit in a set: Ints has the value 3, so its bit is 8.
unsigned Bit(Field field) { return 1u << static_cast<unsigned>(field); }

// As ColumnValue<std::int32_t> reads the same number from the document.
template <typename N>
std::int32_t IntValue(N value) {
    if constexpr (std::is_floating_point_v<N>) {
        // The range is tested before the cast, since casting a double that does not fit to an
        // integer is undefined.
        if (value == std::floor(value) && value >= INT32_MIN && value <= INT32_MAX)
            return static_cast<std::int32_t>(value);
    } else {
        auto wide = static_cast<std::int64_t>(value);
        if (wide >= INT32_MIN && wide <= INT32_MAX) return static_cast<std::int32_t>(wide);
    }
    return 0;
}

// The column maps as the document gives them: sorted by key, the last of a repeated key.
template <typename T>
void MoveColumns(std::map<std::string, std::vector<T>>& from, std::optional<SpreadsheetTable::ColumnMap<T>>& to) {
    // Set before the loop, so an object without columns gives an empty map and not an unset one.
    to.emplace();
    to->reserve(from.size());
    for (auto& [name, values] : from) (*to)[name] = std::move(values);
}

// Reads the table's usual shape straight into its cells as the parser goes, without building the
// document: most of start-up is reading these tables. Anything else (a cell that is an array or an
// object, a row or a column that is an object, a repeated top-level key) is only noted as unusual and
// the table is then read through the document. The whole text is scanned either way, so bad JSON and
// nesting past the data tree's cap are always found.
class TableReader final : public nlohmann::json_sax<Json> {
public:
    explicit TableReader(SpreadsheetTable& table) : _table(table) {}

    bool Unusual() const { return _unusual; }
    bool RootIsObject() const { return _rootIsObject; }
    bool TooDeep() const { return _tooDeep; }
    const std::string& Error() const { return _error; }

    // Hands the collected columns to the table. Call it once, after a full parse that found
    // nothing unusual, as the lists are moved out. A kind whose key held no object stays unset.
    void Finish() {
        if (_seenObjects & Bit(Field::Ints)) MoveColumns(_ints, _table.intDataColumnsDict);
        if (_seenObjects & Bit(Field::Doubles)) MoveColumns(_doubles, _table.doubleDataColumnsDict);
        if (_seenObjects & Bit(Field::Bools)) MoveColumns(_bools, _table.boolDataColumnsDict);
    }

    bool null() override { return Scalar(Json()); }
    bool boolean(bool value) override { return Scalar(Json(value)); }
    bool number_integer(number_integer_t value) override { return Number(value); }
    bool number_unsigned(number_unsigned_t value) override { return Number(value); }
    bool number_float(number_float_t value, const string_t&) override { return Number(value); }
    // Required by the SAX interface; JSON text has no binary values.
    bool binary(binary_t&) override { return Scalar(Json()); }
    // sax_parse delivers owned strings, which go on to the view methods so that both parsers fill
    // the table through the same code.
    bool string(string_t& value) override { return string_text(value); }
    bool key(string_t& name) override { return key_text(name); }

    // The scanner's views: a cell's text is copied once, into its cell.
    bool string_text(std::string_view value) {
        if (Skipping()) return true;
        Where where = Place(_depth);
        // back() is the row that Open added when this row's array began.
        if (where == Where::Cell)
            _table.arrayData.back().emplace_back(value);
        else if (where == Where::Field && _field == Field::Name)
            _table.name = value;
        else if (where == Where::Field && _field == Field::Folder)
            _table.folder = value;
        else
            return Scalar(Json()); // text where a row, a column or a number goes counts as any other value
        return true;
    }
    bool key_text(std::string_view name) {
        if (Skipping()) return true;
        if (_depth == 1) {
            _field = FieldOf(name);
            // A second "arrayData" would add its rows to the first one's, whereas the document
            // keeps only the last, so a repeat is left to ReadDocument. Other is exempt because
            // its values are ignored anyway.
            if (Seen(_field)) _unusual = true;
            _seen |= Bit(_field);
        } else if (_depth == 2) {
            // Only column names get here, as an object under any other key is skipped from its
            // opening brace.
            _column = name;
        }
        return true;
    }

    bool start_object(std::size_t) override { return Open(false); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // Keeps the message for TryFromJson; answering false makes sax_parse return false instead of
    // throwing.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        _error = e.what();
        return false;
    }

private:
    // Where a value at a depth goes, from the top-level key it is under.
    enum class Where { Root, Field, Row, Cell, Column, ColumnValue, Elsewhere };

    bool Seen(Field field) const { return field != Field::Other && (_seen & Bit(field)); }
    bool InColumns() const { return _field == Field::Ints || _field == Field::Doubles || _field == Field::Bools; }
    bool Skipping() const { return _unusual || _skipFrom > 0; }

    // Tells what a value is from the number of containers open around it. In {"arrayData":[["a"]]}
    // the outer list comes at depth 1 as a Field, the inner one at depth 2 as a Row, and "a" at
    // depth 3 as a Cell. Under a column key, depths 2 and 3 are Column and ColumnValue.
    Where Place(int depth) const {
        if (depth == 0) return Where::Root;
        if (depth == 1) return Where::Field;
        if (!_inField || depth > 3) return Where::Elsewhere;
        if (_field == Field::ArrayData) return depth == 2 ? Where::Row : Where::Cell;
        return depth == 2 ? Where::Column : Where::ColumnValue;
    }

    // A column's values (most numbers) go straight in; anywhere else a number is a value like any other.
    template <typename N>
    bool Number(N value) {
        if (Skipping()) return true;
        if (Place(_depth) != Where::ColumnValue) return Scalar(Json(value));
        if (_values.ints) _values.ints->push_back(IntValue(value));
        if (_values.doubles) _values.doubles->push_back(static_cast<double>(value));
        // A number is the wrong kind for a bool column but still takes up an entry, so the values
        // after it keep their positions.
        if (_values.bools) _values.bools->push_back(false);
        return true;
    }
    bool Scalar(const Json& value) {
        if (Skipping()) return true;
        switch (Place(_depth)) {
        case Where::Cell:
            _table.arrayData.back().push_back(CellText(value));
            break;
        case Where::Row:
            // The empty row is still added, so the rows after it keep their indexes.
            _table.arrayData.emplace_back();
            break; // a row that is no array has no cells
        case Where::Column:
            // Clearing matters when the column was named before: the later value wins, as it does
            // in the document.
            Values().clear();
            break; // a column that is no array has no values
        case Where::ColumnValue:
            AddValue(value);
            break;
        default:
            break; // a field of another kind is ignored
        }
        return true;
    }

    bool Open(bool array) {
        // Worked out before _depth goes up, because the container is itself a value of the level
        // around it.
        Where where = Place(_depth);
        if (_depth == 0) _rootIsObject = !array;
        // Tested ahead of Skipping, so ignored content is held to the same cap. Answering false
        // stops the parse.
        if (++_depth > Platform::DataTreeMaxDepth) {
            _tooDeep = true;
            return false;
        }
        if (Skipping()) return true;
        switch (where) {
        case Where::Root:
            break;
        case Where::Field:
            if ((_field == Field::ArrayData && array) || (InColumns() && !array)) {
                _inField = true;
                _seenObjects |= Bit(_field);
            } else {
                // For an unknown key with {"a":[1]}, the brace makes _depth 2 and _skipFrom 2. The
                // inner list goes to 3 and back without a match, and the closing brace finds 2
                // again and ends the skipping.
                _skipFrom = _depth; // not a form this field is read from: ignored
            }
            break;
        case Where::Row:
            if (array) {
                // Rows are about as wide as the header.
                auto& rows = _table.arrayData;
                // Taken before the new row goes in; the first row has no header to go by and
                // reserves nothing.
                size_t width = rows.empty() ? 0 : rows.front().size();
                rows.emplace_back().reserve(width);
            } else
                _unusual = true;
            break;
        case Where::Column:
            if (array) {
                // These pointers stay good while the array is read, since std::map does not move
                // its entries. The clear drops the values of an earlier column of the same name.
                _values = Values();
                _values.clear();
                _values.reserve(_table.arrayData.size()); // one value per row
            } else {
                _unusual = true;
            }
            break;
        // A container used as a cell has to be printed back as text, which takes a tree that this
        // reader does not build.
        case Where::Cell:
        case Where::ColumnValue:
        case Where::Elsewhere:
            _unusual = true;
            break;
        }
        return true;
    }

    bool Close() {
        // Compared before the decrement, because Open stored the depth after its increment.
        if (_skipFrom == _depth) _skipFrom = 0;
        // At depth 1 the field's own container has just closed, and the next key sets _field anew.
        if (--_depth == 1) _inField = false;
        return true;
    }

    // The values of the present column; made when first named, as a column of any form is listed.
    struct AnyValues {
        // At most one of the three is set, by the kind of the present field, so the code that adds
        // values can try each in turn.
        std::vector<std::int32_t>* ints = nullptr;
        std::vector<double>* doubles = nullptr;
        std::vector<bool>* bools = nullptr;
        void clear() {
            if (ints) ints->clear();
            if (doubles) doubles->clear();
            if (bools) bools->clear();
        }
        void reserve(size_t count) {
            if (ints) ints->reserve(count);
            if (doubles) doubles->reserve(count);
            if (bools) bools->reserve(count);
        }
    };
    AnyValues Values() {
        AnyValues values;
        if (_field == Field::Ints)
            values.ints = &_ints[_column];
        else if (_field == Field::Doubles)
            values.doubles = &_doubles[_column];
        else if (_field == Field::Bools)
            values.bools = &_bools[_column];
        return values;
    }
    // Takes the entries that arrive as Json: null, booleans, and text that was passed on as null.
    // Number adds its values without building one.
    void AddValue(const Json& value) {
        if (_values.ints) _values.ints->push_back(ColumnValue<std::int32_t>(value));
        if (_values.doubles) _values.doubles->push_back(ColumnValue<double>(value));
        if (_values.bools) _values.bools->push_back(ColumnValue<bool>(value));
    }
    SpreadsheetTable& _table;
    // How many containers are open; 0 before the root.
    int _depth = 0;
    // The depth inside the outermost ignored container, or 0 when nothing is being ignored.
    int _skipFrom = 0;
    bool _unusual = false;
    bool _rootIsObject = false;
    bool _tooDeep = false;
    bool _inField = false;
    // _seen marks the keys met, to spot repeats. _seenObjects marks those whose value had a form
    // that is read, which decides the column maps Finish sets.
    unsigned _seen = 0;
    unsigned _seenObjects = 0;
    Field _field = Field::Other;
    std::string _column;
    AnyValues _values; // of the column array being read
    std::string _error;
    std::map<std::string, std::vector<std::int32_t>> _ints;
    std::map<std::string, std::vector<double>> _doubles;
    std::map<std::string, std::vector<bool>> _bools;
};

// The shape of every shipped table, read in one pass straight into the table: the known top-level keys at
// most once each, "name" and "folder" strings, "arrayData" rows of text cells, and column objects of scalar
// arrays. Anything else answers false part way, and the text is then read by TableReader from the start.
class UsualShapeReader {
public:
    UsualShapeReader(std::string_view text, SpreadsheetTable& table) : _in(text), _table(table) {}

    // On false the table may hold part of the text, so the caller must blank it before trying
    // another reader.
    bool Read() {
        if (!_in.Take('{')) return false;
        unsigned seen = 0;
        if (!_in.Take('}')) {
            do {
                std::string_view key;
                if (!_in.String(key) || !_in.Take(':')) return false;
                const Field field = FieldOf(key);
                // An unknown or repeated key is still legal JSON, so false here means only that
                // TableReader must decide.
                if (field == Field::Other || (seen & Bit(field))) return false;
                seen |= Bit(field);
                if (!ReadField(field)) return false;
            } while (_in.Take(','));
            if (!_in.Take('}')) return false;
        }
        // Columns are handed over only once the closing brace proves to be the end of the text.
        if (!_in.AtEnd()) return false;
        if (seen & Bit(Field::Ints)) MoveColumns(_ints, _table.intDataColumnsDict);
        if (seen & Bit(Field::Doubles)) MoveColumns(_doubles, _table.doubleDataColumnsDict);
        if (seen & Bit(Field::Bools)) MoveColumns(_bools, _table.boolDataColumnsDict);
        return true;
    }

private:
    using Kind = VXToolbox::JsonScanner::NumberKind;

    bool ReadField(Field field) {
        std::string_view text;
        switch (field) {
        case Field::Name:
            if (!_in.String(text)) return false;
            _table.name = text;
            return true;
        case Field::Folder:
            if (!_in.String(text)) return false;
            _table.folder = text;
            return true;
        case Field::ArrayData:
            return ReadRows();
        case Field::Ints:
            return ReadColumns(_ints);
        case Field::Doubles:
            return ReadColumns(_doubles);
        case Field::Bools:
            return ReadColumns(_bools);
        case Field::Other:
            break;
        }
        return false;
    }

    bool ReadRows() {
        if (!_in.Take('[')) return false;
        if (_in.Take(']')) return true;
        auto& rows = _table.arrayData;
        do {
            if (!_in.Take('[')) return false;
            // Rows are about as wide as the header.
            size_t width = rows.empty() ? 0 : rows.front().size();
            auto& cells = rows.emplace_back();
            cells.reserve(width);
            // In a do-while, continue goes to the condition, so the comma after an empty row is
            // still taken: [[],["a"]] gives an empty row and then a row of one cell.
            if (_in.Take(']')) continue;
            if (!ReadCells(cells)) return false;
        } while (_in.Take(','));
        return _in.Take(']');
    }

    static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

    // The rest of an array after its "[", up to and with its "]". A run of values that quick reads (it
    // answers where the value ends, or nullptr for one it leaves) is read in one loop over the text; from
    // the first it leaves on, slow reads each value through the scanner, which judges the text.
    template <typename Quick, typename Slow>
    [[gnu::always_inline]] bool ReadArrayRest(Quick quick, Slow slow) {
        // The loop below moves a raw pointer without telling the scanner, so each way out of it
        // has to Skip the bytes it used.
        const std::string_view rest = _in.Rest();
        const char* const start = rest.data();
        const char* const end = start + rest.size();
        const char* p = start;
        // Callers have already dealt with an empty array, so a value must come first.
        bool wantValue = true;
        while (true) {
            while (p < end && IsSpace(*p)) ++p;
            if (wantValue) {
                const char* next = quick(p, end);
                // p still stands at the start of the value that quick refused, so slow reads it
                // whole.
                if (!next) break;
                p = next;
                wantValue = false;
            } else if (p < end && *p == ',') {
                ++p;
                wantValue = true;
            } else if (p < end && *p == ']') {
                _in.Skip(static_cast<size_t>(p + 1 - start));
                return true;
            } else {
                break;
            }
        }
        // Given "a", then a cell with an escape, then "c", quick takes "a" and the comma and
        // stops. wantValue is true, so slow reads the second cell here and the third in the loop
        // below. If the stop came after a value, at neither a comma nor a bracket, both Takes fail
        // and the answer is false.
        _in.Skip(static_cast<size_t>(p - start));
        if (wantValue && !slow()) return false;
        while (_in.Take(','))
            if (!slow()) return false;
        return _in.Take(']');
    }

    // A row's cells: plain strings (no escape, control or UTF-8 byte) are taken in the quick loop.
    // Flattened: a cell's text is copied inline, as most are a few bytes.
    [[gnu::flatten]] bool ReadCells(std::vector<std::string>& cells) {
        return ReadArrayRest(
            [&cells](const char* p, const char* end) -> const char* {
                if (p >= end || *p != '"') return nullptr;
                const char* q = VXToolbox::JsonScanner::PlainRunEnd(p + 1, end);
                // The run ended before a closing quote, for example at a backslash. Nothing has
                // been added yet, so the scanner can read the cell from its start.
                if (q >= end || *q != '"') return nullptr;
                cells.emplace_back(std::string_view(p + 1, static_cast<size_t>(q - p - 1)));
                return q + 1;
            },
            [this, &cells] {
                std::string_view cell;
                // A cell that is no string, such as 5, fails here, and the table moves on to
                // TableReader, which stores it as "5".
                if (!_in.String(cell)) return false;
                cells.emplace_back(cell);
                return true;
            });
    }

    // A column's values: small whole numbers are taken in the quick loop.
    template <typename T>
    bool ReadValues(std::vector<T>& values) {
        return ReadArrayRest(
            [&values](const char* p, const char* end) -> const char* {
                std::int64_t whole = 0;
                const char* next = VXToolbox::JsonScanner::SmallWholeAt(p, end, whole);
                if (next) AddWhole(values, whole);
                return next;
            },
            [this, &values] { return ReadValue(values); });
    }

    // Follows ColumnValue: a whole number is false in a bool column, even 1, and becomes 0 in an
    // int column if it does not fit 32 bits.
    template <typename T>
    static void AddWhole(std::vector<T>& values, std::int64_t whole) {
        if constexpr (std::is_same_v<T, bool>)
            values.push_back(false);
        else if constexpr (std::is_same_v<T, double>)
            values.push_back(static_cast<double>(whole));
        else
            values.push_back(IntValue(whole));
    }

    template <typename T>
    bool ReadColumns(std::map<std::string, std::vector<T>>& columns) {
        if (!_in.Take('{')) return false;
        if (_in.Take('}')) return true;
        do {
            std::string_view key;
            if (!_in.String(key) || !_in.Take(':') || !_in.Take('[')) return false;
            auto& values = columns[std::string(key)];
            values.clear();                          // a repeated column keeps its last values
            values.reserve(_table.arrayData.size()); // one value per row
            // As in ReadRows, continue still takes the comma before the next column.
            if (_in.Take(']')) continue;
            if (!ReadValues(values)) return false;
        } while (_in.Take(','));
        return _in.Take('}');
    }

    // One column entry: a value of another kind than the column's reads as its zero, as ColumnValue has it.
    template <typename T>
    bool ReadValue(std::vector<T>& values) {
        std::string_view text;
        switch (_in.Peek()) {
        case '"':
            // The text is read only to get past it; its zero entry keeps the later values in step
            // with their rows.
            if (!_in.String(text)) return false;
            values.push_back(T{});
            return true;
        case 't':
            if (!_in.Word("true")) return false;
            // true counts only in a bool column; an int or double column gets 0.
            values.push_back(std::is_same_v<T, bool> ? T(true) : T{});
            return true;
        case 'f':
            if (!_in.Word("false")) return false;
            values.push_back(T{});
            return true;
        case 'n':
            if (!_in.Word("null")) return false;
            values.push_back(T{});
            return true;
        // Nested values need the document, so this reader gives up and TableReader then marks the
        // table unusual.
        case '[':
        case '{':
            return false;
        default:
            break;
        }
        if (std::int64_t whole = 0; _in.SmallWhole(whole)) {
            AddWhole(values, whole);
            return true;
        }
        // Number gets what SmallWhole turned down, and kind then says which accessor to read the
        // value from.
        Kind kind{};
        if (!_in.Number(kind)) return false;
        if constexpr (std::is_same_v<T, bool>) {
            values.push_back(false);
        } else if constexpr (std::is_same_v<T, double>) {
            values.push_back(kind == Kind::Integer    ? static_cast<double>(_in.Integer())
                             : kind == Kind::Unsigned ? static_cast<double>(_in.Unsigned())
                                                      : _in.Float());
        } else {
            values.push_back(kind == Kind::Integer    ? IntValue(_in.Integer())
                             : kind == Kind::Unsigned ? IntValue(_in.Unsigned())
                                                      : IntValue(_in.Float()));
        }
        return true;
    }

    VXToolbox::JsonScanner::Reader _in;
    SpreadsheetTable& _table;
    std::map<std::string, std::vector<std::int32_t>> _ints;
    std::map<std::string, std::vector<double>> _doubles;
    std::map<std::string, std::vector<bool>> _bools;
};

// The table through the whole document, for the shapes TableReader leaves to it.
bool ReadDocument(std::string_view text, SpreadsheetTable& table, std::string* error) {
    Json root;
    // A cell's text is printed back from its tree, which recurses: nesting is held to the data tree's cap.
    bool tooDeep = false;
    // The parser counts the root as depth 0, so a container at a depth equal to the cap is one
    // level too many, the same limit as in TableReader::Open. Answering false discards a value
    // without ending the parse, hence the flag that is checked afterwards.
    auto depthCheck = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= Platform::DataTreeMaxDepth)
            tooDeep = true;
        return !tooDeep;
    };
    try {
        root = Json::parse(text.begin(), text.end(), depthCheck);
    } catch (const Json::exception& e) {
        if (error) *error = e.what();
        return false;
    }
    if (tooDeep) {
        if (error) *error = "nesting deeper than " + std::to_string(Platform::DataTreeMaxDepth) + " levels";
        return false;
    }
    // Nothing has been written to the table up to here, so a failure leaves it as it was passed
    // in.
    if (!root.is_object()) {
        if (error) *error = "the text is not one JSON object";
        return false;
    }
    if (auto it = root.find("name"); it != root.end() && it->is_string()) table.name = it->get<std::string>();
    if (auto it = root.find("folder"); it != root.end() && it->is_string()) table.folder = it->get<std::string>();
    if (auto it = root.find("arrayData"); it != root.end() && it->is_array()) {
        table.arrayData.reserve(it->size());
        for (auto& row : *it) {
            // Added before the row's kind is checked, so a row that is no array becomes an empty
            // one, as in TableReader.
            auto& cells = table.arrayData.emplace_back();
            if (!row.is_array()) continue;
            cells.reserve(row.size());
            for (auto& cell : row) cells.push_back(CellText(cell));
        }
    }
    table.intDataColumnsDict = ReadColumns<std::int32_t>(root, "intDataColumnsDict");
    table.doubleDataColumnsDict = ReadColumns<double>(root, "doubleDataColumnsDict");
    table.boolDataColumnsDict = ReadColumns<bool>(root, "boolDataColumnsDict");
    return true;
}

} // namespace

// The string is static, so a lookup that finds nothing can still return a reference that stays
// valid.
const std::string& SpreadsheetTable::EmptyText() {
    static const std::string empty;
    return empty;
}

// Only the cells come from CSV; the name, folder and typed columns stay as a new table has them.
SpreadsheetTable SpreadsheetTable::FromCSV(std::string_view text) {
    SpreadsheetTable table;
    table.arrayData = CSVHelper::LoadCSVFileAs2DArray(text, true);
    return table;
}

// Tries the readers in turn. On false the table is blank and error, if given, holds the reason.
bool SpreadsheetTable::TryFromJson(std::string_view text, SpreadsheetTable& table, std::string* error) {
    table = SpreadsheetTable();
    if (UsualShapeReader(text, table).Read()) return true;
    // The first try may have left a name or some rows behind.
    table = SpreadsheetTable();
    // Held in an optional so that emplace can start it over with no depth and no columns. The
    // table is assigned in place, so the reader's reference to it stays good.
    std::optional<TableReader> reader(std::in_place, table);
    bool parsed = false;
    switch (VXToolbox::JsonScanner::Scan(text, *reader)) {
    case VXToolbox::JsonScanner::Result::Done:
        parsed = true;
        break;
    // A callback answered false, as Open does at the depth cap.
    case VXToolbox::JsonScanner::Result::Stopped:
        parsed = false;
        break;
    case VXToolbox::JsonScanner::Result::Invalid:
        // The library reads the text again, for its own verdict and message.
        table = SpreadsheetTable();
        reader.emplace(table);
        try {
            parsed = Json::sax_parse(text.begin(), text.end(), &*reader);
        } catch (const Json::exception& e) {
            if (error) *error = e.what();
            table = SpreadsheetTable();
            return false;
        }
        break;
    }
    std::string failure;
    // Depth is asked about first, because a parse stopped by the cap also counts as not parsed but
    // leaves no message in Error().
    if (reader->TooDeep())
        failure = "nesting deeper than " + std::to_string(Platform::DataTreeMaxDepth) + " levels";
    else if (!parsed)
        failure = reader->Error();
    else if (!reader->RootIsObject())
        failure = "the text is not one JSON object";
    if (!failure.empty()) {
        if (error) *error = failure;
        table = SpreadsheetTable();
        return false;
    }
    if (!reader->Unusual()) {
        reader->Finish();
        return true;
    }
    // TableReader stopped storing cells at the unusual value, so its partial table is dropped and
    // the text is read again.
    table = SpreadsheetTable();
    return ReadDocument(text, table, error);
}

// Only a "{" as the very first character selects JSON; other text, even with just a space before
// the brace, is read as CSV. JSON that cannot be read gives a blank table.
SpreadsheetTable SpreadsheetTable::FromText(std::string_view text, std::string* error) {
    if (!text.empty() && text.front() == '{') {
        SpreadsheetTable table;
        if (!TryFromJson(text, table, error)) return SpreadsheetTable();
        return table;
    }
    return FromCSV(text);
}

// ordered_json keeps the keys in the order they are set here. Unset columns are written as null,
// which UsualShapeReader refuses, so such a table is read back by TableReader, which leaves them
// unset.
std::string SpreadsheetTable::ToJson() const {
    nlohmann::ordered_json root;
    root["name"] = name;
    root["folder"] = folder;
    root["arrayData"] = arrayData;
    root["intDataColumnsDict"] = WriteColumns(intDataColumnsDict);
    root["doubleDataColumnsDict"] = WriteColumns(doubleDataColumnsDict);
    root["boolDataColumnsDict"] = WriteColumns(boolDataColumnsDict);
    // A CSV cell may hold any bytes; invalid UTF-8 is replaced rather than thrown.
    return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// The row is not checked and must be a valid index. The column may be anything: -1, or one past
// the end of a short row, is simply no match.
bool SpreadsheetTable::RowMatches(int row, int column, std::string_view value) const {
    auto& cells = arrayData[static_cast<size_t>(row)];
    return column >= 0 && static_cast<size_t>(column) < cells.size() && cells[static_cast<size_t>(column)] == value;
}

// Cell 0 is the key, and the first of several equal keys wins. The scan starts at row 0, so the
// header's first cell can be found as a key too.
int SpreadsheetTable::GetRowIndexByKey(std::string_view key) const {
    for (int i = 0; i < Length(); ++i)
        if (RowMatches(i, 0, key)) return i;
    return -1;
}

// Finds each row of a repeated key, in table order, after dropping what the list held.
void SpreadsheetTable::GetRowIndexesByKey(std::vector<int>& list, std::string_view key) const {
    list.clear();
    for (int i = 0; i < Length(); ++i)
        if (RowMatches(i, 0, key)) list.push_back(i);
}

// errorOnFail only adds the log entry; a missing key gives nullopt either way.
std::optional<SpreadsheetTableRow> SpreadsheetTable::GetRowByKey(std::string_view key, bool errorOnFail) const {
    int index = GetRowIndexByKey(key);
    if (index >= 0) return SpreadsheetTableRow(index, this);
    if (errorOnFail) Platform::Log::Error(fmt::format("Failed to find row with key {0} in table {1}", key, name));
    return std::nullopt;
}

// On false the caller's row is left as it was.
bool SpreadsheetTable::TryGetRowByKey(std::string_view key, SpreadsheetTableRow& row) const {
    int index = GetRowIndexByKey(key);
    if (index < 0) return false;
    row.Init(index, this);
    return true;
}

// Indexes count the header as row 0: in a table of 3 rows, 2 is the last and 3 gives nullopt.
std::optional<SpreadsheetTableRow> SpreadsheetTable::GetRowByIndex(int index) const {
    if (index < 0 || index >= Length()) return std::nullopt;
    return SpreadsheetTableRow(index, this);
}

bool SpreadsheetTable::TryGetRowByIndex(int index, SpreadsheetTableRow& row) const {
    if (index < 0 || index >= Length()) return false;
    row.Init(index, this);
    return true;
}

// Of two columns with the same name, the left one is found.
int SpreadsheetTable::GetColumnIndexByName(std::string_view columnName) const {
    if (arrayData.empty()) return -1;
    auto& header = arrayData[0];
    for (size_t i = 0; i < header.size(); ++i)
        if (header[i] == columnName) return static_cast<int>(i);
    return -1;
}

const std::string& SpreadsheetTable::GetValue(std::string_view key, std::string_view columnName) const {
    int row = GetRowIndexByKey(key);
    if (row < 0) return EmptyText();
    // The row object is a temporary, so the reference returned here has to be to something that
    // outlives it.
    return SpreadsheetTableRow(row, this).GetValueFromColumn(columnName, false);
}

// Row 0 is searched as well: looking for "id" in the column "id" answers 0, the header itself.
int SpreadsheetTable::GetRowIndexWithColumnValue(std::string_view columnName, std::string_view value) const {
    int column = GetColumnIndexByName(columnName);
    if (column < 0) return -1;
    for (int i = 0; i < Length(); ++i)
        if (RowMatches(i, column, value)) return i;
    return -1;
}

std::optional<SpreadsheetTableRow> SpreadsheetTable::GetRowWithColumnValue(std::string_view columnName,
                                                                           std::string_view value) const {
    int index = GetRowIndexWithColumnValue(columnName, value);
    if (index < 0) return std::nullopt;
    return SpreadsheetTableRow(index, this);
}

// Unlike the other Try methods, this one overwrites row on failure, leaving it nullopt.
bool SpreadsheetTable::TryGetRowWithColumnValue(std::string_view columnName, std::string_view value,
                                                std::optional<SpreadsheetTableRow>& row) const {
    row = GetRowWithColumnValue(columnName, value);
    return row.has_value();
}

// The list is empty both for an unknown column and for a value that no row has.
std::vector<SpreadsheetTableRow> SpreadsheetTable::GetAllRowsWithColumnValue(std::string_view columnName,
                                                                             std::string_view value) const {
    std::vector<SpreadsheetTableRow> rows;
    int column = GetColumnIndexByName(columnName);
    if (column < 0) return rows;
    for (int i = 0; i < Length(); ++i)
        if (RowMatches(i, column, value)) rows.emplace_back(i, this);
    return rows;
}

std::vector<std::string> SpreadsheetTable::GetAllRowKeysWithColumnValue(std::string_view columnName,
                                                                        std::string_view value) const {
    std::vector<std::string> keys;
    GetAllRowKeysWithColumnValue(columnName, value, keys);
    return keys;
}

void SpreadsheetTable::GetAllRowKeysWithColumnValue(std::string_view columnName, std::string_view value,
                                                    std::vector<std::string>& returnList) const {
    // Cleared before the column is looked up, so an unknown column does not leave the caller's old
    // keys in place.
    returnList.clear();
    int column = GetColumnIndexByName(columnName);
    if (column < 0) return;
    for (int i = 0; i < Length(); ++i) {
        if (!RowMatches(i, column, value)) continue;
        auto& cells = arrayData[static_cast<size_t>(i)];
        // The key is cell 0 whichever column matched, and rows that share a key each add it.
        returnList.push_back(cells.empty() ? std::string() : cells[0]);
    }
}

} // namespace QOVA
