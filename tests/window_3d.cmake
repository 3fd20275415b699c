# SPDX-License-Identifier: GPL-3.0-or-later
# The 3-D view: its geometry against the model and the flat picture, its look, and the
# window beside the dialog. After window.cmake, whose test function the last one uses.
if(TARGET globulon_ball3d)
    globulon_test(ball_3d_test
        SOURCES ball_3d_test.cpp ball_3d_render_test.cpp
        LIBS globulon_ui)
endif()
if(COMMAND globulon_window_test)
    globulon_window_test(ui_ball_3d_test
        SOURCES ui_ball_3d_test.cpp reduced_motion_test.cpp
        LIBS globulon_ui)
endif()
