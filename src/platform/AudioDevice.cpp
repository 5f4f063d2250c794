/*
 * Keeps a non-owning pointer to the installed device and falls back to one built on the first
 * Device() call.
 */
#include "platform/AudioDevice.h"

#include "platform/HeadlessAudio.h"

namespace platform::Audio {
namespace {
IAudioDevice* g_device = nullptr;
}

IAudioDevice& Device() {
    static HeadlessAudio fallback;
    return g_device ? *g_device : fallback;
}

void SetDevice(IAudioDevice* device) {
    g_device = device;
}

}  // namespace platform::Audio
