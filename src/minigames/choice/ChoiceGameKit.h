#pragma once
#include <functional>

namespace QOVA {

class BelvyMessageSpeechClickthrough;

// Steps the choice games take alike.
namespace ChoiceGameKit {

// A wrong pick while the first date teaches the game: Belvy says the help line (the key's text,
// symbols replaced) with her neutral face and voice; `onRead` runs once the player clicks it away.
void ShowTutorialHelp(BelvyMessageSpeechClickthrough* speech, const char* key, std::function<void()> onRead);

} // namespace ChoiceGameKit
} // namespace QOVA
