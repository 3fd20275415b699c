#pragma once

// Fixed numbers of the program's resources and of the main dialog's controls.
inline constexpr int aboutDialogId = 100;
inline constexpr int aboutMenuStringId = 101;
inline constexpr int mainDialogId = 102;
inline constexpr int rightArrowBitmapId = 145;
inline constexpr int appIconId = 149;
inline constexpr int aboutPictureBitmapId = 150;
inline constexpr int ballPictureBitmapId = 1009;
inline constexpr int leftArrowBitmapId = 1017;

inline constexpr int quitButtonId = 1;
inline constexpr int viewSliderId = 1007;
inline constexpr int solveButtonId = 1009;
inline constexpr int firstColorButtonId = 1010;
inline constexpr int lastColorButtonId = 1017;
inline constexpr int resetButtonId = 1018;
inline constexpr int stepBackButtonId = 1019;
inline constexpr int stepForwardButtonId = 1020;
inline constexpr int busyLabelId = 1022;
inline constexpr int testBallButtonId = 1023;

// System command of the about item; its four lowest bits belong to the system.
inline constexpr unsigned aboutCommandId = 16;
