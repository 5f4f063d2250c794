/*
 * Runs the gem tab: it makes the gem cell when first enabled, refreshes it on later openings and
 * decides what a tap grants. The cell only shows the state and calls back; OnClickAdsGem reads the
 * same user data again and takes the free or the advert path. Both paths update the shop first,
 * then add the gems, then open the reward popup.
 */
#include "screens/lobby/UIShopTapGemstone.h"

#include "platform/Node.h"
#include "platform/Templates.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerShop.h"
#include "progression/ControllerUser.h"
#include "screens/lobby/LobbyAds.h"
#include "screens/lobby/UIPopupRewardEffect.h"
#include "screens/lobby/UIShopGem.h"
#include "services/AnalyticsManager.h"
#include "shell/UIManager.h"
#include "tables/Data.h"

using namespace platform;

UIShopTapGemstone* UIShopTapGemstone::Build(Node* parent, Vec2 size) {
    Node* page = ui::MakeRect("UIShopTapGemstone", parent, size);
    auto* tab = page->AddBehaviour<UIShopTapGemstone>();
    tab->m_transRootGems = ui::MakeRect("m_transRootGems", page, size);
    page->SetActive(false);
    return tab;
}

void UIShopTapGemstone::OnEnable() {
    // The cell is made once and kept. If making it fails the list stays empty, and the next
    // opening tries again.
    if (m_arrayGems.empty()) {
        if (!Templates::Has(UIShopGem::kTemplateName))
            Templates::Register(UIShopGem::kTemplateName, &UIShopGem::BuildTemplate);
        if (Node* made = Templates::Instantiate(UIShopGem::kTemplateName, m_transRootGems))
            if (auto* cell = made->GetBehaviour<UIShopGem>()) m_arrayGems.push_back(cell);
    }
    for (UIShopGem* cell : m_arrayGems) {
        cell->SetAdsMode([this] { OnClickAdsGem(); });
        cell->SetAdsGem();
    }
}

// Free gems come before adverts, matching the order in which the cell picks its strip.
void UIShopTapGemstone::OnClickAdsGem() {
    const auto* local = Data::User().userData.saveLocalData;
    if (local && local->isEnableFreeGem) {
        // The flag is cleared before the gems are added, so a further tap goes on to the advert
        // path.
        Controller::Shop::SetFreeGem(false);
        Controller::User::AddPrevGem(UIShopGem::kAdsGemCount);
        ShowReward("FreeInShop");
        AnalyticsManager::Instance().ClickFreeGemInShop();
        return;
    }
    // While the cell counts down there is nothing to grant, so the tap ends here.
    if (Data::User().shopAdsRewardCount <= 0) return;
    // The reward is given in the callback and not at the tap. It captures nothing, and ShowReward
    // is static, so it does not depend on this tab still being there.
    LobbyAds::ShowReward({}, [] {
        Controller::Shop::ShowAdsReward();
        Controller::User::AddPrevGem(UIShopGem::kAdsGemCount);
        ShowReward("AdsInShop");
    });
}

// The popup gets the same amount as AddPrevGem did; the two must stay equal for the popup to show
// what was added.
void UIShopTapGemstone::ShowReward(const char* analyticsKey) {
    if (auto* popup = UIManager::Instance().OpenPopup<UIPopupRewardEffect>())
        popup->SetData(REWARD_TYPE::GEM, UIShopGem::kAdsGemCount, analyticsKey, false, 0, 0, {});
}
