#pragma once
// The date, time and session given on a command line, which the commands that
// compare, list or stamp by date read afterwards: DATE takes the present
// moment, DATET assembles a date and time from the command's fields, MONTH
// keeps a month and DATES a session number.
// Implemented in command_date.cpp.
#include <array>
#include <cstdint>
#include <span>

#include "system/text/dates/dates.h"

namespace krv {

void DATE(int32_t& step);
void DATET(int32_t& step);
void MONTH(int32_t& step);
void DATES(int32_t& step);

// The command date (a shared record).
struct CommandDateRecord {
    DateStamp date{};     // year; month; day x 24 + hour; seconds within the hour
    int32_t session = 0;  // 0 when a date is given
    int32_t month = 0;    // as MONTH kept it
    int32_t hour = 0;     // being assembled
    int32_t day = 0;
};
CommandDateRecord& command_date();

// The command date's date-time value and its session number.
void DATGET(std::span<int32_t, 4> date);
void SESGET(int32_t& session);

}  // namespace krv
