// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The test's replacement of operator new: the next allocation after this call throws
// std::bad_alloc, as exhausted memory would; later ones succeed again.
void failNextAllocation(bool fail = true);
