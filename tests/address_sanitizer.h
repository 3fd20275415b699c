// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// GLOBULON_ASAN in a build with the address sanitizer, as GCC and clang each tell it.
#if defined(__SANITIZE_ADDRESS__)
#define GLOBULON_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GLOBULON_ASAN 1
#endif
#endif
