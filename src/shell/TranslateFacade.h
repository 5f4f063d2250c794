#pragma once
// What the meta-game asks of the translation manager: switching the language and announcing a
// font change while screens re-translate. The translation manager registers itself here
// (TranslateFacade::Set(this)); until then the requests are dropped.
#include "save/LanguageType.h"

class ITranslateManager {
public:
    virtual ~ITranslateManager() = default;

    // Makes the texts of this language the current ones.
    virtual void SetLanguageData(LANGUAGE_TYPE /*language*/) {}
    // True only while a language change is being announced to the screens.
    virtual void SetChangeFont(bool /*isEnable*/) {}
};

namespace TranslateFacade {

// The registered translation manager, or a silent one.
ITranslateManager& Get();
// Registers the translation manager (not owned); nullptr removes it.
void Set(ITranslateManager* translateManager);

}  // namespace TranslateFacade
