// The date, time and session of a command line. DATET starts from the end of
// today (23:59:59), so that a date given without a time takes in the whole
// day, and each field of the command refines it.
#include "database/project/backbone/command_date.h"

#include <algorithm>
#include <array>

#include "database/project/command_abort.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

constexpr int32_t kDateModule = 41;
constexpr int32_t kHourOutOfRange = 150;
constexpr int32_t kMinuteOutOfRange = 151;
constexpr int32_t kYearOutOfRange = 152;
constexpr int32_t kDayOutOfRange = 155;
constexpr int32_t kMonthOutOfRange = 156;

constexpr int32_t kFirstYear = 1996;
constexpr int32_t kLastHourSecond = 3599;
constexpr int32_t kLastSecondOfMinute = 59;

// The days a month allows; February its leap-year days, which the year step
// checks once the year is known.
constexpr std::array<int32_t, 12> kMonthDays = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

void refuse_command_date(int32_t number) {
    ERROR(kDateModule, number, true);
    LABORT();
}

// The day of the command date against its month; a day below 1 is as far
// outside the month as one beyond it.
bool day_fits_month(const CommandDateRecord& record) {
    const int32_t month = record.date[1];
    if (month < 1 || month > 12) return true;
    const int32_t allowed = kMonthDays[static_cast<std::size_t>(month - 1)];
    if (record.day >= 1 && record.day <= allowed) return true;
    MRSINT(1, allowed);
    refuse_command_date(kDayOutOfRange);
    return false;
}

void take_month(CommandDateRecord& record, int32_t month) {
    if (month < 1 || month > 12) return refuse_command_date(kMonthOutOfRange);
    record.date[1] = month;
    day_fits_month(record);
}

void refuse_year(int32_t year, int32_t present) {
    MRSINT(1, year);
    MRSINT(2, present);
    refuse_command_date(kYearOutOfRange);
}

// Two digits above the present year's belong to the century before; any
// other two digits to the present century.
void take_year(CommandDateRecord& record, int32_t given) {
    const int32_t present = record.date[0];
    if (given < 0) return refuse_year(given, present);
    int32_t year = given;
    if (given > present % 100) {
        if (given < 100) year = (present / 100 - 1) * 100 + given;
    } else {
        year = present / 100 * 100 + given;
    }
    if (year < kFirstYear || year > present) return refuse_year(year, present);
    if (record.date[1] == 2 && record.day == 29 && year % 4 != 0) {
        MRSINT(1, 28);
        return refuse_command_date(kDayOutOfRange);
    }
    record.date[0] = year;
}

// The end of today, no session.
void start_date(CommandDateRecord& record) {
    MAKDTM(record.date, 1);
    record.hour = 23;
    record.day = record.date[2] / 24;
    record.date[2] = record.day * 24 + record.hour;
    record.date[3] = kLastHourSecond;
    record.session = 0;
}

void take_time(CommandDateRecord& record) {
    std::array<int32_t, 2> time{};
    TKTIME(time);
    if (time[0] < 0 || time[0] >= 24) return refuse_command_date(kHourOutOfRange);
    if (time[1] < 0 || time[1] >= 60) return refuse_command_date(kMinuteOutOfRange);
    record.hour = time[0];
    record.date[2] = record.day * 24 + record.hour;
    record.date[3] = time[1] * 60 + kLastSecondOfMinute;
}

}  // namespace

CommandDateRecord& command_date() {
    static CommandDateRecord record;
    return record;
}

void DATE(int32_t& /*step*/) {
    const RoutineTrace<kActionsFlag> trace("backbone/DATE");
    CommandDateRecord& record = command_date();
    MAKDTM(record.date, 1);
    record.session = 0;
}

void DATET(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("backbone/DATET");
    CommandDateRecord& record = command_date();
    switch (step) {
        case 2:
            take_time(record);
            break;
        case 3:
            record.day = TKVALI();
            record.date[2] = record.day * 24 + record.hour;
            break;
        case 4:
            take_month(record, record.month);
            break;
        case 5:
            take_month(record, TKVALI());
            break;
        case 6:
            take_year(record, TKVALI());
            break;
        default:
            start_date(record);
            break;
    }
}

void MONTH(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("backbone/MONTH");
    command_date().month = step;
}

void DATES(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("backbone/DATES");
    if (step == 1) command_date().session = TKVALI();
}

void DATGET(std::span<int32_t, 4> date) {
    const RoutineTrace<kActionsFlag> trace("backbone/DATGET");
    const DateStamp& value = command_date().date;
    std::copy(value.begin(), value.end(), date.begin());
}

void SESGET(int32_t& session) {
    const RoutineTrace<kActionsFlag> trace("backbone/SESGET");
    session = command_date().session;
}

}  // namespace krv
