#pragma once
// A recycling list view for long lists (1000 levels, pass rows): only the cells in view exist
// as objects; a cell that scrolls out is hidden and handed out again for the next cell that
// scrolls in.
//
// It sits on a node with a ScrollRect (viewport and content set) and asks its data source for
// the number of cells, each cell's size along the scroll axis (canvas units) and each visible
// cell's view. The data source gets a view with GetCellView(template), which reuses a hidden
// cell made from that template or instantiates the template under the content, and fills it:
//
//   int GetNumberOfCells(ListView&) override { return static_cast<int>(m_rows.size()); }
//   float GetCellViewSize(ListView&, int) override { return 130; }
//   ListCellView* GetCellView(ListView& list, int dataIndex, int) override {
//       auto* row = static_cast<UILevelScrollItem*>(list.GetCellView("UILevelScrollItem"));
//       row->SetData(m_rows[dataIndex]);
//       return row;
//   }
//
// Vertical lists run from the top (cell 0 at the top); horizontal ones from the left. The scroll
// position is the distance from the content's start to the viewport's start.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Lifetime.h"
#include "platform/ListenerList.h"

namespace platform::ui {

class ListView;
class ScrollRect;

// A cell's behaviour; templates used as cells carry one on their root.
class ListCellView : public Behaviour {
public:
    int dataIndex = -1;          // the data row it shows now
    int cellIndex = -1;          // its place among the cells (same as dataIndex here)
    std::string cellIdentifier;  // the template it was made from
    // Called by RefreshActiveCellViews.
    virtual void RefreshCellView() {}
};

class IListViewDataSource {
public:
    virtual ~IListViewDataSource() = default;
    virtual int GetNumberOfCells(ListView& list) = 0;
    virtual float GetCellViewSize(ListView& list, int dataIndex) = 0;
    virtual ListCellView* GetCellView(ListView& list, int dataIndex, int cellIndex) = 0;
};

class ListView : public Behaviour {
public:
    // The source must outlive the list or be replaced first; owner (the source's behaviour, if
    // it is one) lets the list notice a destroyed source.
    void SetDataSource(IListViewDataSource* source, const Lifetime* owner = nullptr);
    IListViewDataSource* dataSource() const;

    bool vertical() const { return m_vertical; }
    void SetVertical(bool vertical);
    void SetSpacing(float spacing) { m_spacing = spacing; }
    // Space before the first and after the last cell.
    void SetPadding(float start, float end) {
        m_paddingStart = start;
        m_paddingEnd = end;
    }

    // Asks the source again for everything and shows the cells at scrollPositionFactor (0 = the
    // start, 1 = the end) of the scrollable length.
    void ReloadData(float scrollPositionFactor = 0);
    // Scrolls at once so that the cell's point at cellOffset (0 = its start, 1 = its end) sits
    // at scrollerOffset of the viewport (0 = its start, 0.5 = its middle). Clamped to the list's
    // ends; an index past the end jumps to the last cell.
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0);

    // A hidden cell made from this template, or a new one under the content; active.
    ListCellView* GetCellView(std::string_view templateName);

    int NumberOfCells() const { return static_cast<int>(m_sizes.size()); }
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    // Length that can be scrolled: content length less the viewport's.
    float ScrollSize() const;
    float ViewportLength() const;
    float ContentLength() const;
    // The data index's start along the content.
    float OffsetOf(int dataIndex) const;

    const std::vector<ListCellView*>& activeCells() const { return m_active; }
    int recycledCount() const { return static_cast<int>(m_recycled.size()); }
    // Calls RefreshCellView on every visible cell.
    void RefreshActiveCellViews();

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    ScrollRect* scroll() const;
    void RefreshVisible();
    void Recycle(ListCellView* cell);
    void PlaceCell(ListCellView* cell, int dataIndex);
    void ResizeContent();

    IListViewDataSource* m_source = nullptr;
    std::weak_ptr<char> m_sourceToken;
    bool m_sourceHasOwner = false;
    bool m_vertical = true;
    float m_spacing = 0;
    float m_paddingStart = 0, m_paddingEnd = 0;
    std::vector<float> m_sizes;
    std::vector<float> m_offsets;         // start of each cell
    std::vector<ListCellView*> m_active;  // sorted by data index
    std::vector<ListCellView*> m_recycled;
    float m_lastPosition = -1;
    float m_lastViewport = -1;
    bool m_refreshing = false;
    Ref<ScrollRect> m_scroll;
};

}  // namespace platform::ui
