#pragma once
#include <string>

#include "ui/UIChoiceBubble.h"

namespace OrvaData {
class StoryContext;
}

namespace QOVA {

// Builds a choice bubble from a topic's or dilemma's story node and shows it in the restaurant.
class StoryHandlerChoiceBubbleHelper {
public:
    class ChoiceBubbleContext {
    public:
        ChoiceBubbleContext() = default;
        ChoiceBubbleContext(std::string dataset, std::string header) : Dataset(std::move(dataset)) {
            config.SetHeader(std::move(header));
        }
        UIChoiceBubble::Config config;
        // The dataset the node asked for; its meaning is the caller's.
        std::string Dataset;

        void AddConfigItem(UIChoiceBubble::ConfigItem item) { config.Items().push_back(std::move(item)); }
        void SetHeader(std::string header) { config.SetHeader(std::move(header)); }
        // Nothing without options; otherwise the restaurant's bubble, the client asking the player.
        void ShowChoiceBubble() const;
    };

    // The node's "dataset" and its "header" in the client's voice; a header key missing from the
    // story resources gives an empty header (a story error when asked for).
    static ChoiceBubbleContext CreateChoiceBubbleContext(OrvaData::StoryContext& context, bool showErrorForEmptyHeader);
};

} // namespace QOVA
