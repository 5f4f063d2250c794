#pragma once
// What the app loop needs from a backend beyond the frame hooks: screenshots and resizing. Two backends
// exist: SdlBackend (a window, sound) and HeadlessBackend (neither; it records what would be
// drawn and played).
//
// Lifetime: a backend outlives the scene. Reset the World (which destroys every renderer and
// audio source) before destroying the backend.
#include <filesystem>

#include "platform/World.h"

namespace platform {

class Backend : public IFrameBackend {
public:
    // Saves the last rendered frame as a PNG; false (logged, naming the file) on failure.
    virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
    virtual bool headless() const = 0;
    // Resizes the window to width x height pixels, as a player dragging its edge does; the
    // interface follows through Screen::onResize at the next frame (headless: at once).
    virtual void ResizeWindow(int width, int height) = 0;
};

}  // namespace platform
