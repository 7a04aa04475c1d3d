#pragma once
// The avatar editor lives with its parts in avatar_editor/.
#include "player_creation/avatar_editor/PlayerCreationScreenCharacterPersonalize.h"
