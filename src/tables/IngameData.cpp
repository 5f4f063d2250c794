#include "tables/IngameData.h"

namespace Data {

IngameData& Ingame() {
    static IngameData ingame;
    return ingame;
}

void ResetIngame() {
    Ingame() = IngameData{};
}

}  // namespace Data
