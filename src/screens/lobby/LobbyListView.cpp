/*
 * Assembles a list from two nodes: the viewport carries the picture, mask, scroll rect and list
 * view, and its child strip is what the scroll rect moves. The list view is added last, when the
 * strip is already connected, and is returned for the caller to fill.
 */
#include "screens/lobby/LobbyListView.h"

#include "platform/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/ListView.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFactory.h"

using namespace platform;

namespace LobbyListView {

ui::ListView* Make(Node* parent, std::string_view name, Vec2 size, Vec2 position) {
    Node* view = ui::MakeRect(name, parent, size, position);
    // A clear picture over the whole viewport: drags between and beside cells scroll too.
    view->AddBehaviour<ui::Image>()->SetColor({0, 0, 0, 0});
    view->AddBehaviour<ui::RectMask>();
    auto* scroll = view->AddBehaviour<ui::ScrollRect>();
    // As wide as the viewport but with no height yet, since no rows are known here.
    Node* content = ui::MakeRect("Content", view, {size.x, 0}, {}, ui::kTop);
    scroll->SetContent(ui::RectTransform::Of(content));
    return view->AddBehaviour<ui::ListView>();
}

}  // namespace LobbyListView
