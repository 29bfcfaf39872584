// Parts of the present date and time written on the terminal line one after
// another, a blank between two parts.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "database/project/backbone/core_actions.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/dates/dates.h"
#include "system/text/fixed_text.h"
#include "system/text/terminal_writer.h"

namespace krv {
namespace {

constexpr int32_t kNameModule = 99;
constexpr int32_t kMonthNames = 109;    // + month 1 to 12
constexpr int32_t kWeekdayNames = 122;  // + weekday 0 (Sunday) to 6
constexpr int32_t kMorning = 129;
constexpr int32_t kAfternoon = 130;
constexpr std::size_t kNameLength = 9;
constexpr std::size_t kDateLength = 11;
constexpr std::size_t kSlashedDateLength = 10;
constexpr std::size_t kTimeLength = 5;

using DateText = std::array<char, kDateLength>;

std::string date_text() {
    DateText field{};
    int32_t length = 0;
    DTMNOW(field, length);
    return std::string(field.data(), field.size());
}

// "dd/mm/yyyy" with blank-led two-character day and month.
std::string day_month_year() {
    DateText field{};
    int32_t length = 0;
    DATDMY(field, length);
    return std::string(field.data(), kSlashedDateLength);
}

std::string month_day_year() {
    DateText field{};
    int32_t length = 0;
    DATMDY(field, length);
    return std::string(field.data(), kSlashedDateLength);
}

std::string time_text() {
    DateText field{};
    int32_t length = 0;
    TIMNOW(field, length);
    return std::string(field.data(), kTimeLength);
}

std::string two_digits(int32_t value) {
    return std::string(1, static_cast<char>('0' + value / 10 % 10)) + static_cast<char>('0' + value % 10);
}

// Message text cut to the length, trailing blanks dropped.
std::string message_text(int32_t number, std::size_t length) {
    std::array<char, 128> field{};
    const int32_t n = MRMESS(kNameModule, number, field);
    const std::string_view text(field.data(), std::min(static_cast<std::size_t>(std::max(n, 0)), length));
    return std::string(trim_right(text));
}

std::string twelve_hour_time() {
    TimeRecord now{};
    SYTIME(now);
    return two_digits(now.hour % 12) + ":" + two_digits(now.minute) + " " +
           message_text(now.hour < 12 ? kMorning : kAfternoon, 2);
}

std::string part(int32_t step) {
    switch (step) {
        case 2:
            return day_month_year();
        case 3:
            return month_day_year();
        case 4:
            return time_text();
        case 5:
            return twelve_hour_time();
        case 6:
            return date_text().substr(0, 2);
        case 7: {
            TimeRecord now{};
            SYTIME(now);
            return message_text(kMonthNames + now.month, kNameLength);
        }
        case 8:
            return date_text().substr(7, 4);
        case 9: {
            TimeRecord now{};
            SYTIME(now);
            return message_text(kWeekdayNames + now.weekday, kNameLength);
        }
        case 12: {
            const std::string date = day_month_year();
            return date.substr(6, 4) + "/" + date.substr(3, 2) + "/" + date.substr(0, 2);
        }
        default:
            return date_text();
    }
}

}  // namespace

DatePartRecord& date_part_state() {
    static DatePartRecord record;
    return record;
}

void DATXTR(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("backbone/DATXTR");
    DatePartRecord& record = date_part_state();
    if (step == 10) {
        TTYEOL();
        return;
    }
    if (step == 11) {
        record.part_written = false;
        return;
    }
    if (record.part_written) TTYTXT(" ");
    TTYTXT(part(step));
    record.part_written = true;
}

}  // namespace krv
