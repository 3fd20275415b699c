# SPDX-License-Identifier: GPL-3.0-or-later
# The shipped artwork: the ball picture's contract with the painting, and that the
# generator still draws exactly the committed files.
find_package(Qt6 COMPONENTS Gui QUIET)
globulon_skipped(skipped artwork)
if(Qt6Gui_FOUND AND NOT skipped)
    globulon_test(picture_contract_test
        SOURCES picture_contract_test.cpp
        LIBS Qt6::Gui
        LABELS artwork)
    target_compile_definitions(picture_contract_test PRIVATE GLOBULON_RES_DIR="${PROJECT_SOURCE_DIR}/res")

    globulon_test(artwork_test
        SOURCES artwork_regeneration_test.cpp artwork_files_test.cpp child_process.cpp
        LIBS Qt6::Gui
        LABELS artwork)
    target_compile_definitions(artwork_test PRIVATE
        GLOBULON_RES_DIR="${PROJECT_SOURCE_DIR}/res"
        GLOBULON_ARTWORK_BIN="$<TARGET_FILE:globulon-artwork>")
    add_dependencies(artwork_test globulon-artwork)
endif()
