#pragma once

namespace QOVA {

enum class LoadingScreenState { Hidden, TransitionIn, Showing, TransitionOut };

// What the scene change needs of the loading screen; the loading screen registers itself with the root.
class LoadingScreenControl {
public:
    virtual ~LoadingScreenControl() = default;
    virtual void Show(bool instant) = 0;
    virtual void Hide() = 0;
    virtual LoadingScreenState State() const = 0;
    virtual bool HasBeenShownForMinimumTime() const = 0;
};

} // namespace QOVA
