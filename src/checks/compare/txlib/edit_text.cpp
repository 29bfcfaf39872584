// The edit-string area, the canonical text of a program and the reasons a
// mapping's edit string is rejected.
#include <string>

#include "checks/compare/comparison_area.h"
#include "checks/compare/txlib/edit_program.h"
#include "checks/compare/txlib/edit_strings.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv {

using namespace edit_status;

namespace edit_program {

// Supplies the area that edit programs live in, turns a compiled program back into edit-string
// text, and prints the reason an edit string was rejected. One process-wide record holds the area;
// TXINIT sets it, and edit_area() fills it from CMSPAR() when nothing usable is there. TXQFIX
// reads its strings through program_string and builds the whole text before it writes the output,
// so a malformed instruction leaves the output blank and the length 0.
struct EditArea {
    int32_t area = 0;
    bool chosen = false;
};

// A function-local static is made on first use, so callers don't depend on the order in which
// files initialise.
EditArea& edit_area_record() {
    static EditArea record;
    return record;
}

int32_t edit_area() {
    EditArea& record = edit_area_record();
    // Zero or less means unset. The fallback leaves `chosen` false, so a later first TXINIT still
    // replaces it.
    if (record.area <= 0) record.area = CMSPAR();
    return record.area;
}

std::string_view program_string(int32_t program, int32_t s) {
    // A missing or empty string ends here, before HQCXS1. Otherwise the view refers to the
    // characters HQCXS1 hands back, not to a copy made here.
    if (HQNCS1(program, s) <= 0) return {};
    int32_t length = 0;
    const std::span<char> chars = HQCXS1(program, s, length);
    return {chars.data(), static_cast<std::size_t>(length)};
}

}  // namespace edit_program

void TXINIT(int32_t area) {
    const RoutineTrace<kQueryLibrariesFlag> trace("txlib/TXINIT");
    edit_program::EditArea& record = edit_program::edit_area_record();
    if (record.chosen) return;
    record.chosen = true;
    record.area = area;
}

void TXQFIX(int32_t program, std::span<char> output, int32_t& length, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("txlib/TXQFIX");
    using namespace edit_program;
    length = 0;
    put_padded(output, " ");
    if (program <= 0 || !HQEXST(program) || HQLNSA(program) == 0) {
        status = kNoProgram;
        return;
    }
    // 120 gives "*", 1 gives nothing and 3 gives "3", so a count typed as 120 comes back as "*".
    const auto count_text = [](int32_t count) {
        return count == kLargeCount ? std::string("*") : count == 1 ? std::string() : std::to_string(count);
    };
    std::string text;
    // All four slots must be present: 8 words give instructions at slots 1 and 5.
    for (int32_t slot = 1; slot + kSlots - 1 <= HQLNSA(program); slot += kSlots) {
        const std::string_view head = program_string(program, slot);
        const int32_t count = HGETI1(program, slot + 1);
        if (head.size() != 1) {
            status = kCompilerFault;
            return;
        }
        if (head == "<") {
            // This is the group's live loop counter, so the text shows the compiled count only
            // while the program is not running.
            text += count_text(count) + "<";
            continue;
        }
        if (head == ">") {
            text += ">";
            continue;
        }
        const std::string_view action = program_string(program, slot + 2);
        if (action.size() != 1) {
            status = kCompilerFault;
            return;
        }
        // Forward is the default and is left out: '-', 3, 'S' and the argument ab give -3s"ab".
        if (head == "-") text += '-';
        text += count_text(count);
        // Setting bit 0x20 lowers an ASCII letter: 'S' (0x53) becomes 's' (0x73).
        const char letter = static_cast<char>(action[0] | 0x20);
        text += letter;
        if (letter == 's' || letter == 'z' || letter == 'i') {
            // An argument may hold one kind of quote, having been closed by the other;
            // written back within that other kind it reads the same again.
            const std::string_view argument = program_string(program, slot + 3);
            const char quote = argument.find('"') == std::string_view::npos ? '"' : '|';
            text += quote;
            text += argument;
            text += quote;
        }
    }
    put_padded(output, text);
    // A text longer than the field counts as the field's length, still with status 0.
    length = static_cast<int32_t>(std::min(text.size(), output.size()));
    status = 0;
}

void TXMES(int32_t status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("txlib/TXMES");
    OCMES("** Attribute mapping and edit rejected because$/");
    switch (status) {
        case kUnknownAction: OCMES(" an unknown action has been specified$/"); break;
        case kUnclosedArgument: OCMES(" bad quotes in command string$/"); break;
        case kTooLong: OCMES(" text string is too long$/"); break;
        case kEmptyArgument: OCMES(" argument given has zero length$/"); break;
        case kBeforeGroupEnd: OCMES(" trailing angled bracket is badly placed$/"); break;
        case kSyntax: OCMES(" syntax of the command string is wrong$/"); break;
        case kTooDeep:
            OCMES(" there are too many levels of angled");
            OCMES(" bracket nesting$/");
            break;
        case kNoArgument: OCMES(" an argument is missing$/"); break;
        case kRestartQualified:
            OCMES(" Restart (r) cannot have a direction");
            OCMES(" or repeat count$/");
            break;
        case kUnbalanced: OCMES(" the angled brackets are unbalanced$/"); break;
        case kDirectedGroup:
            OCMES(" cannot specify direction for angled");
            OCMES(" brackets$/");
            break;
        case kCompilerFault: OCMES(" the edit string compiler has a bug !$/"); break;
        // Codes without a text of their own, such as kOutOfRange, end here.
        default: OCMES(" of unknown reason$/"); break;
    }
}

}  // namespace krv
