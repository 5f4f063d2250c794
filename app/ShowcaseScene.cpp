/*
 * Builds a fixed display scene out of the game's own field code, without starting a round. A page
 * is first described as plain data: BrickPage or BuffPage fills a table map, the captions and a
 * list of cells to switch over. Build converts that map into the shared in-game data, creates the
 * camera, frame, effects and field, and adds a ShowcaseDriver whose routine plays the opening. The
 * order matters: the map is converted before the field is initialised, and the tiles are switched
 * before the opening begins.
 */
#include "ShowcaseScene.h"

#include <string>
#include <vector>

#include "effects/GameEffectManager.h"
#include "field/GameBrickManager.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/PhysicsWorld.h"
#include "platform/Screen.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextRenderer.h"
#include "platform/World.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerInit.h"
#include "round/GameField.h"
#include "round/RoundTemplates.h"
#include "shell/CameraRate.h"
#include "tables/BlockData.h"
#include "tables/Data.h"
#include "tables/DataLoad.h"
#include "tables/IngameData.h"
#include "tables/Table.h"

namespace app::ShowcaseScene {
namespace {

using platform::Color;
using platform::Node;
using platform::Vec2;
using platform::Vec3;
using enum BRICK_EVENT_TYPE;

// The pages below place pieces in columns 0 to 10, so a smaller count would leave some of them
// outside the field.
constexpr int kColumns = 11;
constexpr float kCell = 0.65f;
// The field is centred on x = 0, so its left edge lies at -kHalfWidth.
constexpr float kHalfWidth = GameField::kFieldWidth * 0.5f;
constexpr float kFloorY = GameField::kFloorY;
constexpr int kSortBackdrop = -20;
constexpr int kSortFrame = 2;
constexpr int kSortCaption = 30;  // over the bricks, as in play the field's labels are
constexpr Color kCaptionColor = Color::Hex(0xB9A8FF);

// x and y name the cell, and w and h give the size in cells. Fields of the record that are not set
// here keep their defaults.
TableGameBrick Brick(int x, int y, int hp, BRICK_SHAPE t = BRICK_SHAPE::square,
                     BRICK_COLOR_TYPE c = BRICK_COLOR_TYPE::blue, BRICK_EVENT_TYPE e = NONE,
                     BRICK_ROTATION_TYPE r = BRICK_ROTATION_TYPE::ROTATION_0, int w = 1, int h = 1) {
    TableGameBrick b;
    b.x = x;
    b.y = y;
    b.hp = hp;
    b.w = w;
    b.h = h;
    b.t = t;
    b.c = c;
    b.r = r;
    b.e = e;
    return b;
}

TableGameBuff Buff(int x, int y, BUFF_TYPE type) {
    TableGameBuff b;
    b.x = x;
    b.y = y;
    b.buff = type;
    return b;
}

// The remainder keeps a non-negative index below MAX, so counting past the last colour starts
// again at the first.
BRICK_COLOR_TYPE ColorAt(int i) {
    return static_cast<BRICK_COLOR_TYPE>(i % static_cast<int>(BRICK_COLOR_TYPE::MAX));
}

// A caption in an empty row of the field, at the left edge of column 0 (field coordinates).
struct Caption {
    int row;
    const char* text;
};

// What a page shows, before any of it exists in the scene. Build fills in the size of the map, so
// the page functions leave that out.
struct Page {
    TableMap map;
    std::vector<Caption> captions;
    // Cells whose brick shows its other state: a closed open/close brick, a see-through glass.
    std::vector<Vec2> otherState;
    bool guardBricks = false;
};

// Bricks: the colours, the shapes and kinds, the event marks. Rows count from the bottom.
Page BrickPage() {
    Page p;
    auto& br = p.map.br;
    // Captions stand on even rows and their pieces begin on the odd row below, so row 12 labels
    // row 11.
    p.captions.push_back({12, "colours"});
    for (int i = 0; i < 9; ++i) br.push_back(Brick(1 + i, 11, 9, BRICK_SHAPE::square, ColorAt(i)));

    p.captions.push_back({10, "shapes: triangle, regular triangle, diamond (turned), circle"});
    // Each pass adds one rotation of both shapes: r = 2 puts a triangle in column 2 and a regular
    // triangle in column 6. Columns 8 to 10 are left for the diamonds and the circle.
    for (int r = 0; r < 4; ++r) {
        const auto rotation = static_cast<BRICK_ROTATION_TYPE>(r);
        br.push_back(Brick(r, 9, 12, BRICK_SHAPE::triangle, ColorAt(r), NONE, rotation));
        br.push_back(Brick(4 + r, 9, 12, BRICK_SHAPE::regular_triangle, ColorAt(4 + r), NONE, rotation));
    }
    br.push_back(Brick(8, 9, 12, BRICK_SHAPE::diamond, ColorAt(8)));
    br.push_back(Brick(9, 9, 12, BRICK_SHAPE::diamond, ColorAt(1), NONE, BRICK_ROTATION_TYPE::ROTATION_90));
    br.push_back(Brick(10, 9, 12, BRICK_SHAPE::circle, ColorAt(3)));

    p.captions.push_back({8, "open, closed, glass solid, see-through, steel; bomb, big"});
    br.push_back(Brick(0, 7, 15, BRICK_SHAPE::open_and_close, BRICK_COLOR_TYPE::orange));
    br.push_back(Brick(1, 7, 15, BRICK_SHAPE::open_and_close, BRICK_COLOR_TYPE::orange));
    // Names the cell of the brick just added, which Build closes later; its twin in column 0 keeps
    // the state it was converted with. If the brick moves, this entry has to move with it.
    p.otherState.push_back({1, 7});
    br.push_back(Brick(3, 7, 15, BRICK_SHAPE::transparency));
    br.push_back(Brick(4, 7, 15, BRICK_SHAPE::transparency));
    p.otherState.push_back({4, 7});
    br.push_back(Brick(6, 7, 1, BRICK_SHAPE::unbreakable));
    // These bricks span several cells: widths 2, 3 and 2 from columns 0, 3 and 7 leave columns 2
    // and 6 free as gaps. They are two rows high, so row 6 gets no other piece or caption.
    br.push_back(Brick(0, 5, 30, BRICK_SHAPE::bomb, BRICK_COLOR_TYPE::blue, NONE,
                       BRICK_ROTATION_TYPE::ROTATION_0, 2, 2));
    br.push_back(Brick(3, 5, 40, BRICK_SHAPE::square, BRICK_COLOR_TYPE::pink, NONE,
                       BRICK_ROTATION_TYPE::ROTATION_0, 3, 2));
    br.push_back(Brick(7, 5, 20, BRICK_SHAPE::square, BRICK_COLOR_TYPE::mint, NONE,
                       BRICK_ROTATION_TYPE::ROTATION_0, 2, 2));

    p.captions.push_back({4, "event marks"});
    // The loop bound of 9 is the length of this list, and 8 that of the second; a mark added to
    // either needs its bound raised too.
    const BRICK_EVENT_TYPE firstRow[] = {
        bomb, bomb_left_right, bomb_up_down, bomb_4direction, bomb_x, missile, laser, lightning, gems};
    for (int i = 0; i < 9; ++i)
        br.push_back(Brick(1 + i, 3, 9, BRICK_SHAPE::square, ColorAt(i), firstRow[i]));
    // The gift brick carries no mark: it is the plain square at the end of the row.
    const BRICK_EVENT_TYPE secondRow[] = {fix, locks, key, saw_up, saw_right, saw_down, saw_left, gift};
    for (int i = 0; i < 8; ++i)
        br.push_back(Brick(1 + i, 1, 9, BRICK_SHAPE::square, ColorAt(i), secondRow[i]));
    return p;
}

// Buff tiles, one on every other cell so each stands clear of its neighbours; the guard bricks
// stand on row 0.
Page BuffPage() {
    Page p;
    auto& bu = p.map.bu;
    // Entry i goes to column 2 * i, so a row of six ends at column 10, the last one. A seventh
    // type would land on column 12, outside the field.
    auto row = [&](int y, std::vector<BUFF_TYPE> types) {
        for (size_t i = 0; i < types.size(); ++i) bu.push_back(Buff(static_cast<int>(2 * i), y, types[i]));
    };
    using enum BUFF_TYPE;
    p.captions.push_back({12, "add balls 1 to 5"});
    row(11, {ADD_BALL_1, ADD_BALL_2, ADD_BALL_3, ADD_BALL_4, ADD_BALL_5});
    p.captions.push_back({10, "lasers: up-down, left-right, cross, x, circle"});
    row(9, {LASER_UPDOWN, LASER_LEFTRIGHT, LASER_CROSS, LASER_X, LASER_CIRCLE});
    p.captions.push_back({8, "random 90, random 360, bar, splash energy, splash ball"});
    row(7, {RANDOM_90, RANDOM_360, MOVING_BAR, SPLASH_ENERGY, SPLASH_BALL});
    p.captions.push_back({6, "gates 1, 2, 3: entry and exit"});
    row(5, {GATE_01_ENTER, GATE_01_EXIT, GATE_02_ENTER, GATE_02_EXIT, GATE_03_ENTER, GATE_03_EXIT});
    p.captions.push_back({4, "moves: left-up, right-up, right-down, left-down"});
    row(3, {MOVE_LEFT_UP, MOVE_RIGHT_UP, MOVE_RIGHT_DOWN, MOVE_LEFT_DOWN});
    p.captions.push_back({1, "guard bricks"});
    // Guard bricks are not part of the map; the driver asks the field for them once the opening is
    // over.
    p.guardBricks = true;
    return p;
}

// Runs the field's opening drop, then the entry flight that makes a bomb brick visible, then
// shows the guard bricks of the page.
class ShowcaseDriver : public platform::Behaviour {
public:
    // Build sets both fields after the behaviour is added, and Play uses m_field without a check,
    // so they must be in place before Start runs.
    GameBrickManager* m_field = nullptr;
    bool m_guardBricks = false;

