#pragma once
#include <string>

namespace OrvaData {

// An object a story makes and keeps while it runs.
class IStoryRuntimeResource {
public:
    virtual ~IStoryRuntimeResource() = default;
    virtual const std::string& Name() const = 0;
};

} // namespace OrvaData
