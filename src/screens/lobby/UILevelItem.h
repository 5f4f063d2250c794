#pragma once
// One level on the level list: its pad (cleared levels magenta, the open one lit cyan, locked
// ones dark with a padlock), its number (every fifth level shows the event mark instead), its
// stars, and the hard mark. A tap hands the level to the list.
#include <functional>
#include <memory>

#include "platform/Behaviour.h"

namespace platform {
class Node;
class Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

struct LevelData;

class UILevelItem : public platform::Behaviour {
public:
    static constexpr float kPadSize = 112;

    // Builds an item (node "name", a pad of kPadSize) centred at x in parent.
    static UILevelItem* Build(platform::Node* parent, std::string_view name, float x);

    platform::ui::Button* m_btnLevel = nullptr;
    platform::ui::Image* m_imgPad = nullptr;
    platform::Node* m_objStarPad = nullptr;
    platform::Node* m_objComplete = nullptr;
    platform::Node* m_objOpen = nullptr;
    platform::ui::Image* m_arrayStars[3] = {};
    platform::ui::Text* m_textLevel = nullptr;
    platform::ui::Image* m_imgEventMapIcon = nullptr;
    platform::Node* m_objHard = nullptr;
    platform::ui::Text* m_textHard = nullptr;
    std::shared_ptr<const platform::Sprite> m_spritePadLock;
    std::shared_ptr<const platform::Sprite> m_spritePadOpen;
    std::shared_ptr<const platform::Sprite> m_spritePadComplete;
    std::shared_ptr<const platform::Sprite> m_spriteStarOn;
    std::shared_ptr<const platform::Sprite> m_spriteStarOff;
    std::function<void(LevelData*)> m_actionClickLevel;
    LevelData* m_levelData = nullptr;

    void SetData(LevelData* levelData, std::function<void(LevelData*)> actionClickLevel);
    // The hard mark's word in the current language.
    void SetText();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnClickLevel();
};
