#pragma once
#include <functional>
#include <string>

namespace QOVA {

// Loads a text asset by address; the callback gets its text, or the empty string when it could
// not be loaded, once, on a later frame.
class AddressFileLoader {
public:
    static void LoadTextFile(const std::string& address, std::function<void(const std::string&)> callback);
};

} // namespace QOVA
