#include "effects/EffectTemplates.h"

#include "effects/EffectTemplateParts.h"

namespace EffectTemplates {

void Register() {
    // Registering again replaces the builders with identical ones; once is enough.
    static bool registered = false;
    if (registered) return;
    registered = true;
    Parts::RegisterBlasts();
    Parts::RegisterFlights();
}

}  // namespace EffectTemplates
