#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/story/INodeHandler.h"
#include "core/toolbox/GameLanguage.h"

namespace OrvaData {

class StoryContext;

// Flow control: start, empty, branch, switches on integers and strings, playlists, jumps, groups, end.
class LogicNodeHandler : public QOVA::INodeHandler {
public:
    using PlaylistItemFilter = std::function<bool(const std::string& outputName)>;

    void Setup(QOVA::INodeHandlerRegister& nodeRegister) override;

    // Which playlist outputs may be drawn; none set accepts all.
    void SetPlaylistItemFilterCallback(PlaylistItemFilter callback) {
        _playlistItemFilterCallback = std::move(callback);
    }
    PlaylistItemFilter _playlistItemFilterCallback;

    // The game's filter by language: English refuses outputs whose names begin with "loc";
    // every other language accepts only those.
    static PlaylistItemFilter LanguageFilter(QOVA::Model::GameLanguage language);

    // Outputs already played, per story name and node id, for the whole run (never saved).
    static std::unordered_map<std::string, std::vector<std::string>>& PlaylistMemory() { return _playlistDict; }

    void HandleStart(StoryContext& context);
    void HandleEmptyNode(StoryContext& context);
    void HandleBranch(StoryContext& context);
    void HandleIntToOutput(StoryContext& context);
    void HandleStringToOutput(StoryContext& context);
    void HandlePlaylist(StoryContext& context);
    void HandleJumpToNode(StoryContext& context);
    void HandleGroup(StoryContext& context);
    void HandleEnd(StoryContext& context);

private:
    static inline std::unordered_map<std::string, std::vector<std::string>> _playlistDict;
    std::vector<std::string> _workingStringList;
};

} // namespace OrvaData
