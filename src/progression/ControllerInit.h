#pragma once
// The bookkeeping pass run after every (re)build of the runtime data: at start-up after
// Data::LoadData and again after a cloud copy has been applied. It unlocks what the furthest
// level reached opens, delivers every pending grant (so nothing granted before quitting is
// lost), refills the advert rewards whose cool-down has passed, makes every ball owned with one
// selected, sets up the piggy bank (emptying an expired full one) and re-reports achievements.
namespace Controller {

void Init();

// Every controller's listener list emptied (each list registers itself with ProcessState), as
// when a new round or page is built on the data in place; ProcessState::ResetAll empties them too.
void Reset();

}  // namespace Controller
