/*
 * Declares the handlers that add, get, remove and check story variables. The methods taking a
 * container expect it to be resolved already; the other handlers resolve it through ContainerFor.
 */
#pragma once
#include <string_view>

#include "core/story/INodeHandler.h"
#include "core/story/StoryDataStoreContainer.h"

namespace OrvaData {

class StoryContext;

// The "ds" kinds on the manager's story data store.
class DataStoreNodeHandler : public QOVA::INodeHandler {
public:
    void Setup(QOVA::INodeHandlerRegister& nodeRegister) override;

    // The value's kind has to suit the type string, since nothing here compares them.
    void AddDataStoreVariable(StoryContext& context, std::string_view type, StoryDataStoreValue value);
    void HandleIntValueInContainer(StoryContext& context, StoryDataStoreContainer& container);
    void HandleNumberValueInContainer(StoryContext& context, StoryDataStoreContainer& container);
    void HandleBoolValueInContainer(StoryContext& context, StoryDataStoreContainer& container);
    void HandleStringValueInContainer(StoryContext& context, StoryDataStoreContainer& container);
    void HandleRemoveVar(StoryContext& context);
    void HandleCheckVar(StoryContext& context);

private:
    // Null, with the error logged, when the context has no manager.
    StoryDataStoreContainer* ContainerFor(StoryContext& context);
    template <class Getter>
    void HandleGet(StoryContext& context, Getter getter);
};

} // namespace OrvaData
