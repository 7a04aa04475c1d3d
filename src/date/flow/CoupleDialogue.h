#pragma once
#include "platform/Math.h"

namespace Engine {
class GameObject;
}

namespace QOVA {

class DialoguePlayer;
class SceneCharacter;

// The couple's lines on a date screen: a speech bubble for the client and one for the candidate,
// and the full-screen tap that moves a line on.
class CoupleDialogue {
public:
    // `people` and `bubbleAt` hold the client first, then the candidate.
    static DialoguePlayer* Build(Engine::GameObject* root, Engine::GameObject* canvas, SceneCharacter* const people[2],
                                 const Platform::Vector2 bubbleAt[2]);
};

} // namespace QOVA
