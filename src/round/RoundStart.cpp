#include "round/RoundStart.h"

#include "platform/PhysicsWorld.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "tables/IngameData.h"

namespace RoundStart {
namespace {
constexpr uint64_t kClassicStream = 0x436C6173736963ull;  // the round's stream of a classic seed
}  // namespace

uint64_t SeedFor(uint64_t runSeed, int32_t level) {
    return platform::Random::DeriveSeed(runSeed, static_cast<uint64_t>(static_cast<uint32_t>(level)));
}

void Begin() {
    platform::PhysicsWorld& physics = platform::PhysicsWorld::Get();
    physics.Renew();
    physics.Install();
    platform::World::Get().RestartFixedSteps();
    auto& round = Data::Ingame();
    // The moving tiles' aims and the turn's undo records are the round's own: an earlier round's
    // must not show in this one (InitData leaves them for the screens between two rounds).
    round.random90 = 0;
    round.random360 = 0;
    round.roundGem = 0;
    round.prevSplashEnergyCount = 0;
    round.m_listAddtiveLaserBuff.clear();
    round.m_listPrevRemoveTiles.clear();
    round.volleyProgress = 0;
    // A classic round's stream comes from its own seed, as its rows do.
    round.roundSeed = round.IsClassic() ? platform::Random::DeriveSeed(round.classicSeed, kClassicStream)
                                        : SeedFor(platform::Random::RunSeed(), round.level);
    platform::Random::Seed(round.roundSeed);
}

}  // namespace RoundStart
