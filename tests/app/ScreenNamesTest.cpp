// Every button and toggle of every screen can be named in a driver script: its node is named after
// its field ("m_btn...", "m_toggle...", or an array field's element "m_arrayTapButton_0") and no
// other button or toggle of the same screen has that name. Checked on every registered template
// and on every scene as the app builds it. A widget inside a screen (a node carrying a class of
// the game: a list cell, the gem counter, a start item) is a screen of its own for what lies below
// it; its own node belongs to the screen around it.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "InProcessGame.h"
#include "platform/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "progression/ControllerIngame.h"
#include "round/SceneGame.h"
#include "shell/PopupBase.h"
#include "shell/SceneLobby.h"
#include "shell/SceneTerm.h"
#include "shell/SceneTitle.h"

namespace apptest {
namespace {

using platform::Node;

std::string PathOf(const Node* node, const Node* top) {
    std::string path = node->name();
    for (const Node* p = node->parent(); p && p != top->parent(); p = p->parent())
        path = p->name() + "/" + path;
    return path;
}

class ScreenNamesTest : public InProcessGame {
protected:
    // Checks the buttons and toggles under `screen`.
    void Audit(const Node* screen) {
        std::map<std::string, std::string> seen;  // name -> path of the first one
        Check(screen, screen, seen);
        AuditChildren(screen, screen, seen);
    }

    std::vector<std::string> problems;

private:
    // A node with a behaviour of the game's own (not of the engine's namespace) is a widget.
    static bool IsWidget(const Node* node) {
        for (const auto& behaviour : node->behaviours()) {
            const platform::Behaviour& b = *behaviour;
            if (!std::string_view(typeid(b).name()).starts_with("N8platform")) return true;
        }
        return false;
    }
    void Check(const Node* node, const Node* screen, std::map<std::string, std::string>& seen) {
        if (!node->GetBehaviour<platform::ui::Button>() && !node->GetBehaviour<platform::ui::Toggle>())
            return;
        const std::string path = PathOf(node, screen);
        if (!node->name().starts_with("m_"))
            problems.push_back(path + ": not named after its field");
        else if (auto [it, added] = seen.emplace(node->name(), path); !added)
            problems.push_back(path + ": the same name as " + it->second);
    }
    void AuditChildren(const Node* node, const Node* screen, std::map<std::string, std::string>& seen) {
        for (int i = 0; i < node->childCount(); ++i) {
            const Node* child = node->GetChild(i);
            Check(child, screen, seen);
            if (IsWidget(child))
                AuditChildren(child, child, m_widgetNames[child]);
            else
                AuditChildren(child, screen, seen);
        }
    }
    std::map<const Node*, std::map<std::string, std::string>> m_widgetNames;

protected:
    std::set<std::string> m_templates;
};

TEST_F(ScreenNamesTest, EveryButtonAndToggleIsNamedAfterItsFieldOncePerScreen) {
    for (const std::string& name : platform::Templates::Names()) m_templates.insert(name);
    ASSERT_GT(m_templates.size(), 30u) << "every screen's templates are registered";

    // Templates, each built under an inactive holder so nothing of it wakes.
    Node* holder = Node::Create("Holder");
    holder->SetActive(false);
    int popups = 0;
    for (const std::string& name : m_templates) {
        Node* made = platform::Templates::Instantiate(name, holder);
        if (!made) continue;
        popups += made->GetBehaviour<PopupBase>() != nullptr;
        Audit(made);
    }
    holder->Destroy();
    EXPECT_GE(popups, 30);

    // The scenes as the start-up builds them, on a loaded game.
    SceneIntro::LoadData();
    Controller::Ingame::SetLevel(1);
    ASSERT_TRUE(Controller::Ingame::InitData());
    const std::pair<const char*, void (*)()> scenes[] = {
        {"SceneIntro", [] { SceneIntro::Build(); }}, {"SceneTerm", &SceneTerm::BuildScene},
        {"SceneTitle", &SceneTitle::BuildScene},     {"SceneLobby", &SceneLobby::BuildScene},
        {"SceneGame", &SceneGame::BuildScene},
    };
    for (const auto& [name, build] : scenes) {
        SCOPED_TRACE(name);
        build();
        for (const auto& root : platform::World::Get().roots())
            if (!root->IsDestroyed() && !root->IsPersistent()) Audit(root.get());
        for (const auto& root : platform::World::Get().roots())
            if (!root->IsPersistent()) root->Destroy();
        Frame();
    }
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
}

}  // namespace
}  // namespace apptest
