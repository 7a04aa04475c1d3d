#pragma once
#include <string>
#include <vector>

namespace Platform {

// Outcome of writing or reading a data tree: success or failure, with the messages gathered on the way
// (a success may carry warnings).
class DataTreeResult {
public:
    static DataTreeResult Success() { return DataTreeResult(); }
    static DataTreeResult Fail(std::string message);

    bool Succeeded() const { return !_failed; }
    bool Failed() const { return _failed; }
    explicit operator bool() const { return !_failed; }

    const std::vector<std::string>& Messages() const { return _messages; }
    // The messages joined by new lines.
    std::string FormattedMessages() const;

    void AddMessage(std::string message) { _messages.push_back(std::move(message)); }
    // Takes the other result's messages; fails when it failed.
    DataTreeResult& operator+=(const DataTreeResult& other);

private:
    bool _failed = false;
    std::vector<std::string> _messages;
};

} // namespace Platform
