/*
 * Plays one sound event for each collision that begins on it.
 */
#include "minigames/prizes/SplitTheBillBumper.h"

#include "shell/audio/OneShotAudio.h"

namespace QOVA {

void SplitTheBillBumper::OnCollisionEnter2D(const Engine::Collision2D&) { OneShotAudio::Event("SplitBillBumperSFX")(); }

} // namespace QOVA
