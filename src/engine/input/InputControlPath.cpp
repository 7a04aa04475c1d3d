/*
 * Matches control path patterns against devices and their controls. A pattern is split at its
 * slashes; the first part is tested against the device's layouts and the others, one for one,
 * against the control names from the device down. FindControls checks the device first, then runs
 * the full match on each of its controls.
 */
#include "engine/input/InputControlPath.h"

#include <cctype>

#include "engine/input/InputControl.h"
#include "engine/input/InputDevice.h"

namespace Engine {

namespace {

// A leading slash is dropped, so "/Gamepad/leftStick" gives Gamepad and leftStick. Empty parts are
// kept, and an empty path gives one empty part.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = (!path.empty() && path[0] == '/') ? 1 : 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return parts;
}

// The cast matters because std::tolower is undefined for negative values, which a plain char can
// hold.
char Low(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Glob with "*" only, ignoring case.
bool Glob(const char* p, const char* s) {
    if (*p == '\0') return *s == '\0';
    if (*p == '*') {
        // Tries the rest of the pattern at each position, the end included, so "touch*" also
        // matches "touch" itself.
        for (const char* t = s;; ++t) {
            if (Glob(p + 1, t)) return true;
            if (*t == '\0') return false;
        }
    }
    return *s != '\0' && Low(*p) == Low(*s) && Glob(p + 1, s + 1);
}

bool DevicePartMatches(const std::string& part, const InputDevice& device) {
    if (part == "*") return true;
    // The angle brackets are optional: "<Gamepad>" and "Gamepad" name the same layout, but an
    // opening bracket without a closing one matches nothing.
    std::string layout = part;
    if (!layout.empty() && layout[0] == '<') {
        std::size_t close = layout.find('>');
        if (close == std::string::npos) return false;
        layout = layout.substr(1, close - 1);
    }
    if (layout.find('*') != std::string::npos) {
        for (auto& l : device.Layouts())
            if (Glob(layout.c_str(), l.c_str())) return true;
        return false;
    }
    return device.IsLayout(layout);
}

bool ControlPartMatches(const std::string& part, const InputControl& control) {
    if (part.size() >= 2 && part.front() == '{' && part.back() == '}')
        return control.HasUsage(part.substr(1, part.size() - 2));
    // A name without "*" goes through here too and must then match in full.
    return Glob(part.c_str(), control.Name().c_str());
}

} // namespace

bool InputControlPath::MatchesDevice(const std::string& pattern, const InputDevice& device) {
    auto parts = Split(pattern);
    return !parts.empty() && DevicePartMatches(parts[0], device);
}

bool InputControlPath::Matches(const std::string& pattern, const InputControl& control) {
    if (!control.Device()) return false;
    auto parts = Split(pattern);
    if (parts.size() < 2 || !DevicePartMatches(parts[0], *control.Device())) return false;
    std::vector<const InputControl*> chain;
    for (const InputControl* c = &control; c; c = c->Parent()) chain.insert(chain.begin(), c);
    // The depth must agree: "<Gamepad>/leftStick" has one control part and so doesn't match
    // leftStick/up, whose chain has two. A "*" likewise stands for text within one level only.
    if (chain.size() != parts.size() - 1) return false;
    for (std::size_t i = 0; i < chain.size(); ++i)
        if (!ControlPartMatches(parts[i + 1], *chain[i])) return false;
    return true;
}

std::vector<InputControl*> InputControlPath::FindControls(const std::string& pattern, const InputDevice& device) {
    std::vector<InputControl*> found;
    if (!MatchesDevice(pattern, device)) return found;
    for (InputControl* c : device.AllControls())
        if (Matches(pattern, *c)) found.push_back(c);
    return found;
}

bool InputControlPath::NamesEqual(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Low(a[i]) != Low(b[i])) return false;
    return true;
}

std::string InputControlPath::AfterDevice(const std::string& path) {
    std::size_t slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(slash + 1);
}

} // namespace Engine
