# Tests of the window: the layer over Qt, the dialogs, the picture, entry and playback.
if(TARGET globulon_ui)
    find_package(Qt6 REQUIRED COMPONENTS Test)

    # Like globulon_test, with Qt's offscreen platform in each test's environment.
    function(globulon_window_test name)
        cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
        add_executable(${name} ${ARG_SOURCES})
        target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test GTest::gtest GTest::gtest_main)
        target_compile_definitions(${name} PRIVATE GLOBULON_TEST_DATA="${GLOBULON_TEST_DATA}")
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
            PROPERTIES LABELS window ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endfunction()

    globulon_window_test(platform_test
        SOURCES platform_fill_test.cpp platform_dialog_test.cpp
        LIBS globulon_platform)
    globulon_window_test(ui_test
        SOURCES ui_main_dialog_test.cpp ui_picture_test.cpp ui_entry_test.cpp ui_playback_test.cpp
        LIBS globulon_ui)
endif()
