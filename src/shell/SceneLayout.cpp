#include "shell/SceneLayout.h"

#include "platform/Camera.h"
#include "platform/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"
#include "save/SaveHolders.h"
#include "shell/CameraRate.h"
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
    // The same fitting as the popups' canvas: the whole 720 x 1280 reference on any screen, so a
    // scene and the popups over it share one scale (one gem counter, not two side by side).
    parts.canvas->GetBehaviour<ui::Canvas>()->SetMatchMode(ui::ScreenMatchMode::Expand);
    return parts;
}

ui::Image* MakeBackground(Node* parent, std::string_view spritePath, bool alignBottom) {
    // Two copies: one dimmed that covers the whole screen, and the picture itself behind the 9:16
    // column. They are the same on portrait screens; a landscape window shows the stage in the
    // pillarboxed column and the dimmed copy beside it.
    auto make = [&](std::string_view name, UIBackground::Fit fit, bool bottom) {
        Node* mask =
            ui::MakeRect(name, parent, {UIBackground::kReferenceHeight, UIBackground::kReferenceHeight}, {},
                         bottom ? ui::kBottom : ui::kCenter);
        mask->AddBehaviour<UIBackground>()->SetFit(fit);
        ui::Image* picture = ui::MakeStretch("Picture", mask)->AddBehaviour<ui::Image>();
        picture->SetSprite(spritePath);
        picture->SetPreserveAspect(true);
        picture->SetRaycastTarget(false);
        mask->SetAsFirstSibling();
        return picture;
    };
    ui::Image* picture = make("Background", UIBackground::Fit::Column, alignBottom);
    make("BackgroundCover", UIBackground::Fit::Cover, false)->SetColor({0.3f, 0.3f, 0.36f, 1});
    return picture;
}

SOUND_BGM_TYPE SelectedTrack() {
    const int32_t index = Save::UserData().userSave.selectMusic;
    const MusicData* music = Data::Music().GetMusicData(index);
    // When the music table has no entry for the saved index, the index itself is used as the track
    // value: a saved 3 without an entry asks for the track whose value is 3.
    return music ? music->bgm : static_cast<SOUND_BGM_TYPE>(index);
}

void PlaySelectedMusic() {
    SoundManager::Instance().PlayBGM(SelectedTrack());
}

}  // namespace SceneLayout
