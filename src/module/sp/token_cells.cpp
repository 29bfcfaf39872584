// The value cells that actions of one command leave for each other. They
// hold the last value written; nothing resets them between commands.
#include <algorithm>
#include <vector>

#include "module/sp/token_accessors.h"

namespace krv {

namespace {

struct TokenCells {
    int32_t integer = 0;
    float real = 0.0f;
    float expression = 0.0f;
    int32_t on_off = 0;
    float sign = 1.0f;
    std::vector<int32_t> variable;  // 3 + n words
};

TokenCells& token_cells() {
    static TokenCells cells;
    return cells;
}

constexpr std::size_t kVariableHeaderWords = 3;

}  // namespace

int32_t TKVALI() { return token_cells().integer; }
void TKSVLI(int32_t value) { token_cells().integer = value; }
float TKVALR() { return token_cells().real; }
void TKSVLR(float value) { token_cells().real = value; }
float TKSETV() { return token_cells().expression; }
void TKSSTV(float value) { token_cells().expression = value; }
int32_t TKONOF() { return token_cells().on_off; }
void TKSONO(int32_t value) { token_cells().on_off = value; }
float TKSIGN() { return token_cells().sign; }
void TKSSGN(float value) { token_cells().sign = value; }

int32_t TKVARI(std::span<int32_t> record) {
    const std::vector<int32_t>& variable = token_cells().variable;
    std::copy_n(variable.begin(), std::min(variable.size(), record.size()), record.begin());
    return static_cast<int32_t>(variable.size());
}

// A record shorter than its third word says is kept as far as it goes.
void TKVARS(std::span<const int32_t> record) {
    std::size_t length = kVariableHeaderWords;
    if (record.size() >= kVariableHeaderWords) length += static_cast<std::size_t>(std::max(record[2], 0));
    length = std::min(length, record.size());
    token_cells().variable.assign(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(length));
}

}  // namespace krv
