// Date and time texts of the current moment.
#include <algorithm>
#include <array>
#include <string>

#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/process/system_queries.h"
#include "system/text/dates/dates.h"
#include "system/text/fixed_text.h"
#include "system/text/numbers/number_text.h"
#include "system/text/terminal_writer.h"

namespace krv {
namespace {

// Builds the texts of the current date and time and hands them to a caller's field or prints them.
// DTMNOW and TIMNOW take theirs from current_date and current_time and store them through
// put_text, while DATDMY and DATMDY share numeric_date, which reads the clock record itself.
// DTMPRT writes the two helper texts to the terminal, each after its message. No state is kept
// here between calls.
constexpr std::size_t kWeekdayPart = 5;  // "Thu, " before the day in SYDATE's text
constexpr std::size_t kDateLength = 11;
constexpr std::size_t kTimeLength = 5;
constexpr int32_t kDateMessageModule = 99;
constexpr int32_t kDateMessage = 300;
constexpr int32_t kTimeMessage = 301;

std::string current_date() {
    // Room for the whole 16-character text; dropping the first 5 leaves the 11 of day, month and
    // year.
    std::array<char, kWeekdayPart + kDateLength> date{};
    SYDATE(date);
    return std::string(view_of(date).substr(kWeekdayPart));
}

std::string current_time() {
    std::array<char, kTimeLength> time{};
    SYCLCK(time);
    std::string text(view_of(time));
    // An hour padded with a blank, as in " 9:05", becomes "09:05".
    std::replace(text.begin(), text.end(), ' ', '0');
    return text;
}

void put_text(std::span<char> text, std::string_view value, int32_t& length) {
    put_padded(text, value);
    // Counts the characters copied, not the padding: 11 characters give 8 in a field of 8 and 11
    // in a field of 20.
    length = narrow<int32_t>(std::min(value.size(), text.size()));
}

// Day, month and year joined by "/", day or month first.
void numeric_date(std::span<char> text, int32_t& length, bool day_first) {
    TimeRecord now{};
    // A single reading serves all three numbers, so they belong to the same moment.
    SYTIME(now);
    std::array<char, 12> first{}, second{}, year{};
    const int32_t n1 = SYFMTI(day_first ? now.day : now.month, "I2", first);
    const int32_t n2 = SYFMTI(day_first ? now.month : now.day, "I2", second);
    const int32_t n3 = SYFMTI(now.years_since_1900 + 1900, "I4", year);
    auto used = [](const std::array<char, 12>& field, int32_t n) {
        // The clamp keeps the view inside the 12-character array whatever count comes back.
        return std::string_view(field.data(), static_cast<std::size_t>(std::clamp<int32_t>(n, 0, 12)));
    };
    const std::string date = std::string(used(first, n1)) + "/" + std::string(used(second, n2)) + "/" +
                             std::string(used(year, n3));
    put_padded(text, date);
    // The 2 stands for the slashes: counts of 2, 2 and 4 give 10.
    length = n1 + n2 + n3 + 2;
}

}  // namespace

void DTMNOW(std::span<char> text, int32_t& length) {
    const RoutineTrace<kLibrariesFlag> trace("clock/DTMNOW");
    put_text(text, current_date(), length);
}

void TIMNOW(std::span<char> text, int32_t& length) {
    const RoutineTrace<kLibrariesFlag> trace("clock/TIMNOW");
    put_text(text, current_time(), length);
}

void DATDMY(std::span<char> text, int32_t& length) {
    const RoutineTrace<kLibrariesFlag> trace("clock/DATDMY");
    numeric_date(text, length, true);
}

void DATMDY(std::span<char> text, int32_t& length) {
    const RoutineTrace<kLibrariesFlag> trace("clock/DATMDY");
    numeric_date(text, length, false);
}

void DTMPRT() {
    const RoutineTrace<kLibrariesFlag> trace("clock/DTMPRT");
    // A negative number keeps the terminal line open after the message.
    PRMESN(kDateMessageModule, -kDateMessage);
    TTYTXT(current_date());
    PRMESN(kDateMessageModule, -kTimeMessage);
    TTYTXT(current_time());
    TTYEOL();
}

}  // namespace krv
