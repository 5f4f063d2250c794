// The "UIManager" template: the manager's canvas with the popup root and its backdrop, the
// button particle and the fade on top of everything.
#include "platform/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "shell/UIButtonParticle.h"
#include "shell/UIFadeOutIn.h"
#include "shell/UIManager.h"
#include "shell/UIPopupBack.h"

using namespace platform;

Node* UIManager::BuildTemplate(Node* parent) {
    Node* root = Node::Create(kTemplateName, parent);
    root->AddBehaviour<ui::RectTransform>();
    auto* canvas = root->AddBehaviour<ui::Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    // The whole 720 x 1280 reference fits on any screen shape; popups stay whole.
    canvas->SetMatchMode(ui::ScreenMatchMode::Expand);
    auto* manager = root->AddBehaviour<UIManager>();

    manager->m_transRootPopup = ui::MakeStretch("PopupRoot", root);
    Node* back = ui::MakeStretch("PopupBack", manager->m_transRootPopup);
    manager->m_popupBack = back->AddBehaviour<UIPopupBack>();
    manager->m_popupBack->m_imgBack = back->AddBehaviour<ui::Image>();
    manager->m_popupBack->SetBack(0.9f, true);
    back->SetActive(false);

    Node* particle = ui::MakeRect("ButtonParticle", root, {10, 10});
    manager->m_btnParticle = UIButtonParticle::Build(particle);

    Node* fade = ui::MakeStretch("FadeOutIn", root);
    manager->fadeOutIn = fade->AddBehaviour<UIFadeOutIn>();
    Node* fadeImage = ui::MakeStretch("Fade", fade);
    manager->fadeOutIn->m_imgFade = fadeImage->AddBehaviour<ui::Image>();
    manager->fadeOutIn->m_imgFade->SetColor({0, 0, 0, 0});
    return root;
}
