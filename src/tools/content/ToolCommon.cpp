/*
 * Holds what the command-line tools share: reading enum names from text and reporting a command
 * line that does not fit. Both name readers go through one template over the enum's member table.
 */
#include "tools/content/ToolCommon.h"

#include <cctype>
#include <ostream>

#include "platform/EnumInfo.h"

namespace QOVA::Tools {

namespace {

// Member names ignoring case ("glam", "Glam"); numbers are not names here.
template <typename E>
std::optional<E> Named(const std::string& text) {
    auto lower = [](std::string s) {
        for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    // Both sides are lowered before comparing, and the first member that matches wins.
    for (auto& member : Platform::EnumInfo<E>::Members())
        if (lower(member.name) == lower(text)) return static_cast<E>(member.value);
    return std::nullopt;
}

} // namespace

std::optional<Model::Stereotype> StereotypeNamed(const std::string& text) { return Named<Model::Stereotype>(text); }
std::optional<Model::Gender> GenderNamed(const std::string& text) { return Named<Model::Gender>(text); }

int UsageError(std::ostream& out, const char* tool, const std::string& why, const char* usage) {
    out << tool << ": " << why << "\n" << usage << "\n";
    return 2;
}

} // namespace QOVA::Tools
