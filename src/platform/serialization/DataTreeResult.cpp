/*
 * Holds a failure flag and the messages in the order they were added, for single steps whose
 * results are summed into one.
 */
#include "platform/serialization/DataTreeResult.h"

namespace Platform {

DataTreeResult DataTreeResult::Fail(std::string message) {
    DataTreeResult result;
    result._failed = true;
    result._messages.push_back(std::move(message));
    return result;
}

std::string DataTreeResult::FormattedMessages() const {
    std::string text;
    for (const auto& message : _messages) {
        if (!text.empty()) text += '\n';
        text += message;
    }
    return text;
}

DataTreeResult& DataTreeResult::operator+=(const DataTreeResult& other) {
    // Failure sticks: adding a success to a failed result leaves it failed.
    _failed = _failed || other._failed;
    _messages.insert(_messages.end(), other._messages.begin(), other._messages.end());
    return *this;
}

} // namespace Platform
