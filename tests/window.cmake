# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the window: the layer over Qt, the dialogs, the picture, entry and playback.
if(TARGET globulon_ui)
    find_package(Qt6 REQUIRED COMPONENTS Test)

    # Like globulon_test, on Qt's offscreen platform (ui_test_main.cpp chooses it). SCALE:
    # the cases run once on a screen that Qt scales by each factor, the suffix /x<factor>.
    # FLIP_COUNTS: as TABLES, and after the fixture that builds the flip counts there, which
    # the window's proof may read.
    function(globulon_window_test name)
        cmake_parse_arguments(ARG "TABLES;FLIP_COUNTS" "" "SOURCES;LIBS;SCALES" ${ARGN})
        add_executable(${name} ${ARG_SOURCES} ui_test_main.cpp)
        target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test GTest::gtest)
        target_compile_definitions(${name} PRIVATE GLOBULON_TEST_DATA="${GLOBULON_TEST_DATA}")
        globulon_test_headers(${name} WIDGETS)
        globulon_timeout(timeout ${GLOBULON_DEFAULT_TIMEOUT})
        set(properties LABELS window TIMEOUT ${timeout})
        if(ARG_FLIP_COUNTS)
            list(APPEND properties FIXTURES_REQUIRED ${GLOBULON_FLIP_COUNT_FIXTURE})
        elseif(ARG_TABLES)
            list(APPEND properties FIXTURES_REQUIRED ${GLOBULON_TABLES_FIXTURE})
        endif()
        if(ARG_TABLES OR ARG_FLIP_COUNTS)
            target_compile_definitions(${name} PRIVATE GLOBULON_TEST_CACHE_HOME="${GLOBULON_TEST_CACHE_HOME}")
        endif()
        if(GLOBULON_WHOLE_PROGRAMS)
            if(NOT ARG_SCALES)
                add_test(NAME ${name} COMMAND ${name} ${GLOBULON_CASE_FILTER})
                set_tests_properties(${name} PROPERTIES ${properties})
            endif()
            foreach(factor IN LISTS ARG_SCALES)
                add_test(NAME ${name}/x${factor} COMMAND ${name} ${GLOBULON_CASE_FILTER})
                set_tests_properties(${name}/x${factor} PROPERTIES ${properties} ENVIRONMENT QT_SCALE_FACTOR=${factor})
            endforeach()
            return()
        endif()
        if(NOT ARG_SCALES)
            gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
        endif()
        foreach(factor IN LISTS ARG_SCALES)
            # One variable: the discovered tests' properties do not keep a list together.
            gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_SUFFIX /x${factor}
                PROPERTIES ${properties} ENVIRONMENT QT_SCALE_FACTOR=${factor})
        endforeach()
    endfunction()

    globulon_window_test(platform_test
        SOURCES platform_fill_test.cpp platform_dialog_test.cpp
        LIBS globulon_platform)
    globulon_window_test(ui_test
        SOURCES ui_main_dialog_test.cpp ui_picture_test.cpp ui_entry_test.cpp ui_playback_test.cpp
            ui_entry_keys_test.cpp ui_nothing_lost_test.cpp ui_clipboard_test.cpp ui_counts_test.cpp entry_counts_view_test.cpp ui_kept_ball_test.cpp ui_entry_commands_test.cpp
            configuration_clipboard_test.cpp invalid_ball_details_test.cpp ui_language_test.cpp
        LIBS globulon_ui)
    globulon_window_test(ui_play_test
        SOURCES ui_flip_mark_test.cpp ui_playback_texts_test.cpp ui_search_runner_test.cpp ui_playback_keys_test.cpp ui_control_names_test.cpp ui_busy_label_test.cpp ui_short_solve_test.cpp
            ui_steps_test.cpp child_process.cpp
        LIBS globulon_ui
        FLIP_COUNTS)
    # The copied steps are compared with the command-line solver's.
    add_dependencies(ui_play_test globulon-solve)
    target_compile_definitions(ui_play_test PRIVATE
        GLOBULON_SOLVE_BIN="$<TARGET_FILE:globulon-solve>"
        GLOBULON_BALL_PICTURE="${PROJECT_SOURCE_DIR}/res/ball_picture.png"
        GLOBULON_BALL_PICTURE_2X="${PROJECT_SOURCE_DIR}/res/ball_picture@2x.png")
    # The window on screens that scale by 2 and by 1.5.
    globulon_window_test(ui_density_test
        SOURCES ui_density_test.cpp
        LIBS globulon_ui
        SCALES 2 1.5)
endif()

# End to end through a real X server: Xvfb, xdotool, and our own tools for the clipboard
# and for screenshots.
if(TARGET globulon)
    add_executable(e2e_clipboard_tool e2e/clipboard_tool.cpp)
    target_link_libraries(e2e_clipboard_tool PRIVATE Qt6::Gui)
    add_executable(e2e_shot_tool e2e/shot_tool.cpp)
    target_link_libraries(e2e_shot_tool PRIVATE Qt6::Gui)
    add_executable(window_e2e_test e2e/window_e2e_test.cpp)
    target_link_libraries(window_e2e_test PRIVATE globulon_ui globulon_shortsolver GTest::gtest Qt6::Test)
    globulon_test_headers(window_e2e_test WIDGETS)
    target_compile_definitions(window_e2e_test PRIVATE GLOBULON_WINDOW_BIN="$<TARGET_FILE:globulon>"
        GLOBULON_CLIPBOARD_TOOL="$<TARGET_FILE:e2e_clipboard_tool>" GLOBULON_SHOT_TOOL="$<TARGET_FILE:e2e_shot_tool>")
    add_dependencies(window_e2e_test globulon e2e_clipboard_tool e2e_shot_tool)
    target_compile_definitions(window_e2e_test PRIVATE GLOBULON_TEST_CACHE_HOME="${GLOBULON_TEST_CACHE_HOME}")
    globulon_timeout(timeout 300)
    # Each case on its own X server, so they run beside each other and the rest. The
    # longest start first (COST). They read the shared tables, except the one that watches
    # the window build them into an empty cache: it runs in the plain tree only (long). Each
    # case keeps its own process even where the programs run whole, for its X server.
    set(properties TIMEOUT ${timeout} COST 10000 ENVIRONMENT GLOBULON_E2E_SHOTS=${CMAKE_CURRENT_BINARY_DIR}/e2e-shots)
    set(tableBuild *BuildsTheTables*)
    set(skippedCases ${tableBuild})
    if(GLOBULON_SKIPPED_CASES)
        string(APPEND skippedCases :${GLOBULON_SKIPPED_CASES})
    endif()
    gtest_discover_tests(window_e2e_test DISCOVERY_TIMEOUT 60 TEST_FILTER -${skippedCases}
        PROPERTIES ${properties} LABELS e2e FIXTURES_REQUIRED ${GLOBULON_TABLES_FIXTURE})
    globulon_skipped(skipped long)
    if(NOT skipped)
        gtest_discover_tests(window_e2e_test DISCOVERY_TIMEOUT 60 TEST_FILTER ${tableBuild}
            PROPERTIES ${properties} LABELS long)
    endif()
endif()
