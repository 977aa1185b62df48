// The loading screen's progress: loads "Game Play" in the background while its bar fills.
//
// It sits on the main menu's loading image, which is hidden until a level is to be played.
// The first time the image is shown (scene start of this component) the LoadScene sequence
// waits a frame, starts the background load and then checks it once a frame: it logs the
// progress, and while the load is not done moves the bar to it. The bar is never set to 1 by
// hand: when the load is done the platform switches scenes and the bar goes with the menu.
//
// A load that fails (its builder threw) would leave the player on the loading screen for
// good, so the image is hidden again and the menu is usable; showing it once more retries.
#pragma once
#include <memory>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class Image;
struct LoadHandle;

class Loading : public Component {
public:
    Image* uiImage = nullptr;  // the progress bar; its fill amount follows the load, 0..1

    static void Describe(ClassBuilder<Loading>& b);

    void OnSceneStart() override;
    void OnEnabled() override;

    // One check of a running load: writes "Pro :" and its progress to the log, then returns
    // true when the load is done (the bar untouched) or has failed (the image hidden);
    // otherwise moves the bar to the progress and returns false.
    bool CheckLoad(const LoadHandle& handle);

    bool loadFailed() const { return loadFailed_; }

private:
    Sequence LoadScene();

    std::shared_ptr<LoadHandle> handle_;
    bool loadFailed_ = false;
};

}  // namespace bus
