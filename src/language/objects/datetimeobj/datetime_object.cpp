// DATETIME: its definition, its constructor from now, numbers, a month's
// name or a text, and the checks of the parts.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "language/macro/command_engine.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/objects/datetime_object.h"
#include "language/objects/system_objects.h"
#include "language/values/expression_library.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/dates/clock_timers.h"
#include "system/text/numbers/number_text.h"

namespace krv {
namespace {


constexpr int32_t kModule = 161;
constexpr std::array<std::string_view, 12> kMonthWords = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",
                                                          "MAY",     "JUNE",     "JULY",      "AUGUST",
                                                          "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

std::string number_text(int32_t value) {
    std::array<char, 10> field{};
    const int32_t used = std::clamp(SYFMTI(value, " ", field), 0, static_cast<int32_t>(field.size()));
    return std::string(field.data(), static_cast<std::size_t>(used));
}

void insert(int32_t slot, std::string_view text) { MRSNCH(slot, text, static_cast<int32_t>(text.size())); }

int32_t unusable_argument(int32_t position) {
    insert(1, std::to_string(position));
    insert(2, "datetime()");
    return ZEKCEO(kModule, 7, true);
}

bool is_leap(int32_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int32_t month_length(int32_t month, int32_t year) {
    if (month == 2) return is_leap(year) ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

bool begins(std::string_view name, std::string_view month) {
    return name.size() <= month.size() && month.substr(0, name.size()) == name;
}

std::vector<std::string_view> words_of(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t\n", at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(text.find_first_of(" \t\n", start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

bool integer_of(std::string_view word, int32_t& value) { return !word.empty() && TXTTOI(word, value); }

std::string trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return {};
    return std::string(text.substr(start, text.find_last_not_of(' ') - start + 1));
}

std::string string_of(int32_t token) {
    std::array<int32_t, 256> words{};
    int32_t length = 0;
    if (!NXGFSV(token, words, static_cast<int32_t>(words.size()), length)) return {};
    std::string text;
    for (int32_t i = 0; i < std::clamp<int32_t>(length, 0, 256); ++i) text += static_cast<char>(words[static_cast<std::size_t>(i)] & 0xFF);
    return text;
}

std::string type_of(int32_t token) {
    std::array<char, 32> field{};
    field.fill(' ');
    ZEKGTY(token, field);
    std::string type(field.data(), field.size());
    type.erase(type.find_last_not_of(' ') + 1);
    return type;
}

// The parts of the numeric constructor's arguments.
bool parts_of_arguments(std::span<const int32_t> tokens, DatetimeParts& parts, int32_t& error) {
    parts = {};
    const std::size_t given = tokens.size() - 1;
    for (std::size_t i = 0; i < std::min<std::size_t>(given, parts.size()); ++i) {
        const int32_t token = tokens[i + 1];
        const int32_t position = static_cast<int32_t>(i) + 1;
        if (i == 1 && type_of(token) == "STRING") {
            if (!ZEKIST(token)) {
                error = unusable_argument(position);
                return false;
            }
            const std::string name = trimmed(string_of(token)).substr(0, 10);
            if (name.empty()) {
                error = unusable_argument(position);
                return false;
            }
            if (!DTCTOI(name, parts[1], error)) return false;
            continue;
        }
        double value = 0.0;
        if (!ZEKGRV(token, value)) {
            error = unusable_argument(position);
            return false;
        }
        parts[i] = static_cast<int32_t>(std::clamp(std::trunc(value), -2.0e9, 2.0e9));
    }
    return true;
}

}  // namespace

bool DTCTOI(std::string_view name, int32_t& month, int32_t& error) {
    const RoutineTrace<kLibrariesFlag> trace("datetimeobj/DTCTOI");
    if (name.size() < 3 || name.size() > 9) {
        insert(1, name);
        error = ZEKCEO(kModule, 49, true);
        return false;
    }
    for (std::size_t m = 0; m < kMonthWords.size(); ++m) {
        if (begins(name, kMonthWords[m])) {
            month = static_cast<int32_t>(m) + 1;
            return true;
        }
    }
    for (int32_t m = 1; m <= 12; ++m) {
        std::array<char, 64> text{};
        int32_t length = 0;
        MRMESN(kModule, 100 + m, text, length);
        const std::string_view message(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, 64)));
        if (!message.empty() && begins(name, message)) {
            month = m;
            return true;
        }
    }
    month = 13;
    return true;
}

bool DTCHCK(const DatetimeParts& parts, int32_t& error) {
    const RoutineTrace<kLibrariesFlag> trace("datetimeobj/DTCHCK");
    const auto [year, month, day, hour, minute, second] = parts;
    const auto refuse = [&error](int32_t message, std::initializer_list<int32_t> values) {
        int32_t slot = 1;
        for (const int32_t value : values) insert(slot++, number_text(value));
        error = ZEKCEO(kModule, message, true);
        return false;
    };
    if (year < 1901 || year > 9999) return refuse(48, {year});
    if (month < 1 || month > 12) return refuse(49, {month});
    if (day < 1 || day > month_length(month, year)) return refuse(50, {day, month, year});
    if (hour < 0 || hour > 23) return refuse(51, {hour});
    if (minute < 0 || minute > 59) return refuse(52, {minute});
    if (second < 0 || second > 59) return refuse(53, {second});
    return true;
}

bool datetime_from_text(std::string_view text, DatetimeParts& parts, int32_t& error) {
    parts = {};
    const std::vector<std::string_view> words = words_of(text);
    const auto refuse = [&error] {
        error = unusable_argument(1);
        return false;
    };
    if (words.size() != 4) return refuse();
    const std::string_view time = words[0];
    const std::size_t colon = time.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == time.size()) return refuse();
    if (!integer_of(time.substr(0, colon), parts[3]) || !integer_of(time.substr(colon + 1), parts[4])) {
        return refuse();
    }
    if (!integer_of(words[1], parts[2])) return refuse();
    if (!DTCTOI(words[2], parts[1], error)) return false;
    if (!integer_of(words[3], parts[0])) return refuse();
    return DTCHCK(parts, error);
}

