#pragma once
// What a buff tile asks of a ball passing through it. The splash tile moves the ball to the splash
// layer and has it redraw itself for it; the ball (the round's GameBallItem) knows its own look.
class IBallLook {
public:
    virtual ~IBallLook() = default;
    // Shows the look of the ball's current state: the selected skin, or the splash ball.
    virtual void SetBallSptite() = 0;
};
