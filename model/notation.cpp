// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/notation.h"

#include <array>

namespace {

struct Notation {
    const char* token;
    const char* description;
};

// The index is the move code, so the order here must follow the codes: 0 stands for unknown codes,
// 1 to 16 are the moves and A_NUL comes last.
constexpr std::array<Notation, A_NUL + 1> notations{{
    {"A_NUL", "xxxxxxx\n"},
    {"A_TLU", "obere beide nach links\n"},
    {"A_TLL", "untere beide nach links\n"},
    {"A_TRU", "obere beide nach rechts\n"},
    {"A_TRL", "untere beide nach rechts\n"},
    {"A_TV0", "vertikal ( | )\n"},
    {"A_TV1", "vertikal ( \\ )\n"},
    {"A_TV2", "vertikal ( - )\n"},
    {"A_TV3", "vertikal ( / )\n"},
    {"A_TL0", "oberste Zeile nach links\n"},
    {"A_TL1", "Zeile 2 nach links\n"},
    {"A_TL2", "Zeile 3 nach links\n"},
    {"A_TL3", "unterste Zeile nach links\n"},
    {"A_TR0", "oberste Zeile nach rechts\n"},
    {"A_TR1", "Zeile 2 nach rechts\n"},
    {"A_TR2", "Zeile 3 nach rechts\n"},
    {"A_TR3", "unterste Zeile nach rechts\n"},
    {"A_NUL", "A_NUL\n"},
}};

} // namespace

std::string opName(BallOp op)
{
    return isMove(op) ? notations[op].token : notations[A_NUL].token;
}

std::string opText(BallOp op)
{
    // A_NUL is no move but has an entry of its own, so it is let through separately; other codes
    // would index outside the table or mean nothing, and get entry 0.
    if (isMove(op) || op == A_NUL)
        return notations[op].description;
    return notations[0].description;
}

void describeMoves(std::span<const BallOp> moves, std::string& names, std::string& texts)
{
    // With no moves both strings end up empty, whatever they held before.
    names.clear();
    texts.clear();
    for (BallOp op : moves) {
        texts += opText(op);
        names += opName(op);
        names += '.';
    }
}

BallOp parseOp(const std::string& text, int n)
{
    if (n < 0)
        return 0;
    // Widened before multiplying, so that a large n cannot overflow an int; entry 2 starts at
    // character 12.
    const std::size_t start = static_cast<std::size_t>(n) * entryLength;
    // Also keeps substr from throwing for a start beyond the end.
    if (start >= text.size())
        return 0;
    // At the end of the text this may be shorter than a token and then matches no entry.
    const std::string token = text.substr(start, tokenLength);
    // Starts at the first move because entry 0 carries the token "A_NUL" too; that text must give
    // A_NUL, not 0.
    for (BallOp op = firstMove; op <= A_NUL; ++op)
        if (token == notations[op].token)
            return op;
    return 0;
}
