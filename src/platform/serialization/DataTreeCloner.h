#pragma once
#include <memory>

#include "platform/Log.h"
#include "platform/serialization/DataTreeSerializer.h"

namespace Platform {

// Deep copies through the data tree: only saved members are copied, and objects shared within the
// source are shared the same way within the copy.
class DataTreeCloner {
public:
    // Fills the given copy in place (members it does not save keep their values; dictionary entries are
    // added or replaced, not removed). Returns false, with `copy` untouched, when either step failed.
    template <typename T>
    static bool DeepCopy(const T& source, T& copy) {
        DataTree tree;
        DataTreeResult written = DataTreeSerializer::Serialize(source, tree);
        if (written.Failed()) {
            Log::Error("DataTreeCloner: " + written.FormattedMessages());
            return false;
        }
        DataTreeResult read = DataTreeSerializer::Deserialize(tree, copy);
        if (read.Failed()) Log::Error("DataTreeCloner: " + read.FormattedMessages());
        return read.Succeeded();
    }

    // A new object made with the parameterless constructor and filled from the source; null on failure.
    template <typename T>
    static std::shared_ptr<T> DeepCopy(const T& source) {
        auto copy = std::make_shared<T>();
        return DeepCopy(source, *copy) ? copy : nullptr;
    }

    // Copies the object behind the pointer as its own type (a derived record stays derived); null for null.
    template <typename T>
    static std::shared_ptr<T> DeepCopy(const std::shared_ptr<T>& source) {
        std::shared_ptr<T> copy;
        if (!source || !DeepCopy(source, copy)) return nullptr;
        return copy;
    }
};

} // namespace Platform
