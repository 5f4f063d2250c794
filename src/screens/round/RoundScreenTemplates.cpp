/*
 * Fills the template registry with the builders of the round's popups and HUD widgets, then gives
 * the game scene its HUD builder and its popup facade. Registration must come before anything
 * instantiates these templates by name, which is why UIIngame::Build calls Register first.
 * Repeated calls are expected.
 */
#include "screens/round/RoundScreenTemplates.h"

#include "platform/Templates.h"
#include "round/SceneGame.h"
#include "screens/round/RoundScreenPopups.h"
#include "screens/round/UICoinPig.h"
#include "screens/round/UIIngame.h"
#include "screens/round/UIIngameBottom.h"
#include "screens/round/UIIngameItem.h"
#include "screens/round/UIIngameTop.h"
#include "screens/round/UIPopupClassicResult.h"
#include "screens/round/UIPopupContinue.h"
#include "screens/round/UIPopupPause.h"
#include "screens/round/UIPopupReady.h"
#include "screens/round/UIPopupResult.h"
#include "screens/round/UIPopupReview.h"
#include "screens/round/UIPopupRoundEffects.h"
#include "screens/round/UIPopupStartItems.h"
#include "screens/round/UIPopupTutorials.h"
#include "screens/round/UIReadyItem.h"
#include "screens/round/UIReadyScrollBlocks.h"
#include "shell/SceneRegistry.h"
#include "shell/UIPopupExclamation.h"

namespace RoundScreenTemplates {
namespace {

// The first builder registered under a name wins: a later call with the same name drops its
// builder and changes nothing.
void Add(std::string_view name, platform::Templates::Builder build) {
    if (!platform::Templates::Has(name)) platform::Templates::Register(name, std::move(build));
}

template <class T>
void AddPopup() {
    EnsurePopupTemplate<T>();
}

}  // namespace

// Only the builders are stored here; the widgets themselves are made later, when a template is
// instantiated.
void Register() {
    AddPopup<UIPopupReady>();
    AddPopup<UIPopupShopStartItem>();
    AddPopup<UIPopupGuideStartItem>();
    AddPopup<UIPopupExplainItem>();
    AddPopup<UIPopupContinue>();
    AddPopup<UIPopupPause>();
    AddPopup<UIPopupResult>();
    AddPopup<UIPopupClassicResult>();
    AddPopup<UIPopupReview>();
    AddPopup<UIPopupStartEffect>();
    AddPopup<UIPopupReduceHpEffect>();
    AddPopup<UIPopupTutorialItem>();
    AddPopup<UIPopupTutorialSplash>();
    AddPopup<UIPopupTutorialFocusItem>();
    AddPopup<UIPopupExclamation>();
    Add(UIIngameItem::kTemplateName, &UIIngameItem::BuildTemplate);
    // These two names are plain strings that must match the ones UIIngame::Build instantiates;
    // with a mismatch the HUD would come up without that bar.
    Add("UIIngameTop", &UIIngameTop::BuildTemplate);
    Add("UIIngameBottom", &UIIngameBottom::BuildTemplate);
    Add(UICoinPig::kTemplateName, &UICoinPig::BuildTemplate);
    Add(UIReadyItem::kTemplateName, &UIReadyItem::BuildTemplate);
    Add(UIReadyScrollBlocks::kTemplateName, &UIReadyScrollBlocks::BuildTemplate);

    // The game scene, for the scenes below the round that change to it by name (the title's first
    // launch); it shows the HUD over its field and opens the round's screens through these.
    EnsureSceneRegistered<SceneGame>();
    // The scene calls this with its field's parts, and the pointer Build returns is not needed,
    // since the HUD hangs under root.
    SceneGame::SetHud([](GameField::Parts& field, platform::Node* root) { UIIngame::Build(field, root); });
    // The facade is a function-local static, so the pointer stays valid after this function
    // returns.
    SceneGame::SetRoundScreens(&RoundScreenPopups::Instance());
}

}  // namespace RoundScreenTemplates
