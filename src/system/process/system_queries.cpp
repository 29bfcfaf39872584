/*
 * Builds short texts about the time, user, machine and process, and sleeps in slices. The text
 * routines first make a std::string and then pass it to put_padded, which fits it to the caller's
 * field. The node name is shared by the information answer and the process-unique text. Only the
 * user name for SYINFO is kept between calls, in a static record; the other texts are worked out
 * afresh.
 */
#include "system/process/system_queries.h"

#include "platform/os/clock.h"
#include "platform/os/environment.h"
#include "platform/os/host.h"
#include "platform/os/process.h"
#include "system/files/keywords.h"
#include "system/process/process_exit.h"
#include "system/text/fixed_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace krv {
namespace {

// Names are found by offset, three letters each, so the order and the width must stay: weekday 4
// starts at 12, "Thu".
constexpr std::string_view kWeekdays = "SunMonTueWedThuFriSat";
constexpr std::string_view kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
constexpr std::size_t kNodeNameLength = 32;

// USERNAME is the Windows variable; where it is not set, the account this
// process runs under names the user, as the system's own tools do.
std::string user_name() {
    if (auto name = os::get_environment("USERNAME")) return *name;
    if (std::string name = os::login_name(); !name.empty()) return name;
    if (auto name = os::get_environment("USER")) return *name;
    return "unknown";
}

// A wait is a safe point of the routine layer: it looks for signals this often.
constexpr int64_t kWaitSlice = 50;

std::string system_version() {
    const std::string release = os::system_release();
    int major = 0;
    int minor = 0;
    // A part that cannot be read keeps its 0, so "10" gives "10.0", while "6.8.1" gives "6.8".
    std::sscanf(release.c_str(), "%d.%d", &major, &minor);
    char text[32];
    std::snprintf(text, sizeof text, "%d.%d", major, minor);
    return text;
}

}  // namespace

SystemQueryRecord& system_queries() {
    static SystemQueryRecord record;
    return record;
}

std::string date_text(const TimeRecord& time) {
    // Values out of range fall back to the first name, which keeps the offsets below inside the
    // name lists. Months count from 1, weekdays from 0.
    int weekday = time.weekday >= 0 && time.weekday < 7 ? time.weekday : 0;
    int month = time.month >= 1 && time.month <= 12 ? time.month - 1 : 0;
    char text[40];
    // The precision in %.3s is needed because the names run on without a terminator between them.
    std::snprintf(text, sizeof text, "%.3s, %-3d%.3s%5d", kWeekdays.data() + 3 * weekday, time.day,
                  kMonths.data() + 3 * month, time.years_since_1900 + 1900);
    return text;
}

std::string clock_text(const TimeRecord& time) {
    char text[40];
    std::snprintf(text, sizeof text, "%.2d:%.2d:%.2d", time.hour, time.minute, time.second);
    return text;
}

void SYDATE(std::span<char> text) {
    TimeRecord time{};
    SYTIME(time);
    put_padded(text, date_text(time));
}

void SYCLCK(std::span<char> text) {
    TimeRecord time{};
    SYTIME(time);
    put_padded(text, clock_text(time));
}

void SYUSER(std::span<char> text) { put_padded(text, user_name()); }

std::string node_name() {
    std::string name;
    if (auto value = os::get_environment("COMPUTERNAME")) {
        name = *value;
    } else {
        // The machine's own name keeps process-unique texts apart between
        // machines that share a directory.
        name = os::host_name();
    }
    // Tested after both branches, so an empty name from either source becomes "anon" and callers
    // get at least one character.
    if (name.empty()) name = "anon";
    if (name.size() > kNodeNameLength) name.resize(kNodeNameLength);
    return name;
}

void SYINFO(std::string_view keywords, std::span<char> text) {
    constexpr std::string_view list = "3NODENAME,3VERSION,3USERNAME";
    SystemQueryRecord& record = system_queries();
    std::string answer;
    int32_t position = 1;
    for (;;) {
        int32_t keyword = 0;
        // One keyword is taken per pass, with position carried from call to call. A failure
        // discards even the items already gathered.
        if (!MNKEYS(list, keywords, position, keyword)) {
            put_padded(text, "");
            return;
        }
        if (keyword == 0) break;
        std::string item;
        if (keyword == 1) {
            item = node_name();
        } else if (keyword == 2) {
            item = system_version();
        } else {
            // The name is looked up at the first request and reused after that, so a later change
            // of USERNAME does not show here, though it does in SYUSER.
            if (!record.user_name_read) {
                record.user_name = user_name();
                record.user_name_read = true;
            }
            item = record.user_name;
        }
        std::size_t needed = item.size() + (answer.empty() ? 0 : 1);
        // Skips only this item; a shorter one later may still fit. With 8 characters and "ALPHA"
        // held, "10.0" needs 5 more and is dropped.
        if (answer.size() + needed > text.size()) continue;
        if (!answer.empty()) answer += ' ';
        answer += item;
    }
    put_padded(text, answer);
}

void SYOSNM(std::span<char> text) { put_padded(text, "WINDOWS-NT"); }

void SYUNQT(std::span<char> text) {
    std::string unique;
    // SYUNIQ replaces only the process number; the node name is still added. Process 4660 on node
    // ALPHA gives "1234-ALPHA".
    if (auto value = os::get_environment("SYUNIQ")) {
        unique = *value;
    } else {
        char hex[24];
        std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(os::process_id()));
        unique = hex;
    }
    std::string node = node_name();
    if (!node.empty()) unique += "-" + node;
    put_padded(text, unique);
}

void SYWAIT(float seconds) {
    // Fractions below a millisecond are dropped; nothing to wait for a negative
    // or non-numeric time.
    double milliseconds = std::floor(static_cast<double>(seconds) * 1000.0);
    // The negated test also catches NaN, for which every ordering comparison is false.
    if (!(milliseconds > 0.0)) return;
    // Half the maximum keeps the conversion back to int64_t in range; the full maximum would round
    // up to 2^63 as a double and overflow. An infinite time ends at this limit too.
    constexpr double longest = static_cast<double>(std::numeric_limits<int64_t>::max() / 2);
    int64_t left = static_cast<int64_t>(std::min(milliseconds, longest));
    while (left > 0) {
        sy_signal_point();
        // 125 ms is slept as 50, 50 and 25, with a signal check before each slice and one after
        // the last.
        const int64_t slice = std::min(left, kWaitSlice);
        os::sleep_milliseconds(slice);
        left -= slice;
    }
    sy_signal_point();
}

}  // namespace krv
