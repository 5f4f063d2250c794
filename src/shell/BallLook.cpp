/*
 * Starts from the medium radius and index 0 and overrides them from the selected ball, ignoring a
 * radius of zero or less.
 */
#include "shell/BallLook.h"

#include "progression/ConstData.h"
#include "shell/SpriteManager.h"
#include "tables/Data.h"

BallLook BallLook::Selected() {
    BallLook look;
    look.radius = ConstData::ballMediumRadius;
    if (const BallData* ball = Data::Ball().GetSelectBall()) {
        look.index = ball->index;
        if (ball->radius > 0) look.radius = ball->radius;
    }
    look.sprite = SpriteManager::GetBallIcon(look.index);
    return look;
}
