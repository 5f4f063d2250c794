#pragma once
// The start of the platform services, as the intro scene runs it after the runtime data is built:
// the device bridge (also the source of a new save's language, so calling NativeManager::Init
// before the saves load is better still), analytics and its dependency check, the advert facade
// and the game services.
namespace services {

void InitSDK();

}  // namespace services
