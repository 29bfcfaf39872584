#pragma once
// Date and time texts, the user, node and system names, the process-unique text
// and sleeps. Every text goes into the caller's field, blank-padded and cut at
// the field's length.
#include <span>
#include <string>
#include <string_view>

#include "system/text/dates/clock_timers.h"

namespace krv {

// "Thu, 5  Mar 2026": the weekday, ", ", the day left-justified in 3, the
// month, the year right-justified in 5 (16 characters), of the local date.
void SYDATE(std::span<char> text);

// "09:05:07": the local time as hh:mm:ss.
void SYCLCK(std::span<char> text);

// The user's name from USERNAME (USER, the login name on this platform, when
// USERNAME is not set); "unknown" when neither is set.
void SYUSER(std::span<char> text);

// Answers for the keywords NODENAME, VERSION and USERNAME (at least three
// letters each, comma-separated), separated by single blanks. An answer that
// no longer fits is dropped; an unknown keyword blanks the whole answer.
void SYINFO(std::string_view keywords, std::span<char> text);

// The system's name, "WINDOWS-NT": the name the file layer's UNDER word matches.
void SYOSNM(std::span<char> text);

// A text unique to this process and machine, for private file names: SYUNIQ or
// else the process number in lower-case hexadecimal, then "-" and the node
// name when there is one.
void SYUNQT(std::span<char> text);

// Sleeps for the given seconds, to the millisecond.
void SYWAIT(float seconds);

// The node name: COMPUTERNAME, or else the machine's host name, at most 32
// characters; "anon" when there is neither.
std::string node_name();

// The texts of SYDATE and SYCLCK for a local time.
std::string date_text(const TimeRecord& time);
std::string clock_text(const TimeRecord& time);

// Facts read once and kept for the process.
struct SystemQueryRecord {
    bool user_name_read = false;
    std::string user_name;  // for SYINFO's USERNAME
};
SystemQueryRecord& system_queries();

}  // namespace krv
