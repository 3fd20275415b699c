// SPDX-License-Identifier: GPL-3.0-or-later
// In a file of its own: inlined into the tests, GCC takes the free() of the replaced
// operator delete for a mismatch with the operator new it cannot see through.
#include "failing_allocation.h"

#include <cstdlib>
#include <new>

namespace {
bool failNext = false;
}

void failNextAllocation(bool fail)
{
    failNext = fail;
}

void* operator new(std::size_t size)
{
    if (failNext) {
        failNext = false;
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
