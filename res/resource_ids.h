// SPDX-License-Identifier: GPL-3.0-or-later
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
// The colour buttons, by the colour they show: the upper row, then the lower row.
inline constexpr int redButtonId = 1010;
inline constexpr int orangeButtonId = 1011;
inline constexpr int yellowButtonId = 1012;
inline constexpr int purpleButtonId = 1013;
inline constexpr int lightGreenButtonId = 1014;
inline constexpr int darkGreenButtonId = 1015;
inline constexpr int lightBlueButtonId = 1016;
inline constexpr int darkBlueButtonId = 1017;
inline constexpr int firstColorButtonId = redButtonId;
inline constexpr int lastColorButtonId = darkBlueButtonId;
inline constexpr int resetButtonId = 1018;
inline constexpr int stepBackButtonId = 1019;
inline constexpr int stepForwardButtonId = 1020;
inline constexpr int busyLabelId = 1022;
inline constexpr int testBallButtonId = 1023;
// "Kurze Lösung" shares its place with the busy label and "Reset": one of the three at a time.
inline constexpr int shortSolveButtonId = 1024;
// Below that place: the step line in playback, the stop button of a short search.
inline constexpr int stepLineId = 1025;
inline constexpr int stopSearchButtonId = 1026;
// The about box's version and licence lines.
inline constexpr int aboutVersionId = 1030;
inline constexpr int aboutLicenceId = 1031;
