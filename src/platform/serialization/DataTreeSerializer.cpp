/*
 * Builds the outcome of a serializer call: success, or a failure text such as "Failed to
 * serialize: unknown failure" when no error was given, with the warnings added in both cases.
 */
#include "platform/serialization/DataTreeSerializer.h"

namespace Platform {

DataTreeResult DataTreeSerializer::Finish(bool ok, const std::string& error, const std::vector<std::string>& warnings,
                                          const char* operation) {
    DataTreeResult result = ok ? DataTreeResult::Success()
                               : DataTreeResult::Fail(std::string("Failed to ") + operation + ": " +
                                                      (error.empty() ? std::string("unknown failure") : error));
    for (const auto& warning : warnings) result.AddMessage(warning);
    return result;
}

} // namespace Platform
