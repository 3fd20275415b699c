# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the window: the layer over Qt, the dialogs, the picture, entry and playback.
if(TARGET globulon_ui)
    find_package(Qt6 REQUIRED COMPONENTS Test)

    # Like globulon_test, with Qt's offscreen platform in each test's environment.
    function(globulon_window_test name)
        cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
        add_executable(${name} ${ARG_SOURCES} ui_test_main.cpp)
        target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test GTest::gtest)
        target_compile_definitions(${name} PRIVATE GLOBULON_TEST_DATA="${GLOBULON_TEST_DATA}")
        globulon_precompile_headers(${name} WIDGETS TESTS)
        globulon_timeout(timeout ${GLOBULON_DEFAULT_TIMEOUT})
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
            PROPERTIES LABELS window ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${timeout})
    endfunction()

    globulon_window_test(platform_test
        SOURCES platform_fill_test.cpp platform_dialog_test.cpp
        LIBS globulon_platform)
    globulon_window_test(ui_test
        SOURCES ui_main_dialog_test.cpp ui_picture_test.cpp ui_entry_test.cpp ui_playback_test.cpp
            ui_entry_keys_test.cpp ui_nothing_lost_test.cpp ui_clipboard_test.cpp ui_counts_test.cpp entry_cursor_test.cpp entry_counts_view_test.cpp
            configuration_clipboard_test.cpp invalid_ball_details_test.cpp ui_language_test.cpp
        LIBS globulon_ui)
    globulon_window_test(ui_play_test
        SOURCES ui_flip_mark_test.cpp ui_playback_texts_test.cpp ui_search_runner_test.cpp ui_playback_keys_test.cpp ui_control_names_test.cpp ui_busy_label_test.cpp ui_short_solve_test.cpp
            ui_steps_test.cpp child_process.cpp
        LIBS globulon_ui)
    # The copied steps are compared with the command-line solver's.
    add_dependencies(ui_play_test globulon-solve)
    # The window on screens that scale by 2 and by 1.5.
    foreach(factor 2 1.5)
        string(REPLACE "." "_" suffix ${factor})
        globulon_window_test(ui_density_${suffix}_test
            SOURCES ui_density_test.cpp
            LIBS globulon_ui)
        target_compile_definitions(ui_density_${suffix}_test PRIVATE GLOBULON_SCALE_FACTOR="${factor}")
    endforeach()
    target_compile_definitions(ui_play_test PRIVATE
        GLOBULON_SOLVE_BIN="$<TARGET_FILE:globulon-solve>"
        GLOBULON_TEST_CACHE_HOME="${GLOBULON_TEST_CACHE_HOME}"
        GLOBULON_BALL_PICTURE="${PROJECT_SOURCE_DIR}/res/ball_picture.png"
        GLOBULON_BALL_PICTURE_2X="${PROJECT_SOURCE_DIR}/res/ball_picture@2x.png")
endif()

# End to end through a real X server: Xvfb, xdotool and ImageMagick's import.
if(TARGET globulon)
    add_executable(e2e_clipboard_tool e2e/clipboard_tool.cpp)
    target_link_libraries(e2e_clipboard_tool PRIVATE Qt6::Gui)
    add_executable(window_e2e_test e2e/window_e2e_test.cpp)
    target_link_libraries(window_e2e_test PRIVATE globulon_ui globulon_shortsolver GTest::gtest)
    target_compile_definitions(window_e2e_test PRIVATE GLOBULON_WINDOW_BIN="$<TARGET_FILE:globulon>"
        GLOBULON_CLIPBOARD_TOOL="$<TARGET_FILE:e2e_clipboard_tool>")
    add_dependencies(window_e2e_test globulon e2e_clipboard_tool)
    add_test(NAME window_e2e COMMAND window_e2e_test)
    globulon_timeout(timeout 600) # one case builds the short solver's tables
    # The longest test: started first (COST), it runs beside the others instead of after them.
    set_tests_properties(window_e2e PROPERTIES LABELS "window;e2e" TIMEOUT ${timeout} COST 10000
        ENVIRONMENT "GLOBULON_E2E_SHOTS=${CMAKE_CURRENT_BINARY_DIR}/e2e-shots")
endif()
