// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled only for the precompiled header that the test programs share.
