#pragma once
// Lives with the helpers so that the interface widgets can look for it too.
#include "core/helpers/SceneHarness.h"
