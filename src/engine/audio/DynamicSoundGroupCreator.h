#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/audio/SoundGroup.h"

namespace Engine {

// Adds a scene's own sound groups to the audio manager when it wakes; they go again when
// RemoveCreatedGroups runs or the component is destroyed (its scene unloads). Groups that
// already existed are left alone and never removed by it.
class DynamicSoundGroupCreator : public Component {
public:
    std::vector<SoundGroup> groups;

    const std::vector<std::string>& CreatedGroups() const { return _created; }
    void RemoveCreatedGroups();

protected:
    void Awake() override;
    void OnDestroy() override { RemoveCreatedGroups(); }

private:
    std::vector<std::string> _created;
};

} // namespace Engine
