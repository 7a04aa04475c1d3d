# Writes the compiled input definition and the typed accessors of Controls from the one JSON file.
# cmake -DINPUT=<Controls.inputactions> -DOUTPUT_DIR=<folder> -P GenerateControls.cmake
# Outputs: ControlsDefinition.cpp (the JSON text), ControlsMaps.inc (nested types inside Controls),
# ControlsMaps.cpp (the name table and the callback wiring). Accessors reach actions through the
# name table, so the order of the JSON decides nothing at run time.
cmake_minimum_required(VERSION 3.25)

file(READ "${INPUT}" json)
set(delimiter "QOVAJSON")
string(FIND "${json}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} contains the raw string delimiter ${delimiter}")
endif()

function(check_identifier kind name)
  if(NOT name MATCHES "^[A-Za-z][A-Za-z0-9_]*$")
    message(FATAL_ERROR "${INPUT}: ${kind} name '${name}' cannot name an accessor")
  endif()
endfunction()

set(inc "// Generated from Controls.inputactions in the content pack; edit that file instead.\n")
set(cpp "// Generated from Controls.inputactions in the content pack; edit that file instead.\n#include \"input/Controls.h\"\n\nnamespace QOVA {\n\n")
set(table "")

string(JSON mapCount LENGTH "${json}" maps)
math(EXPR lastMap "${mapCount} - 1")
set(seenMaps "")
foreach(m RANGE ${lastMap})
  string(JSON map GET "${json}" maps ${m} name)
  check_identifier(map "${map}")
  if(map IN_LIST seenMaps)
    message(FATAL_ERROR "${INPUT}: map '${map}' appears twice")
  endif()
  list(APPEND seenMaps "${map}")
  string(JSON actionCount LENGTH "${json}" maps ${m} actions)
  set(actions "")
  if(actionCount GREATER 0)
    math(EXPR lastAction "${actionCount} - 1")
    foreach(a RANGE ${lastAction})
      string(JSON action GET "${json}" maps ${m} actions ${a} name)
      check_identifier(action "${action}")
      if(action IN_LIST actions)
        message(FATAL_ERROR "${INPUT}: action '${map}/${action}' appears twice")
      endif()
      list(APPEND actions "${action}")
    endforeach()
  endif()

  set(iface "I${map}Actions")
  set(cls "${map}Actions")
  string(APPEND inc "\n    struct ${iface} {\n        virtual ~${iface}() = default;\n")
  foreach(action ${actions})
    string(APPEND inc "        virtual void On${action}(const CallbackContext& context) = 0;\n")
  endforeach()
  string(APPEND inc "    };\n    class ${cls} {\n    public:\n")
  string(APPEND inc "        explicit ${cls}(Controls* wrapper) : _wrapper(wrapper) {}\n")
  set(a 0)
  set(quoted "")
  set(handlers "")
  foreach(action ${actions})
    string(APPEND inc "        Engine::InputAction& ${action}() const { return _wrapper->ActionAt(${m}, ${a}); }\n")
    string(APPEND quoted "\"${action}\", ")
    string(APPEND handlers "        [instance](const CallbackContext& c) { instance->On${action}(c); },\n")
    math(EXPR a "${a} + 1")
  endforeach()
  string(APPEND inc "        Engine::InputActionMap& Get() const { return _wrapper->MapAt(${m}); }
        operator Engine::InputActionMap&() const { return Get(); }
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool Enabled() const { return Get().Enabled(); }
        void AddCallbacks(${iface}* instance) const;
        void RemoveCallbacks(${iface}* instance) const { _wrapper->RemoveCallbacks(${m}, instance); }
        void SetCallbacks(${iface}* instance) const;

    private:
        Controls* _wrapper;
    };
    ${cls} ${map}() { return ${cls}(this); }
")
  string(APPEND table "        {\"${map}\", {${quoted}}},\n")
  string(APPEND cpp "void Controls::${cls}::AddCallbacks(${iface}* instance) const {
    if (!instance) return;
    _wrapper->AddCallbacks(${m}, instance, {
${handlers}    });
}

void Controls::${cls}::SetCallbacks(${iface}* instance) const {
    _wrapper->ClearCallbacks(${m});
    AddCallbacks(instance);
}

")
endforeach()

string(APPEND cpp "const std::vector<Controls::MapNames>& Controls::Names() {
    static const std::vector<MapNames> names = {
${table}    };
    return names;
}

} // namespace QOVA
")

set(definition "// Generated from Controls.inputactions in the content pack; edit that file instead.
#include \"input/Controls.h\"

namespace QOVA {

// The game's input actions, compiled in so that they cannot go missing or be edited on disk.
const char* const Controls::DefinitionJson = R\"${delimiter}(${json})${delimiter}\";

} // namespace QOVA
")

# Rewrite only what changed, so an untouched definition rebuilds nothing.
function(write_if_changed path text)
  if(EXISTS "${path}")
    file(READ "${path}" old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE "${path}" "${text}")
endfunction()

file(MAKE_DIRECTORY "${OUTPUT_DIR}/input")
write_if_changed("${OUTPUT_DIR}/input/ControlsMaps.inc" "${inc}")
write_if_changed("${OUTPUT_DIR}/input/ControlsMaps.cpp" "${cpp}")
write_if_changed("${OUTPUT_DIR}/input/ControlsDefinition.cpp" "${definition}")
