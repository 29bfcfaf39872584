// Code streams from outside printed back as text: streams built from the
// input of the table's opcodes, counts and words, blocks of random lengths
// and p-point blocks, through EXRTXT and PPRTXT into fields of any room.
// Whatever the input, the text stays within its field, the printer's stack is
// empty afterwards and the evaluation error word is as it was.
#include <array>
#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "language/expressions/evaluation_stacks.h"
#include "language/expressions/expression_evaluation.h"
#include "language/expressions/opcodes.h"
#include "language/expressions/ppoint_text.h"
#include "language/expressions/printer_stack.h"

namespace {

using krv::fuzzing::require;

// A token a byte chooses: an opcode of the table, a small number, a whole
// word, or a block whose first word counts it.
void token(krv::fuzzing::FuzzInput& input, std::vector<int32_t>& words) {
    const uint8_t kind = input.byte();
    if (kind < 200) {
        words.push_back(krv::kOpcodes[kind % krv::kOpcodes.size()].code);
    } else if (kind < 230) {
        words.push_back(input.small(-16, 239));
    } else if (kind < 240) {
        const int32_t length = input.small(1, 24);
        words.push_back(length);
        for (int32_t i = 1; i < length && !input.empty(); ++i) words.push_back(input.small(-4, 40));
    } else {
        words.push_back(input.word());
    }
}

void check_printed(int32_t used, std::size_t room) {
    require(used >= 0 && static_cast<std::size_t>(used) <= room, "the text stays within its field");
    require(krv::printer_stack().count == 0, "the printer's stack is left empty");
    require(krv::evaluation_stacks().error == 0, "the error word is given back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        krv::fuzzing::discard_stream_output();
        return true;
    }();
    require(quiet, "the output streams are quiet");
    krv::fuzzing::FuzzInput input(data, size);
    const std::size_t room = static_cast<std::size_t>(input.small(0, 255)) * 4;
    const bool claimed = input.byte() % 4 == 0;  // word 1 claims a length of its own
    std::vector<int32_t> words{0, krv::kExpressionStreamKind};
    while (!input.empty() && words.size() < 1200) token(input, words);
    words[0] = claimed && words.size() > 2 ? words[2] : static_cast<int32_t>(words.size());

    std::array<char, krv::kCodeStreamWords> field{};
    const std::span<char> text = std::span<char>(field).first(std::min(room, field.size()));
    int32_t used = -1;
    int32_t status = -1;
    krv::EXRTXT(words, text, used, status);
    check_printed(used, text.size());
    require(status != 0 || used > 0 || text.empty(), "a printed expression has a text");

    // The same words as a p-point or p-line block.
    const std::span<const int32_t> block = std::span<const int32_t>(words).subspan(1);
    int32_t length = -1;
    krv::PPRTXT(block, text, length, status);
    check_printed(length, text.size());
    return 0;
}
