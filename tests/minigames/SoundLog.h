#pragma once
#include <string>
#include <vector>

#include "shell/audio/OneShotAudio.h"

namespace MiniGameTest {

// Every one-shot sound event played while it lives, by event name, in order.
class SoundLog {
public:
    SoundLog() {
        for (const auto& event : QOVA::OneShotAudio::Events()) {
            _saved.push_back(*event.entry);
            std::string name = event.name;
            *event.entry = QOVA::PlayOneShotSound([this, name] { played.push_back(name); });
        }
    }
    ~SoundLog() {
        std::size_t i = 0;
        for (const auto& event : QOVA::OneShotAudio::Events()) *event.entry = _saved[i++];
    }
    SoundLog(const SoundLog&) = delete;
    SoundLog& operator=(const SoundLog&) = delete;
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& p : played) n += p == name;
        return n;
    }
    // The named events in the order they played, others left out.
    std::vector<std::string> Only(const std::vector<std::string>& names) const {
        std::vector<std::string> out;
        for (const auto& p : played)
            for (const auto& n : names)
                if (p == n) out.push_back(p);
        return out;
    }
    std::vector<std::string> played;

private:
    std::vector<QOVA::PlayOneShotSound> _saved;
};

} // namespace MiniGameTest
