/*
 * Keeps cell objects only for the rows that cross the viewport. ReloadData reads the count and
 * sizes from the data source into m_sizes and m_offsets, resizes the content and sets the
 * position; RefreshVisible then finds the visible range from those arrays, recycles cells outside
 * it and asks the source for the missing ones. The source normally calls back into GetCellView,
 * which takes a cell from m_recycled or instantiates one. Changes to the count, sizes or spacing
 * therefore need a new ReloadData. Scroll events and LateUpdate both lead to RefreshVisible.
 */
#include "platform/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Templates.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace platform::ui {

void ListView::SetDataSource(IListViewDataSource* source, const Lifetime* owner) {
    m_source = source;
    // An empty weak pointer also reports itself expired, so this flag is what tells a source
    // without an owner from one whose owner is gone.
    m_sourceHasOwner = owner != nullptr;
    m_sourceToken = owner ? owner->LifeToken() : std::weak_ptr<char>{};
}

IListViewDataSource* ListView::dataSource() const {
    if (m_sourceHasOwner && m_sourceToken.expired()) return nullptr;
    return m_source;
}

ScrollRect* ListView::scroll() const {
    return m_scroll.get();
}

void ListView::SetVertical(bool vertical) {
    m_vertical = vertical;
    if (ScrollRect* s = scroll()) s->SetAxes(!vertical, vertical);
}

void ListView::Awake() {
    m_scroll = node()->GetBehaviour<ScrollRect>();
    if (ScrollRect* s = scroll()) {
        // SetVertical may have run before Awake, when m_scroll was still empty, so the axes are
        // applied again here.
        s->SetAxes(!m_vertical, m_vertical);
        s->onValueChanged.Subscribe(this, [this](Vec2) { RefreshVisible(); });
    } else {
        Log::Error("List view '" + node()->name() + "' has no scroll view on its node");
    }
}

void ListView::OnDestroy() {
    if (ScrollRect* s = scroll()) s->onValueChanged.Unsubscribe(this);
}

float ListView::ViewportLength() const {
    ScrollRect* s = scroll();
    RectTransform* v = s ? s->viewport() : nullptr;
    if (!v) return 0;
    return m_vertical ? v->rect().height() : v->rect().width();
}

float ListView::ContentLength() const {
    if (m_sizes.empty()) return m_paddingStart + m_paddingEnd;
    // The last offset already contains the start padding and all spacing. Three cells of 100 with
    // spacing 5 and padding 10 at both ends start at 10, 115 and 220, and the content is 220 + 100
    // + 10 = 330 long.
    return m_offsets.back() + m_sizes.back() + m_paddingEnd;
}

float ListView::ScrollSize() const {
    return std::max(0.f, ContentLength() - ViewportLength());
}

float ListView::OffsetOf(int dataIndex) const {
    if (m_offsets.empty()) return 0;
    return m_offsets[static_cast<size_t>(std::clamp(dataIndex, 0, NumberOfCells() - 1))];
}

float ListView::ScrollPosition() const {
    ScrollRect* s = scroll();
    RectTransform* c = s ? s->content() : nullptr;
    if (!c) return 0;
    // Scrolling forward moves vertical content up, towards positive y, but horizontal content
    // left, towards negative x, hence the sign.
    return m_vertical ? c->anchoredPosition().y : -c->anchoredPosition().x;
}

void ListView::SetScrollPosition(float position) {
    ScrollRect* s = scroll();
    RectTransform* c = s ? s->content() : nullptr;
    if (!c) return;
    s->StopMovement();
    Vec2 at = c->anchoredPosition();
    if (m_vertical)
        at.y = position;
    else
        at.x = -position;
    s->SetContentAnchoredPosition(at);
    RefreshVisible();
}

void ListView::ResizeContent() {
    ScrollRect* s = scroll();
    RectTransform* c = s ? s->content() : nullptr;
    if (!c) return;
    // The position along the scroll axis is carried over, so resizing alone does not scroll the
    // list.
    Vec2 at = c->anchoredPosition();
    float length = ContentLength();
    if (m_vertical)
        c->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, at.y}, {0, length});
    else
        c->Set({0, 0}, {0, 1}, {0, 0.5f}, {at.x, 0}, {length, 0});
}

void ListView::ReloadData(float scrollPositionFactor) {
    // Active cells go first, since their indices refer to the rows about to be replaced. Once
    // recycled they can serve the new rows.
    while (!m_active.empty()) {
        Recycle(m_active.back());
        m_active.pop_back();
    }
    m_sizes.clear();
    m_offsets.clear();
    IListViewDataSource* source = dataSource();
    int count = source ? std::max(0, source->GetNumberOfCells(*this)) : 0;
    float at = m_paddingStart;
    for (int i = 0; i < count; ++i) {
        // With sizes of at least zero and spacing that is not negative, the offsets never
        // decrease, which the binary searches in RefreshVisible depend on.
        float size = std::max(0.f, source->GetCellViewSize(*this, i));
        m_offsets.push_back(at);
        m_sizes.push_back(size);
        at += size + m_spacing;
    }
    ResizeContent();
    SetScrollPosition(Clamp01(scrollPositionFactor) * ScrollSize());
    RefreshVisible();
}

void ListView::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset) {
    if (m_sizes.empty()) return;
    size_t i = static_cast<size_t>(std::clamp(dataIndex, 0, NumberOfCells() - 1));
    // To centre a cell that starts at 220 and is 100 long in a viewport of 200: 220 + 50 - 100 =
    // 170. If the content is 330 long, the clamp lowers that to 130.
    float position = m_offsets[i] + cellOffset * m_sizes[i] - scrollerOffset * ViewportLength();
    SetScrollPosition(std::clamp(position, 0.f, ScrollSize()));
}

