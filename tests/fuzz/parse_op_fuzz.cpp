// SPDX-License-Identifier: GPL-3.0-or-later
// Any text and any index for parseOp, any code for opName and opText: parseOp answers 0 to 17
// and only ever the code whose token stands at the index; the texts of a code are well formed.
#include "model/notation.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// The token parseOp must find for entry n of text, or "" where none can stand.
std::string entryToken(const std::string& text, std::int32_t n)
{
    if (n < 0)
        return "";
    const std::uint64_t start = static_cast<std::uint64_t>(n) * 6;
    if (start >= text.size())
        return "";
    return text.substr(start, 5);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::int32_t n = 0;
    const std::size_t head = size < sizeof n ? size : sizeof n;
    std::memcpy(&n, data, head);
    const std::string text(reinterpret_cast<const char*>(data) + head, size - head);

    const BallOp op = parseOp(text, n);
    require(op >= 0 && op <= A_NUL);
    const std::string token = entryToken(text, n);
    if (op == 0) {
        for (BallOp known = firstMove; known <= A_NUL; ++known)
            require(token != opName(known));
    } else {
        require(token == opName(op));
    }

    // The same four bytes as a move code.
    const std::string name = opName(n);
    require(name.size() == tokenLength && name.compare(0, 2, "A_") == 0);
    require(parseOp(name + ".", 0) == (isMove(n) ? n : A_NUL));
    const std::string description = opText(n);
    require(!description.empty() && description.back() == '\n');
    return 0;
}
