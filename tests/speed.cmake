# SPDX-License-Identifier: GPL-3.0-or-later
# The fast walk: its parts, and comparisons with the reference walk. The long comparisons
# repeat the short ones on many more positions and run only in the plain build.
globulon_test(fast_walk_test
    SOURCES fast_walk_test.cpp
    LIBS globulon_solve)
globulon_test(fast_walk_compare_test
    SOURCES fast_walk_compare_test.cpp
    LIBS globulon_solve
    LABELS long
    TIMEOUT 600)
