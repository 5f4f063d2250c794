/*
 * Builds both consent panels under one safe area and decides on enabling which of them is visible.
 */
#include "shell/SceneTerm.h"

#include "platform/Node.h"
#include "platform/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerUser.h"
#include "shell/DGSafeAreaUI.h"
#include "shell/SceneLayout.h"
#include "shell/UITermEU.h"
#include "shell/UITermsKR.h"

using namespace platform;

void SceneTerm::BuildScene() {
    World::ConstructionScope scope;
    SceneLayout::Parts parts = SceneLayout::MakeScene(SceneName());
    // Tints the title backdrop to roughly a third of its brightness behind the panels.
    SceneLayout::MakeBackground(parts.canvas, "ui/bg_title")->SetColor({0.35f, 0.35f, 0.45f, 1});
    Node* safe = ui::MakeStretch("SafeArea", parts.canvas);
    safe->AddBehaviour<DGSafeAreaUI>();

    // OnEnable uses both panel pointers without a null check, so they must be assigned before it
    // runs.
    auto* term = parts.root->AddBehaviour<SceneTerm>();
    term->m_objKorean = ui::MakeStretch("m_objKorean", safe);
    UITermsKR::Build(term->m_objKorean);
    term->m_objEurope = ui::MakeStretch("m_objEurope", safe);
    UITermEU::Build(term->m_objEurope);
}

void SceneTerm::OnEnable() {
    SceneBase::OnEnable();
    m_objKorean->SetActive(false);
    m_objEurope->SetActive(false);
    // Both panels were just hidden, so when no Korean consent is due the scene shows neither.
    if (Controller::User::IsCheckKRTerm()) m_objKorean->SetActive(true);
}
