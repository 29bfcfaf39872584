#include "system/process/log_file.h"

#include <algorithm>
#include <array>

#include "module/program_arguments.h"
#include "support/narrow.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"
#include "system/files/project_id.h"
#include "system/process/banner.h"
#include "system/process/system_queries.h"
#include "system/text/dates/clock_timers.h"
#include "system/text/environment_text.h"
#include "system/text/fixed_text.h"
#include "system/text/numbers/number_text.h"
#include "system/text/text_utilities.h"

namespace krv {
namespace {

constexpr std::string_view kLogFile = "%MUVOLOG%";
constexpr std::string_view kAppendWords = "UNK, APPEND";
constexpr std::string_view kLineWords = "ST, VAR 256";

std::string field_text(std::span<const char> field) { return std::string(trim_right(view_of(field))); }

std::string formatted(int32_t value, std::string_view format) {
    std::array<char, 16> field{};
    const int32_t used = SYFMTI(value, format, field);
    const auto n = static_cast<std::size_t>(std::clamp<int32_t>(used, 0, narrow<int32_t>(field.size())));
    return std::string(field.data(), n);
}

// A number in its shortest form.
std::string shortest(int32_t value) { return formatted(value, " "); }

// The line cut to the most a line of either file may hold.
std::string cut_line(std::string line) {
    if (line.size() > kLogLineLength) line.resize(kLogLineLength);
    return line;
}

// The line of the words before the program, the program and the text. A
// long install path would push the text past the line's end, and the text
// is what tells why a start failed: the program's path gives way first,
// keeping its last components behind a cut mark, then the program goes
// whole; only a text too long for the line on its own is cut.
std::string line_with_program(const std::string& before, std::string_view program, std::string_view text) {
    constexpr std::string_view kCutMark = "...";
    const std::size_t fixed = before.size() + 1 + text.size();
    if (fixed + program.size() <= kLogLineLength) return before + std::string(program) + " " + std::string(text);
    std::string shown;
    if (fixed + kCutMark.size() < kLogLineLength) {
        const std::size_t room = kLogLineLength - fixed - kCutMark.size();
        std::string_view tail = program.substr(program.size() - std::min(room, program.size()));
        // Whole components only, where a separator leaves one.
        if (const std::size_t separator = tail.find('/'); separator != std::string_view::npos) {
            tail.remove_prefix(separator);
        }
        shown = std::string(kCutMark) + std::string(tail);
    }
    return cut_line(before + shown + " " + std::string(text));
}

// The user and this process: "user:unique".
std::string user_and_process() {
    std::array<char, 64> user{};
    std::array<char, 50> unique{};
    SYUSER(user);
    SYUNQT(unique);
    return field_text(user) + ":" + field_text(unique);
}

// Opens the file for appending, writes the lines and closes it; a file that
// cannot be opened takes nothing, and that is not reported.
void append_lines(std::string_view file, std::span<const std::string> lines) {
    int32_t token = 0;
    if (!FHFIND(file, kAppendWords, kLineWords, token)) return;
    for (const std::string& line : lines) {
        if (!FHWLIN(token, line)) break;
    }
    FHLOSE(token, "KEEP");
}

// Columns 1 to 20 of a log line: day and month, then hh:mm:ss.mmm and a blank.
std::string time_columns() {
    TimeRecord time{};
    SYTIME(time);
    std::string date = date_text(time);
    date.resize(16, ' ');
    return date.substr(5, 7) + formatted(time.hour, "I2") + ":" + formatted(time.minute, "I2") + ":" +
           formatted(time.second, "I2") + "." + formatted(time.millisecond, "I3") + " ";
}

std::string exiting_count_line() {
    const LogRecord& record = log_record();
    if (!record.restore_registered || record.restore_count == nullptr) return {};
    const int32_t count = record.restore_count(record.restore_context);
    if (count <= 0) return {};
    return "  [" + shortest(count) + " restore(s) from zudorer binary]";
}

std::string banner_line() {
    const BannerRecord& banner = banner_record();
    const auto length = static_cast<std::size_t>(std::max(banner.lengths[0], 0));
    return "  [" + banner.texts[0].substr(0, std::min(length, banner.texts[0].size())) + "]";
}

}  // namespace

LogRecord& log_record() {
    static LogRecord record;
    return record;
}

std::string program_name() {
    // The whole path, however deep the installation: the log cuts it to fit.
    std::array<char, 4096> argument{};
    int32_t length = 0;
    PRGARG(0, argument, length);
    const auto n = static_cast<std::size_t>(std::clamp<int32_t>(length, 0, narrow<int32_t>(argument.size())));
    return std::string(trim_right(std::string_view(argument.data(), n)));
}

bool SYLOGQ(std::string_view category) {
    LogRecord& record = log_record();
    if (record.option_state == -1) {
        std::array<char, 256> log_name{};
        const bool log_set = SYGENV("MUVOLOG", log_name) == 1;
        record.options.fill(' ');
        const bool options_set = SYGENV("MUVOLOGOPT", record.options) == 1;
        record.option_state = 0;
        if (log_set && options_set) {
            const std::string_view options = trim_right(view_of(record.options));
            record.option_state = options == "ALL" ? -2 : narrow<int32_t>(options.size());
        }
    }
    if (record.option_state == -2) return true;
    if (record.option_state <= 0) return false;
    category = trim_right(category);
    const std::string_view options(record.options.data(), static_cast<std::size_t>(record.option_state));
    return !category.empty() && options.find(category) != std::string_view::npos;
}

void SYLOGW(std::string_view text) {
    LogRecord& record = log_record();
    if (record.log_state == -1) {
        record.log_state = 0;
        std::array<char, 256> log_name{};
        record.logging = SYGENV("MUVOLOG", log_name) == 1;
        if (record.logging) {
            record.prefix = user_and_process() + " ";
            record.program = program_name();
        }
    }
    if (!record.logging) return;

    std::array<std::string, 3> lines;
    std::size_t count = 0;
    lines[count++] = line_with_program(time_columns() + record.prefix, record.program, trim_right(text));
    if (text.starts_with("Exiting")) {
        std::string restores = exiting_count_line();
        if (!restores.empty()) lines[count++] = cut_line(std::move(restores));
        lines[count++] = cut_line(banner_line());
    }
    append_lines(kLogFile, std::span<const std::string>(lines.data(), count));
}

std::string log_file_refusal() {
    LogRecord& record = log_record();
    if (record.refusal_asked) return {};
    record.refusal_asked = true;
    std::array<char, 256> log_name{};
    if (SYGENV("MUVOLOG", log_name) != 1) return {};
    int32_t token = 0;
    if (!FHFIND(kLogFile, kAppendWords, kLineWords, token)) {
        const std::string why(trim_right(FLSTXT()));
        return why.empty() ? std::string("refused") : why;
    }
    FHLOSE(token, "KEEP");
    return {};
}

void SYLOGC(RestoreCountRoutine routine, intptr_t context) {
    LogRecord& record = log_record();
    record.restore_count = routine;
    record.restore_context = context;
    record.restore_registered = routine != nullptr;
}

void SYDEAD(std::string_view exit_text) {
    const LogRecord& record = log_record();
    if (record.session[0] == 0 || record.session[1] == 0 || record.slot == 0 || !UQSETP()) return;

    std::array<int32_t, 3> project{};
    UQPROJ(project);
    std::string file = "%";
    for (int32_t letter : project) file += static_cast<char>(letter & 0xFF);
    file += "MAC%/dead_users";

    std::array<char, 16> date{};
    std::array<char, 8> clock{};
    SYDATE(date);
    SYCLCK(clock);
    const std::string before = std::string(view_of(date).substr(5, 6)) + " " + std::string(view_of(clock)) + " " +
                               user_and_process() + " " + shortest(record.session[0]) + "/" +
                               shortest(record.session[1]) + " " + shortest(record.slot) + " ";
    const std::array<std::string, 1> lines{line_with_program(before, program_name(), trim_right(exit_text))};
    append_lines(file, lines);
}

void SYDEAI(std::span<const int32_t, 2> reference, int32_t slot) {
    LogRecord& record = log_record();
    record.session = {reference[0], reference[1]};
    record.slot = slot;
}

}  // namespace krv
