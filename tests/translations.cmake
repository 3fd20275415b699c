# SPDX-License-Identifier: GPL-3.0-or-later
# Every text marked for translation has its English translation in the committed .ts file.
globulon_skipped(skipped translations)
if(skipped)
    return()
endif()
add_test(NAME translations_complete
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/translation_check.sh
            $<TARGET_FILE:Qt6::lupdate> ${GLOBULON_TS_FILE} ${GLOBULON_TEXT_DIRS})
set_tests_properties(translations_complete PROPERTIES LABELS translations)
