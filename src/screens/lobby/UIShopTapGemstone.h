#pragma once
// The shop's gem tab: one gem cell in advert mode. A tap takes the day's free gems, or watches
// an advert for 50 gems while the hour's adverts last; either way the reward popup brings them
// in. Without an advert ready it says so.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/MathTypes.h"

namespace platform {
class Node;
}

class UIShopGem;

class UIShopTapGemstone : public platform::Behaviour {
public:
    // The page (hidden) under parent.
    static UIShopTapGemstone* Build(platform::Node* parent, platform::Vec2 size);

    platform::Node* m_transRootGems = nullptr;
    std::vector<UIShopGem*> m_arrayGems;

    void OnEnable() override;

    void OnClickAdsGem();

private:
    static void ShowReward(const char* analyticsKey);
};
