#pragma once
// The ready popup before every level: the level's title (with the hard mark), a scrollable
// miniature of its map, the three start items, the extra balls for a rewarded advert, and play.
// Opening it prepares the round (Controller::Ingame::InitData for Data::Ingame().level, set by
// the opener); what the player picks goes to the round through Data::Ingame().
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Routine.h"
#include "platform/ui/ListView.h"
#include "shell/PopupBaseAnimation.h"
#include "tables/ItemTypes.h"

namespace platform {
class Node;
namespace ui {
class Button;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace platform
struct GameTileData;
struct StartItemData;
class UIReadyItem;

class UIPopupReady : public PopupBaseAnimation, public platform::ui::IListViewDataSource {
public:
    static constexpr std::string_view ClassName() { return "UIPopupReady"; }
    static platform::Node* BuildTemplate(platform::Node* parent);
    static constexpr int kJumpCell = 100;  // past the end of every list: the lowest rows first
    static constexpr int kHiddenRows = 3;  // the map's first rows are not shown

    platform::ui::Text* m_textTitle = nullptr;
    platform::ui::RectTransform* m_rectTitleNote = nullptr;
    platform::ui::Button* m_btnClose = nullptr;
    platform::ui::Button* m_btnPlay = nullptr;
    platform::ui::Button* m_btnAddBall = nullptr;
    platform::ui::RectTransform* m_rectAdsIcon = nullptr;
    platform::ui::Text* m_textAddball = nullptr;
    platform::Node* m_objNoAds = nullptr;
    platform::ui::Button* m_btnExplainItem = nullptr;
    std::array<UIReadyItem*, 3> m_arrayReadyItems{};  // LASER, ROCKET, SPLASH
    platform::ui::ListView* scroller = nullptr;
    std::vector<std::vector<std::shared_ptr<GameTileData>>> m_tileData;  // rows from the 4th map row up
    std::vector<START_ITEM_TYPE> m_listEnableItems;
    int m_lineCount = 0;
    platform::ui::Text* m_textHard = nullptr;  // "Hard" under the title on a hard level

    // Whether the round could be prepared (the level and its map exist); play is refused if not.
    bool isRoundReady() const { return m_isRoundReady; }

    // The list's data source.
    int GetNumberOfCells(platform::ui::ListView& list) override;
    float GetCellViewSize(platform::ui::ListView& list, int dataIndex) override;
    platform::ui::ListCellView* GetCellView(platform::ui::ListView& list, int dataIndex,
                                            int cellIndex) override;

    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void RemoveButtonEvent() override;
    void OnCompleteOpenAniamtion() override;

protected:
    void OnAndroidBackKey() override;

private:
    void RefreshTexts();
    void BuildMiniature();
    void SetNoAds();
    void OnClickItem(StartItemData& item);
    void OnClickPlay();
    void OnClickAddBall();
    void OnClickExplain();
    void OnClickClose();
    void CheckGuideStartItem();
    platform::Routine PlaceTitleNote();
    platform::Routine SetUpList();

    bool m_isRoundReady = false;
    platform::RoutineHandle m_coroutineNote;
    platform::RoutineHandle m_coroutineList;
};
