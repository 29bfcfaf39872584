// The text form of an element reference: "=", the first word, "/", the second
// word, with no blanks.
#include <array>
#include <string>

#include "support/narrow.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/fixed_text.h"
#include "system/text/numbers/number_engine.h"
#include "system/text/numbers/number_text.h"
#include "system/text/text_toolkit.h"
#include "system/text/word_text.h"

namespace krv {

namespace {

// Converts element references between a pair of words and their text form, in both directions.
// UTRFAS and UTRFCH share reference_form and differ only in the output, words or a blank-padded
// character field; UTCHRF reads the text back, giving 0 for a part it cannot convert.
std::string reference_form(std::span<const int32_t, 2> reference) {
    std::array<char, 121> work{};
    std::string form = "=";
    int32_t n = FLITOA(reference[0], "M", work);
    form.append(work.data(), static_cast<std::size_t>(n));
    form += '/';
    n = FLITOA(reference[1], "M", work);
    form.append(work.data(), static_cast<std::size_t>(n));
    return form;
}

}  // namespace

void UTRFAS(std::span<const int32_t, 2> reference, std::span<int32_t> result, int32_t& length) {
    RoutineTrace<kQueryLibrariesFlag> trace("ascii/UTRFAS");
    word_text::copy_out(reference_form(reference), result, length);
}

void UTRFCH(std::span<const int32_t, 2> reference, std::span<char> field, int32_t& length) {
    RoutineTrace<kQueryLibrariesFlag> trace("ascii/UTRFCH");
    const std::string form = reference_form(reference);
    put_padded(field, form);
    // The length is that of the text or of the field, whichever is shorter, so it never points
    // past the field.
    length = narrow<int32_t>(std::min(form.size(), field.size()));
}

void UTCHRF(std::string_view text, std::span<int32_t, 2> reference) {
    RoutineTrace<kQueryLibrariesFlag> trace("ascii/UTCHRF");
    reference[0] = 0;
    reference[1] = 0;
    // In "=12/345" the slash is at 3, so the parts are "12" and "345". Without a slash both words
    // stay 0.
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return;
    // The first character is taken to be the "=" without looking at it.
    const std::string_view first = slash >= 1 ? text.substr(1, slash - 1) : std::string_view{};
    // Each half is converted on its own, so a bad first part gives 0 and still lets the second be
    // read. For "/5" the slash is at 0, and the guard above keeps slash - 1 from wrapping round
    // and taking "5" as the first word too.
    if (!TXTTOI(first, reference[0])) reference[0] = 0;
    if (!TXTTOI(text.substr(slash + 1), reference[1])) reference[1] = 0;
}

}  // namespace krv
