#include "shell/SceneBase.h"

#include "platform/Lifetime.h"
#include "shell/UIManager.h"

void SceneBase::OnEnable() {
    // The handlers outlive the scene in the manager until the next scene replaces them; a
    // handler of a scene that is gone does nothing.
    platform::Ref<SceneBase> self(this);
    UIManager::Instance().SetActionOpenSceneComplete(
        [self] {
            if (SceneBase* s = self.get()) s->OnLoadedComplete();
        },
        [self] {
            if (SceneBase* s = self.get()) s->AndroidBackKey();
        },
        [self] {
            if (SceneBase* s = self.get()) s->OnFocus();
        },
        [self] {
            if (SceneBase* s = self.get()) s->OnDefocus();
        });
}
