/*
 * Sets the backdrop's black tint and touch handling together, doing nothing while no image is set.
 */
#include "shell/UIPopupBack.h"

#include "platform/ui/Image.h"

void UIPopupBack::SetBack(float alpha, bool isRaycastTarget) {
    if (!m_imgBack) return;
    m_imgBack->SetColor({0, 0, 0, alpha});
    m_imgBack->SetRaycastTarget(isRaycastTarget);
}
