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
# The proof's flip counts: built once per run by the fixture (a few seconds); then the proofs
# run with them, and flip_count_check_test checks them whole (label proof: the sanitized run
# leaves it out).
globulon_test(flip_count_table_test
    SOURCES flip_count_table_test.cpp
    LIBS globulon_shortsolver
    TABLES
    SETS_UP ${GLOBULON_FLIP_COUNT_FIXTURE}
    WHOLE
    COMPUTES)
globulon_test(flip_count_proof_test
    SOURCES short_proof_test.cpp
    LIBS globulon_shortsolver
    FLIP_COUNTS
    TIMEOUT 600)
target_compile_definitions(flip_count_proof_test PRIVATE GLOBULON_FLIP_COUNT_PROOF)
globulon_test(search_children_test
    SOURCES search_children_test.cpp
    LIBS globulon_shortsolver
    FLIP_COUNTS)
globulon_test(flip_count_check_test
    SOURCES flip_count_check_test.cpp
    LIBS globulon_shortsolver
    LABELS proof
    FLIP_COUNTS
    COMPUTES)
globulon_test(end_game_depth_test
    SOURCES end_game_depth_test.cpp
    LIBS globulon_shortsolver
    TABLES
    COMPUTES)
