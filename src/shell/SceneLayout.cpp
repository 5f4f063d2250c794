#include "shell/SceneLayout.h"

#include "platform/Camera.h"
#include "platform/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"
#include "shell/CameraRate.h"
#include "save/SaveHolders.h"
#include "shell/SoundManager.h"
#include "shell/UIBackground.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

namespace SceneLayout {
using namespace platform;

Parts MakeScene(std::string_view sceneName) {
    Parts parts;
    parts.root = Node::Create(sceneName);
    Node* cameraNode = Node::Create("MainCamera", parts.root);
    cameraNode->SetTag("MainCamera");
    cameraNode->SetLocalPosition({0, 0, -10});
    cameraNode->AddBehaviour<Camera>()->SetBackgroundColor(UIStyle::kNight);
    cameraNode->AddBehaviour<CameraRate>();
    parts.canvas = ui::MakeCanvas("Canvas", 0);
    parts.canvas->SetParent(parts.root, false);
    return parts;
}

ui::Image* MakeBackground(Node* parent, std::string_view spritePath) {
    Node* mask =
        ui::MakeRect("Background", parent, {UIBackground::kReferenceHeight, UIBackground::kReferenceHeight});
    mask->AddBehaviour<UIBackground>();
    ui::Image* picture = ui::MakeStretch("Picture", mask)->AddBehaviour<ui::Image>();
    picture->SetSprite(spritePath);
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);
    mask->SetAsFirstSibling();
    return picture;
}

SOUND_BGM_TYPE SelectedTrack() {
    const int32_t index = Save::UserData().userSave.selectMusic;
    const MusicData* music = Data::Music().GetMusicData(index);
    return music ? music->bgm : static_cast<SOUND_BGM_TYPE>(index);
}

void PlaySelectedMusic() {
    SoundManager::Instance().PlayBGM(SelectedTrack());
}

}  // namespace SceneLayout