    void Start() override { StartRoutine(Play()); }

private:
    platform::Routine Play() {
        platform::Routine opening = m_field->SetFirstBrick();
        // Each routine is awaited to its end before the next begins, so the bomb flight does not
        // overlap the drop and the guard bricks come last.
        co_await opening;
        platform::Routine bomb = m_field->ShowBombBrickEffect({});
        co_await bomb;
        if (m_guardBricks) m_field->SetGuardBrick(false, true, true);
    }
};

// The sorting order is given apart from the depth in at.z: -20 for the backdrop, 2 for the frame.
void AddSprite(Node* parent, const char* name, const char* path, Vec3 at, Vec2 size, int order) {
    Node* n = Node::Create(name, parent);
    n->SetPosition(at);
    auto* sprite = n->AddBehaviour<platform::SpriteRenderer>();
    sprite->SetSprite(path);
    sprite->SetSize(size);
    sprite->SetSortingOrder(order);
}

void AddText(Node* parent, const std::string& text, Vec3 at, float size, platform::TextAnchor anchor) {
    Node* n = Node::Create("Caption", parent);
    n->SetPosition(at);
    auto* t = n->AddBehaviour<platform::TextRenderer>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(kCaptionColor);
    t->SetAnchor(anchor);
    t->SetSortingOrder(kSortCaption);
}

// The round's data the field reads: the brick outlines and label positions of the tables.
void LoadTables() {
    Table::LoadData();
    Data::Brick().brickShape = DataLoadBrickShape().GetValue();
    Data::Brick().brickHpPosi = DataLoadBrickHpPosi().GetValue();
}

}  // namespace

bool Build(int page) {
    // Refused before anything is loaded or created, so the caller can go on to build another
    // scene.
    if (page < 1 || page > kPageCount) return false;
    platform::Screen::SetTargetFrameRate(60);
    LoadTables();
    RoundTemplates::PrepareGameScene();

    Page content = page == 1 ? BrickPage() : BuffPage();
    content.map.l = 0;
    content.map.w = kColumns;
    // The height follows from the column count. The same call sets data.mapY below, so the map and
    // the in-game data agree on the size.
    content.map.h = Table::Map::GetMapY(kColumns);
    Data::ResetIngame();
    Controller::Reset();  // no listener of an earlier page
    auto& data = Data::Ingame();
    // A failed conversion returns before the scene root is created, though the in-game data has
    // already been reset by then.
    if (!Controller::Ingame::SetBlockData(content.map, data)) {
        platform::Log::Error("Showcase page " + std::to_string(page) + ": its map does not convert");
        return false;
    }
    data.mapX = kColumns;
    data.mapY = Table::Map::GetMapY(kColumns);
    data.m_state = GAME_STATE::READY;

    // Lives until Build returns, so every node created below falls inside this one scope.
    platform::World::ConstructionScope scope;
    platform::PhysicsWorld::Get().Install();
    Node* root = Node::Create("SceneShowcase");

    Node* cam = Node::Create("Main Camera", root);
    cam->SetTag("MainCamera");
    cam->SetPosition({0, 0, -10});
    cam->AddBehaviour<platform::Camera>()->SetBackgroundColor(Color::Hex(0x0B0716));
    cam->AddBehaviour<CameraRate>();

    const float height = GameField::FieldHeight(kColumns);
    AddSprite(root, "Backdrop", "field/bg_field", {0, kFloorY + height * 0.5f, 100}, {7.2f, 9.12f},
              kSortBackdrop);
    // With the sprite centred on its node, 0.08 is half of its 0.16 thickness, so its upper edge
    // meets the top of the field.
    AddSprite(root, "WallTop", "field/wall_top", {0, kFloorY + height - 0.08f, 0},
              {GameField::kFieldWidth, 0.16f}, kSortFrame);
    AddSprite(root, "Floor", "field/floor_line", {0, kFloorY - 0.03f, 0}, {GameField::kFieldWidth, 0.12f},
              kSortFrame);

    // The same frame as the game scene: field roots at the bottom-left corner, cells shifted by
    // half a cell so column 0 starts there.
    GameEffectManager* effects = GameEffectManager::Create(root);
    // Effects and field get the same origin and the same sideways shift of 0.325, so both count
    // cells from the same place. Only the depth differs: the effects lie at -3, closer to the
    // camera at -10.
    effects->node()->SetPosition({-kHalfWidth, kFloorY, 0});
    effects->root()->SetLocalPosition({kCell * 0.5f, 0, -3});
    GameBrickManager* field = GameBrickManager::Create(root, effects);
    field->node()->SetPosition({-kHalfWidth, kFloorY, 0});
    field->transRootBlock()->SetLocalPosition({kCell * 0.5f, 0, 0});
    effects->Init();
    // Both callbacks are empty because there is no round here to react to bricks and buffs.
    field->Init([](const std::shared_ptr<BaseBrickData>&, bool) {},
                [](const std::shared_ptr<GameBuffData>&) {});

    // Changes the converted tile data, indexed by column and then row. An empty tile is skipped,
    // and a tile of the other kind gives a null pointer, so each cell is touched by the one line
    // that fits it. The cells are not checked against the array, so a page must list cells inside
    // its map.
    for (Vec2 cell : content.otherState) {
        const auto& tile = data.m_arrayTiles[static_cast<size_t>(cell.x)][static_cast<size_t>(cell.y)];
        if (auto* shutter = tile ? tile->As<GameOpenCloseBrickData>() : nullptr) shutter->isOpen = false;
        if (auto* glass = tile ? tile->As<GameTransparentBrickData>() : nullptr) glass->isTransparent = true;
    }

    // Half a cell is added to centre the text in its row: row 12 gives 12.5 * 0.65 = 8.125 above
    // the floor.
    for (const Caption& caption : content.captions)
        AddText(root, caption.text,
                {-kHalfWidth + 0.08f, kFloorY + kCell * (static_cast<float>(caption.row) + 0.5f), -5}, 0.2f,
                platform::TextAnchor::MiddleLeft);
    AddText(root, "Riffbreak showcase " + std::to_string(page) + "/" + std::to_string(kPageCount),
            {0, kFloorY + height + 0.6f, -5}, 0.34f, platform::TextAnchor::MiddleCenter);

    auto* driver = root->AddBehaviour<ShowcaseDriver>();
    driver->m_field = field;
    driver->m_guardBricks = content.guardBricks;
    return true;
}

}  // namespace app::ShowcaseScene
