#pragma once
#include "platform/AtomicFile.h"

namespace QOVATest {

// Every file write fails as on a full disk while alive.
class ScopedFullDisk {
public:
    ScopedFullDisk() { Platform::AtomicFile::SimulateFullDisk(true); }
    ~ScopedFullDisk() { Platform::AtomicFile::SimulateFullDisk(false); }
    ScopedFullDisk(const ScopedFullDisk&) = delete;
    ScopedFullDisk& operator=(const ScopedFullDisk&) = delete;
};

} // namespace QOVATest
