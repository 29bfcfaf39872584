// DATETIME's parts, its comparisons member by member, whether it is whole,
// and its texts with the month's name.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/objects/datetime_object.h"
#include "language/values/zizoz/value_operands.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/numbers/number_text.h"

namespace krv {
namespace {


constexpr std::size_t kTextLimit = 30;

int32_t member(std::span<const int32_t> tokens, std::string_view name) {
    return tokens.empty() ? 0 : ZEKGSM(tokens[0], name);
}

std::optional<int32_t> part(int32_t token, std::string_view name) {
    double value = 0.0;
    if (!ZEKGOR(token, name, value)) return std::nullopt;
    return static_cast<int32_t>(std::clamp(std::trunc(value), -2.0e9, 2.0e9));
}

// The month's name from the message file; its number for a month set by hand
// outside 1 to 12, which has no name.
std::string month_name(int32_t month) {
    if (month < 1 || month > 12) return std::to_string(month);
    std::array<char, 64> text{};
    int32_t length = 0;
    MRMESN(161, 100 + month, text, length);
    return std::string(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, 64)));
}

std::string formatted(int32_t value, std::string_view word) {
    std::array<char, 16> field{};
    const int32_t used = std::clamp(SYFMTI(value, word, field), 0, static_cast<int32_t>(field.size()));
    return std::string(field.data(), static_cast<std::size_t>(used));
}

int32_t compare(std::span<const int32_t> tokens, std::string_view comparison) {
    if (tokens.size() < 2) return 0;
    return DTCOMP(tokens[0], tokens[1], comparison);
}

}  // namespace

int32_t DTCOMP(int32_t receiver, int32_t other, std::string_view comparison) {
    const RoutineTrace<kLibrariesFlag> trace("datetimeobj/DTCOMP");
    for (const std::string_view name : kDatetimeMembers) {
        const std::array<int32_t, 2> pair{ZEKGSM(receiver, name), ZEKGSM(other, name)};
        int32_t answer = 0;
        if (ZEKMIN("EQ", pair, 2, answer) != 1) return answer;
        bool equal = false;
        ZEKGBV(answer, equal);
        ZEKDVT(answer);
        if (equal) continue;
        int32_t ordered = 0;
        ZEKMIN(comparison, pair, 2, ordered);
        return ordered;
    }
    return nx_new_boolean(comparison == "LEQ" || comparison == "GEQ");
}

int32_t DTDATE(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("datetimeobj/DTDATE");
    return member(tokens, "DATE");
}
int32_t DTHOUR(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("datetimeobj/DTHOUR");
    return member(tokens, "HOUR");
}
int32_t DTMIN(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("datetimeobj/DTMIN");
    return member(tokens, "MINUTE");
}
int32_t DTMNTH(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("datetimeobj/DTMNTH");
    return member(tokens, "MONTH");
}
int32_t DTSEC(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("datetimeobj/DTSEC");
    return member(tokens, "SECOND");
}
int32_t DTYEAR(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("datetimeobj/DTYEAR");
    return member(tokens, "YEAR");
}

int32_t DTGEQ(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("datetimeobj/DTGEQ");
    return compare(tokens, "GEQ");
}
int32_t DTGT(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("datetimeobj/DTGT");
    return compare(tokens, "GT");
}
int32_t DTLEQ(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("datetimeobj/DTLEQ");
    return compare(tokens, "LEQ");
}
int32_t DTLT(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("datetimeobj/DTLT");
    return compare(tokens, "LT");
}

int32_t DTSET(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("datetimeobj/DTSET");
    if (tokens.empty()) return 0;
    const bool whole = std::all_of(kDatetimeMembers.begin(), kDatetimeMembers.end(),
                                   [&](std::string_view name) { return ZEKIST(ZEKGSM(tokens[0], name)); });
    return nx_new_boolean(whole);
}

int32_t DTMNST(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("datetimeobj/DTMNST");
    if (tokens.empty()) return 0;
    const std::optional<int32_t> month = part(tokens[0], "MONTH");
    if (!month || *month < 1 || *month > 12) return nx_new_unset("STRING");
    return nx_new_string(month_name(*month));
}

int32_t DTSTRG(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("datetimeobj/DTSTRG");
    if (tokens.empty()) return 0;
    int32_t answer = 0;
    const std::array<int32_t, 1> receiver{tokens[0]};
    if (ZEKMIN("SET", receiver, 1, answer) != 1) return answer;
    bool whole = false;
    ZEKGBV(answer, whole);
    ZEKDVT(answer);
    if (!whole) return nx_new_string("");
    const auto value = [&](std::string_view name) { return part(tokens[0], name).value_or(0); };
    std::string text = formatted(value("HOUR"), "I2") + ":" + formatted(value("MINUTE"), "I2") + ":" +
                       formatted(value("SECOND"), "I2") + " " + formatted(value("DATE"), " ") + " " +
                       month_name(value("MONTH")) + " " + formatted(value("YEAR"), "I4");
    text.resize(std::min(text.size(), kTextLimit));
    return nx_new_string(text);
}

}  // namespace krv
