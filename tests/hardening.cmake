# SPDX-License-Identifier: GPL-3.0-or-later
# Proof against bad input: the fuzz targets' committed corpora, replayed as ordinary tests
# (the fuzzers themselves run from scripts/run-fuzzers).
foreach(pair config_reader:ConfigReaderCorpusTest parse_op:ParseOpCorpusTest)
    string(REPLACE ":" ";" pair ${pair})
    list(GET pair 0 target)
    list(GET pair 1 suite)
    globulon_test(${target}_corpus_test
        SOURCES fuzz/corpus_replay_test.cpp fuzz/${target}_fuzz.cpp
        LIBS globulon_cli)
    target_compile_definitions(${target}_corpus_test PRIVATE
        GLOBULON_FUZZ_CORPUS="${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${target}"
        GLOBULON_FUZZ_SUITE=${suite})
endforeach()

# fatal_stop_test replaces operator new to fake exhausted memory. Under the sanitizers that
# still works (the replacement allocates with malloc, which they watch), but GCC's
# instrumented build then takes the free() in the replaced operator delete for a mismatch.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=[a-z,]*address" AND TARGET fatal_stop_test)
    target_compile_options(fatal_stop_test PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-mismatched-new-delete>)
endif()

# Long use of the window, on Qt's offscreen platform. Its rounds repeat paths the other
# window tests pass, so the sanitized tree leaves it out (long): what it watches for, memory
# that grows, LeakSanitizer reports there in every test.
if(TARGET globulon_ui)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    globulon_test(soak_test SOURCES soak_test.cpp LIBS globulon_ui Qt6::Test LABELS long TIMEOUT 1200)
endif()
