#pragma once
// Lives with the helpers so that the interface widgets can answer it too.
#include "core/helpers/ISceneLoadedCallback.h"
