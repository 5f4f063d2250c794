/*
 * Keeps one process-wide pointer to the translation manager, with a do-nothing object behind it,
 * so callers of Get() need no null check.
 */
#include "shell/TranslateFacade.h"

namespace TranslateFacade {
namespace {

ITranslateManager*& Registered() {
    static ITranslateManager* registered = nullptr;
    return registered;
}

}  // namespace

ITranslateManager& Get() {
    static ITranslateManager silent;
    ITranslateManager* registered = Registered();
    return registered ? *registered : silent;
}

void Set(ITranslateManager* translateManager) {
    Registered() = translateManager;
}

}  // namespace TranslateFacade
