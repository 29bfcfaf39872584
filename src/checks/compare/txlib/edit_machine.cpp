// Running an edit program on a value: groups repeat by their loop counters,
// a failed search skips everything up to the next restart or the end of the
// enclosing groups, and every group's counter is put back however the run
// ends, so a program gives the same result for the same input every time.
#include <algorithm>
#include <vector>

#include "checks/compare/txlib/edit_program.h"
#include "checks/compare/txlib/edit_strings.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {

using namespace edit_status;
using namespace edit_program;

namespace {

constexpr int32_t kMaxSteps = 1'000'000;

// Puts every group's loop counter back to its compiled count (the copy its
// ">" keeps).
void restore_counters(int32_t program, std::span<int32_t> words) {
    const auto slots = static_cast<int32_t>(words.size());
    for (int32_t open = 1; open + kSlots - 1 <= slots; open += kSlots) {
        if (program_string(program, open) != "<") continue;
        const int32_t close = words[static_cast<std::size_t>(open - 1)];
        if (close < 1 || close + 1 > slots || words[static_cast<std::size_t>(close - 1)] != open) continue;
        words[static_cast<std::size_t>(open)] = words[static_cast<std::size_t>(close)];
    }
}

// An instruction's strings, read once per run: the head ("<", ">" or the
// direction), the action letter in lower case and the argument.
struct Decoded {
    char head = 0;
    char letter = 0;
    std::string_view argument;
};

// Reads the instructions into `decoded`; false when a slot is malformed.
bool decode(int32_t program, std::span<Decoded> decoded) {
    for (std::size_t k = 0; k < decoded.size(); ++k) {
        const auto slot = static_cast<int32_t>(k) * kSlots + 1;
        const std::string_view head = program_string(program, slot);
        if (head.size() != 1) return false;
        Decoded& d = decoded[k];
        d.head = head[0];
        if (d.head == '<' || d.head == '>') continue;
        const std::string_view action = program_string(program, slot + 2);
        if (action.size() != 1) return false;
        d.letter = static_cast<char>(action[0] | 0x20);
        d.argument = program_string(program, slot + 3);
    }
    return true;
}

// The run proper over the decoded instructions; answers its status.
int32_t run(std::span<const Decoded> program, std::span<int32_t> words, EditText& text, int32_t& length) {
    const auto instructions = static_cast<int32_t>(program.size());
    bool failed = false;
    int32_t cursor = 1;
    int32_t steps = 0;
    int32_t k = 0;  // the instruction, from 0
    const auto partner = [&](int32_t at) -> int32_t* {
        if (at < 1 || at > instructions * kSlots || (at - 1) % kSlots != 0) return nullptr;
        return &words[static_cast<std::size_t>(at - 1)];
    };
    while (k < instructions) {
        if (++steps > kMaxSteps) return kTooManyActions;
        const Decoded& d = program[static_cast<std::size_t>(k)];
        const int32_t slot = k * kSlots + 1;
        const int32_t link = words[static_cast<std::size_t>(slot - 1)];
        int32_t& count = words[static_cast<std::size_t>(slot)];
        if (d.head == '<') {
            const int32_t* close = partner(link);
            if (close == nullptr || *close != slot) return kMalformed;
            if (count == 0) {
                count = close[1];
                k = (link - 1) / kSlots + 1;
            } else {
                --count;
                ++k;
            }
            continue;
        }
        if (d.head == '>') {
            int32_t* open = partner(link);
            if (open == nullptr || *open != slot) return kMalformed;
            if (failed) {
                open[1] = count;
                ++k;
            } else {
                k = (link - 1) / kSlots;
            }
            continue;
        }
        ++k;
        if (d.letter == 'r') {
            failed = false;
            continue;
        }
        if (failed) continue;
        int32_t status = 0;
        bool done = false;
        switch (d.letter) {
            case 'c': done = TXACTC(d.head, count, text, length, cursor, status); break;
            case 'd': done = TXACTD(d.head, count, text, length, cursor, status); break;
            case 's': done = TXACTS(d.head, count, d.argument, text, length, cursor, status); break;
            case 'z': done = TXACTZ(d.head, count, d.argument, text, length, cursor, status); break;
            case 'i': done = TXACTI(d.head, count, d.argument, text, length, cursor, status); break;
            default: return kMalformed;
        }
        if (status != 0) return status;
        failed = !done;
    }
    return 0;
}

// Decodes the program, on the stack when it is short, and runs it.
int32_t decode_and_run(int32_t program, std::span<int32_t> words, EditText& text, int32_t& length) {
    constexpr std::size_t kShort = 32;
    const auto instructions = words.size() / static_cast<std::size_t>(kSlots);
    std::array<Decoded, kShort> on_stack;
    std::vector<Decoded> on_heap;
    std::span<Decoded> decoded(on_stack.data(), std::min(instructions, kShort));
    if (instructions > kShort) {
        on_heap.resize(instructions);
        decoded = on_heap;
    }
    if (!decode(program, decoded)) return kMalformed;
    return run(decoded, words, text, length);
}

void write_output(std::span<char> output, std::string_view text, int32_t& result_length) {
    const std::size_t n = std::min(output.size(), text.size());
    std::copy_n(text.begin(), n, output.begin());
    std::fill(output.begin() + static_cast<std::ptrdiff_t>(n), output.end(), ' ');
    result_length = static_cast<int32_t>(n);
}

}  // namespace

void TXEDVM(std::span<char> output, int32_t program, std::string_view input, int32_t& result_length,
            int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("txlib/TXEDVM");
    status = 0;
    result_length = static_cast<int32_t>(input.size());
    if (input.size() > static_cast<std::size_t>(kEditTextLength)) {
        status = kTooLong;
        return;
    }
    if (program <= 0 || !HQEXST(program) || HQLNSA(program) == 0) {
        status = kNoProgram;
        write_output(output, input, result_length);
        return;
    }
    EditText text;
    text.fill(' ');
    std::ranges::copy(input, text.begin());
    int32_t length = result_length;
    const std::span<int32_t> words = HQIXIR(program);
    if (words.size() != static_cast<std::size_t>(HQLNSA(program)) || words.size() % kSlots != 0) {
        status = kMalformed;
        return;
    }
    status = decode_and_run(program, words, text, length);
    if (status > 0) restore_counters(program, words);
    if (status != 0) return;
    if (length <= 0) {
        result_length = 0;
        status = kEmptyResult;
        return;
    }
    write_output(output, std::string_view(text.data(), static_cast<std::size_t>(length)), result_length);
}

}  // namespace krv
