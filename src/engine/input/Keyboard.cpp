/*
 * Creates a button for each supported key and translates SDL scancodes into the names of those
 * buttons. The input system asks KeyNameForScancode for a name, then looks up the key by it, so
 * the constructor and the translation must spell names alike. Scancodes stand for positions on the
 * keyboard, so a key keeps its name whatever character the user's layout gives it.
 */
#include "engine/input/Keyboard.h"

#include <SDL.h>

#include "engine/input/InputSystem.h"

namespace Engine {

namespace {
struct KeyName {
    SDL_Scancode code;
    const char* name;
};
// Read by both the constructor and KeyNameForScancode, so one new row gives a key its control and
// its translation.
const KeyName kNamedKeys[] = {
    {SDL_SCANCODE_ESCAPE, "escape"},    {SDL_SCANCODE_RETURN, "enter"},        {SDL_SCANCODE_SPACE, "space"},
    {SDL_SCANCODE_TAB, "tab"},          {SDL_SCANCODE_BACKSPACE, "backspace"}, {SDL_SCANCODE_UP, "upArrow"},
    {SDL_SCANCODE_DOWN, "downArrow"},   {SDL_SCANCODE_LEFT, "leftArrow"},      {SDL_SCANCODE_RIGHT, "rightArrow"},
    {SDL_SCANCODE_LSHIFT, "leftShift"}, {SDL_SCANCODE_RSHIFT, "rightShift"},   {SDL_SCANCODE_LCTRL, "leftCtrl"},
    {SDL_SCANCODE_RCTRL, "rightCtrl"},  {SDL_SCANCODE_LALT, "leftAlt"},        {SDL_SCANCODE_RALT, "rightAlt"},
    {SDL_SCANCODE_DELETE, "delete"},    {SDL_SCANCODE_HOME, "home"},           {SDL_SCANCODE_END, "end"},
    {SDL_SCANCODE_PAGEUP, "pageUp"},    {SDL_SCANCODE_PAGEDOWN, "pageDown"},   {SDL_SCANCODE_KP_ENTER, "numpadEnter"},
    {SDL_SCANCODE_GRAVE, "backquote"},  {SDL_SCANCODE_MINUS, "minus"},         {SDL_SCANCODE_EQUALS, "equals"},
    {SDL_SCANCODE_COMMA, "comma"},      {SDL_SCANCODE_PERIOD, "period"},       {SDL_SCANCODE_SLASH, "slash"},
};
} // namespace

Keyboard::Keyboard(std::string displayName) : InputDevice({"Keyboard"}, std::move(displayName)) {
    for (char c = 'a'; c <= 'z'; ++c) AddControl(std::string(1, c), InputControlKind::Button);
    for (char c = '0'; c <= '9'; ++c) AddControl(std::string("digit") + c, InputControlKind::Button);
    for (int i = 1; i <= 12; ++i) AddControl("f" + std::to_string(i), InputControlKind::Button);
    for (auto& key : kNamedKeys) AddControl(key.name, InputControlKind::Button);
}

std::string Keyboard::KeyNameForScancode(int scancode) {
    // SDL numbers the letters in sequence: two past SDL_SCANCODE_A gives "c".
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return std::string(1, static_cast<char>('a' + (scancode - SDL_SCANCODE_A)));
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return std::string("digit") + static_cast<char>('1' + (scancode - SDL_SCANCODE_1));
    // Handled apart because SDL places 0 after 9, not before 1.
    if (scancode == SDL_SCANCODE_0) return "digit0";
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return "f" + std::to_string(1 + scancode - SDL_SCANCODE_F1);
    for (auto& key : kNamedKeys)
        if (key.code == scancode) return key.name;
    // Empty for a key without a control; HandleSdlEvent then queues nothing.
    return {};
}

Keyboard* Keyboard::Current() { return InputSystem::CurrentDevice<Keyboard>(); }

} // namespace Engine