ListCellView* ListView::GetCellView(std::string_view templateName) {
    // Hidden cells are matched by template name, so one list can mix several kinds of cell. The
    // cell keeps whatever it last showed until the source fills it again.
    for (auto it = m_recycled.begin(); it != m_recycled.end(); ++it) {
        if ((*it)->cellIdentifier != templateName) continue;
        ListCellView* cell = *it;
        m_recycled.erase(it);
        cell->node()->SetActive(true);
        return cell;
    }
    ScrollRect* s = scroll();
    RectTransform* content = s ? s->content() : nullptr;
    if (!content) return nullptr;
    Node* made = Templates::Instantiate(templateName, content->node());
    if (!made) return nullptr;  // the template store logged the missing name
    if (made->parent() != content->node()) made->SetParent(content->node(), false);
    auto* cell = made->GetBehaviour<ListCellView>();
    if (!cell) {
        Log::Error("List cell template " + std::string(templateName) + " has no cell view on its root");
        made->Destroy();
        return nullptr;
    }
    cell->cellIdentifier = std::string(templateName);
    made->SetActive(true);
    return cell;
}

void ListView::Recycle(ListCellView* cell) {
    cell->node()->SetActive(false);
    cell->dataIndex = cell->cellIndex = -1;
    m_recycled.push_back(cell);
}

void ListView::PlaceCell(ListCellView* cell, int dataIndex) {
    Node* n = cell->node();
    RectTransform* rt = RectTransform::Of(n);
    if (!rt) rt = n->AddBehaviour<RectTransform>();
    float offset = m_offsets[static_cast<size_t>(dataIndex)], size = m_sizes[static_cast<size_t>(dataIndex)];
    if (m_vertical)
        rt->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -offset}, {0, size});
    else
        rt->Set({0, 0}, {0, 1}, {0, 0.5f}, {offset, 0}, {size, 0});
}

void ListView::RefreshVisible() {
    // A data source that scrolls the list while filling a cell would re-enter here and change
    // m_active halfway through. The nested call is dropped, and LateUpdate notices the move
    // because m_lastPosition holds the value from the start of this pass.
    if (m_refreshing) return;
    m_refreshing = true;
    const float position = ScrollPosition(), view = ViewportLength();
    m_lastPosition = position;
    m_lastViewport = view;
    // This empty range stays when there are no cells or the viewport has no length, and then every
    // active cell is recycled.
    int first = 0, last = -1;
    if (!m_sizes.empty() && view > 0) {
        // First cell ending after the view's start; last cell starting before its end.
        auto endsAfter = [&](int i) {
            return m_offsets[static_cast<size_t>(i)] + m_sizes[static_cast<size_t>(i)] > position;
        };
        int n = NumberOfCells();
        // With cells of 100 at 10, 115 and 220, position 112 and a view of 100, cell 0 ends at 110
        // and is skipped, so first is 1. The first offset not below 212 is that of cell 2, so last
        // is 1 as well.
        int lo = 0, hi = n;
        while (lo < hi) {
            int mid = (lo + hi) / 2;
            if (endsAfter(mid))
                hi = mid;
            else
                lo = mid + 1;
        }
        first = lo;
        auto it = std::lower_bound(m_offsets.begin(), m_offsets.end(), position + view);
        last = static_cast<int>(it - m_offsets.begin()) - 1;
    }
    // Hide what left the view.
    std::vector<ListCellView*> keep;
    // Recycling comes before the requests below, so a cell that has just left the view can be
    // reused in the same pass.
    for (ListCellView* cell : m_active) {
        if (cell->dataIndex >= first && cell->dataIndex <= last)
            keep.push_back(cell);
        else
            Recycle(cell);
    }
    m_active = std::move(keep);
    IListViewDataSource* source = dataSource();
    for (int i = first; source && i <= last; ++i) {
        bool shown =
            std::any_of(m_active.begin(), m_active.end(), [i](ListCellView* c) { return c->dataIndex == i; });
        if (shown) continue;
        ListCellView* cell = source->GetCellView(*this, i, i);
        // A row without a view stays blank and is asked for again on the next refresh.
        if (!cell) continue;
        cell->dataIndex = cell->cellIndex = i;
        if (!cell->node()->activeSelf()) cell->node()->SetActive(true);
        PlaceCell(cell, i);
        m_active.push_back(cell);
    }
    // Scrolling back appends cells with lower indices at the end, so the order has to be restored.
    std::sort(m_active.begin(), m_active.end(),
              [](const ListCellView* a, const ListCellView* b) { return a->dataIndex < b->dataIndex; });
    m_refreshing = false;
}

void ListView::RefreshActiveCellViews() {
    // The loop runs over a copy, because a cell's callback may scroll or reload the list and so
    // change m_active.
    for (ListCellView* cell : std::vector<ListCellView*>(m_active)) cell->RefreshCellView();
}

void ListView::LateUpdate() {
    if (m_sizes.empty()) return;
    // Catches changes that raise no scroll event, such as a resized viewport.
    if (std::fabs(ScrollPosition() - m_lastPosition) > 1e-3f ||
        std::fabs(ViewportLength() - m_lastViewport) > 1e-3f)
        RefreshVisible();
}

}  // namespace platform::ui
