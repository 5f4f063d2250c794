/*
 * Keeps the registry of live renderers and fills in the data they share. Construction adds a
 * renderer to the registry and destruction removes it, which leaves the others in creation order.
 */
#include "platform/Renderer.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/Node.h"
#include "platform/Screen.h"
#include "platform/Time.h"

namespace platform {
namespace {
std::vector<Renderer*>& Registry() {
    // Built on first use, so it exists before the first renderer registers.
    static std::vector<Renderer*> list;
    return list;
}
uint64_t g_nextSerial = 0;
}  // namespace

RenderView RenderView::Of(const Camera* camera) {
    RenderView v;
    v.width = Screen::width();
    v.height = Screen::height();
    v.frame = Time::frameCount();
    // Without a camera the view keeps its default eye, scale and background, and hasCamera stays
    // false.
    if (camera) {
        v.hasCamera = true;
        v.eye = camera->node()->position().xy();
        v.pixelsPerUnit = camera->pixelsPerUnit();
        v.background = camera->backgroundColor();
    }
    return v;
}

Renderer::Renderer() : m_serial(++g_nextSerial) {
    Registry().push_back(this);
}
Renderer::~Renderer() {
    std::erase(Registry(), this);
}

const std::vector<Renderer*>& Renderer::All() {
    // This is the live list, not a copy: creating or destroying a renderer while looping over it
    // invalidates the iterators.
    return Registry();
}

DrawItem Renderer::MakeItem(DrawKind kind) const {
    DrawItem item;
    item.kind = kind;
    item.space = m_screenSpace ? DrawSpace::Screen : DrawSpace::World;
    item.nodeName = node() ? node()->name() : std::string();
    item.sortingOrder = m_sortingOrder;
    item.z = node() ? node()->position().z : 0.f;
    item.serial = m_serial;
    item.color = m_color;
    return item;
}

}  // namespace platform
