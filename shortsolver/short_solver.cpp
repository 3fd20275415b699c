// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortsolver/short_solver.h"

#include "shortsolver/short_search.h"

// Runs one search per call on a ShortSearch of its own, so calls share no search state.
ShortSolveResult solveShort(const BallCells& cells, const ShortTables& tables, const ShortSolveOptions& options)
{
    ShortSearch search(cells, tables, options);
    return search.run();
}
