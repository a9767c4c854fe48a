#pragma once
// The state of the running level. Every clock of a level (customers, level timer, belt, kitchen) looks
// at it before it advances.

enum class GameState : int {
    isPlaying = 0,
    isPause = 1,
    isGameover = 2,
    isGameWin = 3,
};
