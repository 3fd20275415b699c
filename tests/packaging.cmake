# SPDX-License-Identifier: GPL-3.0-or-later
# Desktop integration: the validators of the desktop entry and the AppStream data,
# an install into a temporary DESTDIR, and the Debian package.
globulon_skipped(skipped packaging)
if(skipped)
    return()
endif()
set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(packaging_tests ${CMAKE_CURRENT_SOURCE_DIR}/packaging)

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
find_program(DPKG_DEB dpkg-deb)
foreach(tool DESKTOP_FILE_VALIDATE APPSTREAMCLI DPKG_DEB)
    if(NOT ${tool})
        message(WARNING "${tool} not found: its packaging test will fail; scripts/install-deps installs it")
        set(${tool} ${tool}-not-installed)
    endif()
endforeach()

add_test(NAME desktop_entry_valid
    COMMAND ${DESKTOP_FILE_VALIDATE} ${packaging_dir}/globulon.desktop)
# The metadata as installed, with the screenshot address filled in; --no-net keeps
# the test off the network.
add_test(NAME metainfo_valid
    COMMAND ${APPSTREAMCLI} validate --no-net --explain
            ${PROJECT_BINARY_DIR}/packaging/org.globulon.Globulon.metainfo.xml)

# The manual pages, as configured with the version, render cleanly; the solver's pages name every option its --help names,
# the English page as the English help, the German page as the German one.
add_test(NAME man_page_globulon_solve
    COMMAND sh ${packaging_tests}/man_page_test.sh ${PROJECT_BINARY_DIR}/packaging/globulon-solve.6 $<TARGET_FILE:globulon-solve>)
add_test(NAME man_page_globulon_solve_de
    COMMAND sh ${packaging_tests}/man_page_test.sh ${PROJECT_BINARY_DIR}/packaging/de/globulon-solve.6 $<TARGET_FILE:globulon-solve>)
set_tests_properties(man_page_globulon_solve PROPERTIES ENVIRONMENT LANGUAGE=en)
set_tests_properties(man_page_globulon_solve_de PROPERTIES ENVIRONMENT LANGUAGE=de)
add_test(NAME man_page_globulon
    COMMAND sh ${packaging_tests}/man_page_test.sh ${PROJECT_BINARY_DIR}/packaging/globulon.6)
add_test(NAME man_page_globulon_de
    COMMAND sh ${packaging_tests}/man_page_test.sh ${PROJECT_BINARY_DIR}/packaging/de/globulon.6)

set(expected_files ${packaging_tests}/installed-files-solve.txt)
set(with_window 0)
if(TARGET globulon)
    list(APPEND expected_files ${packaging_tests}/installed-files-window.txt)
    set(with_window 1)
endif()
add_test(NAME install_into_destdir
    COMMAND sh ${packaging_tests}/install_test.sh ${PROJECT_BINARY_DIR} ${expected_files})
add_test(NAME debian_package
    COMMAND sh ${packaging_tests}/package_test.sh ${PROJECT_BINARY_DIR} ${PROJECT_VERSION} ${with_window})
set_tests_properties(desktop_entry_valid metainfo_valid man_page_globulon_solve man_page_globulon
    man_page_globulon_solve_de man_page_globulon_de install_into_destdir debian_package
    PROPERTIES LABELS packaging)
globulon_timeout(timeout 300)
set_tests_properties(debian_package PROPERTIES TIMEOUT ${timeout})
set_tests_properties(man_page_globulon_solve man_page_globulon man_page_globulon_solve_de man_page_globulon_de
    PROPERTIES SKIP_RETURN_CODE 77)
