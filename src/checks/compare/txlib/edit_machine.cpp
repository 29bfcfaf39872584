// Running an edit program on a value: groups repeat by their loop counters,
// a failed search skips everything up to the next restart or the end of the
// enclosing groups, and every group's counter is put back however the run
// ends, so a program gives the same result for the same input every time.
#include <algorithm>
#include <array>
#include <optional>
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
    char head;
    char letter;
    std::string_view argument;
};

// One character string of the program, 0 when the string is not one
// character long.
char single_character(const KestroElementView& program, int32_t slot) {
    const std::optional<std::string_view> text = program.string(slot);
    return text && text->size() == 1 ? (*text)[0] : '\0';
}

// Reads the instructions into `decoded`; false when a slot is malformed.
bool decode(const KestroElementView& program, std::span<Decoded> decoded) {
    for (std::size_t k = 0; k < decoded.size(); ++k) {
        const auto slot = static_cast<int32_t>(k) * kSlots + 1;
        Decoded& d = decoded[k];
        d.head = single_character(program, slot);
        d.letter = 0;
        d.argument = {};
        if (d.head == 0) return false;
        if (d.head == '<' || d.head == '>') continue;
        const char action = single_character(program, slot + 2);
        if (action == 0) return false;
        d.letter = static_cast<char>(action | 0x20);
        if (d.letter == 's' || d.letter == 'z' || d.letter == 'i') d.argument = program.string(slot + 3).value_or("");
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
int32_t decode_and_run(const KestroElementView& program, std::span<int32_t> words, EditText& text,
                       int32_t& length) {
    constexpr std::size_t kShort = 16;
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
    const KestroElementView view = program > 0 ? kestro_view(program) : KestroElementView{};
    if (!view.live() || !view.string(1)) {
        status = kNoProgram;
        write_output(output, input, result_length);
        return;
    }
    EditText text;
    std::ranges::copy(input, text.begin());
    std::fill(text.begin() + static_cast<std::ptrdiff_t>(input.size()), text.end(), ' ');
    int32_t length = result_length;
    const std::span<int32_t> words = HQIXIR(program);
    const auto strings = static_cast<int32_t>(words.size());
    if (words.size() % kSlots != 0 || !view.string(strings) || view.string(strings + 1)) {
        status = kMalformed;
        return;
    }
    status = decode_and_run(view, words, text, length);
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