int32_t new_datetime(const DatetimeParts& parts) {
    const int32_t token = ZEKCV(" ", 1, "DATETIME", 8, false);
    for (std::size_t i = 0; i < parts.size(); ++i) ZEKSOR(token, kDatetimeMembers[i], parts[i]);
    return token;
}

int32_t DTNEW(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kLibrariesFlag> trace("datetimeobj/DTNEW");
    if (tokens.empty()) return 0;
    DatetimeParts parts{};
    int32_t error = 0;
    if (tokens.size() == 1) {
        TimeRecord now{};
        SYTIME(now);
        parts = {now.years_since_1900 + 1900, now.month, now.day, now.hour, now.minute, now.second};
    } else if (type_of(tokens[1]) == "STRING") {
        if (!ZEKIST(tokens[1])) return unusable_argument(1);
        if (!datetime_from_text(string_of(tokens[1]), parts, error)) return error;
    } else if (!parts_of_arguments(tokens, parts, error) || !DTCHCK(parts, error)) {
        return error;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) ZEKSOR(tokens[0], kDatetimeMembers[i], parts[i]);
    return tokens[0];
}

void DTOINI() {
    const RoutineTrace<kLibrariesFlag> trace("datetimeobj/DTOINI");
    // The engine keeps definitions for good: a second start of the library
    // in one process finds them there.
    if (ZEKSDX("DATETIME")) return;
    ZEKDFO("DATETIME");
    for (const std::string_view member : kDatetimeMembers) ZEKDMB(member, "REAL");
    ZEKEDO();
    struct Method {
        std::string_view name;
        std::string_view arguments;
        DatetimeMethod* routine;
    };
    constexpr std::array<Method, 21> kMethods = {{
        {"DATETIME", "", DTNEW},
        {"DATETIME", "STRING", DTNEW},
        {"DATETIME", "REAL,REAL,REAL", DTNEW},
        {"DATETIME", "REAL,STRING,REAL", DTNEW},
        {"DATETIME", "REAL,REAL,REAL,REAL,REAL", DTNEW},
        {"DATETIME", "REAL,STRING,REAL,REAL,REAL", DTNEW},
        {"DATETIME", "REAL,REAL,REAL,REAL,REAL,REAL", DTNEW},
        {"DATETIME", "REAL,STRING,REAL,REAL,REAL,REAL", DTNEW},
        {"DATE", "", DTDATE},
        {"GEQ", "DATETIME", DTGEQ},
        {"GT", "DATETIME", DTGT},
        {"HOUR", "", DTHOUR},
        {"LEQ", "DATETIME", DTLEQ},
        {"LT", "DATETIME", DTLT},
        {"MINUTE", "", DTMIN},
        {"MONTH", "", DTMNTH},
        {"MONTHSTRING", "", DTMNST},
        {"SECOND", "", DTSEC},
        {"SET", "", DTSET},
        {"STRING", "", DTSTRG},
        {"YEAR", "", DTYEAR},
    }};
    for (const Method& method : kMethods) zek_define_method(method.name, "DATETIME", method.arguments, method.routine);
}

}  // namespace krv
