#pragma once
#include "core/story/StoryDataStoreContainer.h"

namespace OrvaData {

// The story data store of one manager; not saved.
class StoryDataStore {
public:
    StoryDataStoreContainer& MainContainer() { return _mainContainer; }
    const StoryDataStoreContainer& MainContainer() const { return _mainContainer; }

private:
    StoryDataStoreContainer _mainContainer;
};

} // namespace OrvaData
