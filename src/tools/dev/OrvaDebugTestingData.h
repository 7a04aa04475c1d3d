#pragma once
#include <memory>

namespace QOVA::Tools {

// A developer configuration record: an enabled flag and override switches that force a state
// for testing. Nothing in play switches it on.
class OrvaDebugTestingDataBase {
public:
    virtual ~OrvaDebugTestingDataBase() = default;
    bool Enabled() const { return _enabled; }
    void Disable() { _enabled = false; }
    // Only tests switch a record on; play never does.
    void SetEnabledForTesting(bool enabled) { _enabled = enabled; }
    // Applies the record's overrides to the current game; most records have none to apply.
    virtual void Run() {}

protected:
    bool _enabled = false;
};

// One shared record per type. It is never read from storage: the first use makes a fresh record
// with its defaults, so every override starts off.
template <class T>
class OrvaDebugTestingData : public OrvaDebugTestingDataBase {
public:
    static T& Instance() {
        if (!_instance) _instance = FindFirstAsset();
        return *_instance;
    }
    // Drops the shared record, as the engine does when it unloads it; the next Instance is fresh.
    static void DestroyInstance() { _instance.reset(); }

protected:
    static std::unique_ptr<T> FindFirstAsset() { return std::make_unique<T>(); }

private:
    static inline std::unique_ptr<T> _instance;
};

} // namespace QOVA::Tools
