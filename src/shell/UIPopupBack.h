#pragma once
// The dimming backdrop under the topmost popup that asks for it: a full-screen black image of
// the popup's backdrop alpha that swallows touches when that popup says so. The manager places
// it among the popup root's children (UIManager::PlaceBackdrop).
#include "shell/PopupBase.h"

namespace platform::ui {
class Image;
}

class UIPopupBack : public PopupBase {
public:
    platform::ui::Image* m_imgBack = nullptr;

    void SetBack(float alpha, bool isRaycastTarget);
};
