#pragma once
// The root behaviour of a scene. When it becomes active it hands its four handlers to the
// popup manager (UIManager::SetActionOpenSceneComplete), replacing the previous scene's:
//   OnLoadedComplete  the fade-in of a scene change has finished
//   AndroidBackKey    the back key with no popup open
//   OnFocus           the last open popup has closed
//   OnDefocus         a popup opened over the bare scene
// A subclass that extends OnEnable calls SceneBase::OnEnable() where its order needs it.
#include "platform/Behaviour.h"

class SceneBase : public platform::Behaviour {
public:
    void OnEnable() override;

    virtual void OnLoadedComplete() {}
    virtual void AndroidBackKey() {}
    virtual void OnFocus() {}
    virtual void OnDefocus() {}
};
