/*
 * Loads one tuning file, or a text, into a ContentJson and passes each typed read on to it under
 * the field's name. The caller's variable comes in by reference already holding the default, so a
 * read that finds nothing usable can leave it alone. Both ways of building a reader end with the
 * same check, which swaps a root that is not a record for an empty ContentJson.
 */
#include "minigames/frame/MiniGameTuning.h"

#include "platform/Log.h"

namespace QOVA {

namespace {
Platform::ContentJson::Options TuningOptions(const std::string& prefix) {
    // A tuning file lists every value, so one that is not there is worth a line.
    return {prefix, true};
}
} // namespace

// The parameter has been moved from by the time the options are made, so they take _prefix
// instead. This relies on _prefix being declared before _file in the class.
MiniGameTuningReader::MiniGameTuningReader(std::string prefix, const std::string& address)
    : _prefix(std::move(prefix)), _file(Platform::ContentJson::Read(address, TuningOptions(_prefix))) {
    // A file that did not load skips this check; only one that loaded with the wrong shape is
    // reported here.
    if (_file.IsLoaded() && !_file.IsRecord()) {
        Platform::Log::Error(_prefix + "\"" + address +
                             "\" holds a list where a record was expected; using the defaults.");
        _file = {};
    }
}

MiniGameTuningReader MiniGameTuningReader::FromText(std::string prefix, const std::string& text) {
    MiniGameTuningReader reader;
    reader._prefix = std::move(prefix);
    // The prefix has to be in place before this call, because the options copy it for the log
    // lines.
    reader._file = Platform::ContentJson::Parse(text, "tuning text", TuningOptions(reader._prefix));
    if (reader._file.IsLoaded() && !reader._file.IsRecord()) {
        Platform::Log::Error(reader._prefix +
                             "\"tuning text\" holds a list where a record was expected; using the defaults.");
        reader._file = {};
    }
    return reader;
}

void MiniGameTuningReader::Warn(const std::string& text) const { Platform::Log::Warning(_prefix + text); }

void MiniGameTuningReader::Number(const char* name, float& value, float low, float high) const {
    _file.Number(name, value, low, high);
}
void MiniGameTuningReader::Number(const char* name, double& value, double low, double high) const {
    _file.Number(name, value, low, high);
}
// The type of the caller's variable picks the overload, and whole numbers go through Integer
// rather than Number.
void MiniGameTuningReader::Number(const char* name, std::int32_t& value, std::int32_t low, std::int32_t high) const {
    _file.Integer(name, value, low, high);
}
void MiniGameTuningReader::Flag(const char* name, bool& value) const { _file.Flag(name, value); }
void MiniGameTuningReader::Text(const char* name, std::string& value) const { _file.Text(name, value); }
void MiniGameTuningReader::Colour(const char* name, Platform::Color& value) const { _file.Colour(name, value); }

// The caller gives no range for a point, so a fixed one of a million either way is used.
void MiniGameTuningReader::Point(const char* name, Platform::Vector2& value) const {
    _file.Point(name, value, -1e6f, 1e6f);
}

void MiniGameTuningReader::Range(const char* name, Platform::Vector2Int& value, std::int32_t low,
                                 std::int32_t high) const {
    _file[name].GetRange(value, low, high);
}

void MiniGameTuningReader::List(const char* name, std::vector<std::int32_t>& list, std::int32_t low,
                                std::int32_t high) const {
    _file[name].Get(list, low, high);
}
void MiniGameTuningReader::List(const char* name, std::vector<float>& list, float low, float high) const {
    _file[name].Get(list, low, high);
}
void MiniGameTuningReader::List(const char* name, std::vector<std::string>& list) const { _file[name].Get(list); }

} // namespace QOVA
