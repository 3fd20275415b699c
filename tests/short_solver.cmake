# SPDX-License-Identifier: GPL-3.0-or-later
# The short solver. Its tables come from the short_tables fixture (tests/CMakeLists.txt).
globulon_test(short_solver_test
    SOURCES short_solver_test.cpp
    LIBS globulon_shortsolver
    TABLES)
globulon_test(table_cache_test
    SOURCES table_cache_test.cpp child_process.cpp
    LIBS globulon_shortsolver)
globulon_test(cli_short_test
    SOURCES cli_short_test.cpp child_process.cpp
    LIBS globulon_cli
    TABLES)
target_compile_definitions(cli_short_test PRIVATE GLOBULON_SOLVE_BIN="$<TARGET_FILE:globulon-solve>")
add_dependencies(cli_short_test globulon-solve)
globulon_test(short_proof_test
    SOURCES short_proof_test.cpp
    LIBS globulon_shortsolver
    TABLES
    TIMEOUT 600)
globulon_test(short_tables_test
    SOURCES short_tables_test.cpp
    LIBS globulon_shortsolver
    TABLES
    TIMEOUT 600) # builds the tables once more, 10 to 20 s
# The tables checked against the moves: the plain run's arithmetic on the plain run's files,
# which the sanitized run leaves out.
globulon_test(short_tables_check_test
    SOURCES short_tables_check_test.cpp
    LIBS globulon_shortsolver
    LABELS proof
    TABLES
    COMPUTES)
globulon_test(short_tables_full_test
    SOURCES short_tables_full_test.cpp
    LIBS globulon_shortsolver
    LABELS long
    TABLES
    COMPUTES
    TIMEOUT 600)
# The proof's deeper end game: built once per run by the fixture (half a minute of processor
# time on two threads, 1 GB of memory) and checked; then the proofs run with it, in one
# process, which reads it once.
globulon_test(deep_end_game_test
    SOURCES deep_end_game_test.cpp
    LIBS globulon_shortsolver
    LABELS long
    TABLES
    SETS_UP ${GLOBULON_DEEP_FIXTURE}
    WHOLE
    COMPUTES
    TIMEOUT 300)
globulon_test(deep_proof_test
    SOURCES short_proof_test.cpp
    LIBS globulon_shortsolver
    LABELS long
    DEEP
    WHOLE
    TIMEOUT 600)
# Its build runs on two threads: ctest starts nothing beside it, so that it does not take the
# processor time from under the tests that measure their own.
if(TARGET deep_end_game_test)
    set_tests_properties(deep_end_game_test PROPERTIES PROCESSORS 2)
endif()
if(TARGET deep_proof_test)
    target_compile_definitions(deep_proof_test PRIVATE GLOBULON_DEEP_PROOF)
endif()
globulon_test(end_game_depth_test
    SOURCES end_game_depth_test.cpp
    LIBS globulon_shortsolver
    TABLES
    COMPUTES)
