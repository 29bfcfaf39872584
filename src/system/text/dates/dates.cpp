// Date-time stamps: made from the clock, read from text, compared and printed.
#include "system/text/dates/dates.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/text/fixed_text.h"
#include "system/text/int_text_routines.h"
#include "system/text/numbers/number_text.h"

namespace krv {
namespace {

// Converts moments between the clock, text and the four-word stamp. DATAIN hands its text to
// read_stamp, which squeezes the blanks with UTSTRP and then walks the words with a StampReader in
// the fixed order time, day, month, year. AFTERD reads two texts through DATAIN and leaves the
// ordering to CMPDTM, which works because the words run from year down to seconds. DECDAT takes
// the packed words apart again with the same factors, 24 and 60.
constexpr int32_t kBlank = ' ';
constexpr std::size_t kStampTextLength = 17;
constexpr std::array<std::string_view, 12> kMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// These bounds apply to a year written in the text; one filled in from the clock is not checked
// against them.
constexpr int32_t kEarliestYear = 1995;
constexpr int32_t kLatestYear = 2100;

bool leap_year(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month a word names by its letters, 0 for none. Later rules override
// earlier ones for the same first letter, as they are written.
int32_t month_of(std::span<const int32_t> word) {
    // Positions past the end read as 0, so a short word matches no letter instead of reading
    // outside the span.
    auto letter = [&](std::size_t i) { return i < word.size() ? word[i] : 0; };
    int32_t month = 0;
    switch (letter(0)) {
        case 'J':
            if (letter(1) == 'A') month = 1;
            // The order matters: "JUL" is first set to 6 by its U and then to 7 by its L, while
            // "JUN" stays at 6.
            if (letter(1) == 'U') month = 6;
            if (letter(2) == 'L') month = 7;
            break;
        case 'F': month = 2; break;
        case 'M':
            if (letter(2) == 'R') month = 3;
            if (letter(2) == 'Y') month = 5;
            break;
        case 'A':
            if (letter(1) == 'P') month = 4;
            if (letter(1) == 'U') month = 8;
            break;
        case 'S': month = 9; break;
        case 'O': month = 10; break;
        case 'N': month = 11; break;
        case 'D': month = 12; break;
        default: break;
    }
    return month;
}

// Reads the text of a stamp after its blanks were squeezed: the words in
// order, each number read whole by UTATOI.
class StampReader {
public:
    // Only a view is held, so the text must outlive the reader.
    explicit StampReader(std::span<const int32_t> text) : text_(text) {}

    bool at_end() const { return position_ >= text_.size(); }

    // The characters up to the next occurrence of `stop` (or the end), which is skipped.
    std::span<const int32_t> take_until(int32_t stop) {
        const auto from = position_;
        while (position_ < text_.size() && text_[position_] != stop) ++position_;
        const auto part = text_.subspan(from, position_ - from);
        // Steps over the stop character: on "12:30 5 MAR" a stop of ':' returns "12" and leaves
        // the position at the 3. At the end of the text there is nothing to skip, and further
        // calls return an empty part.
        if (position_ < text_.size()) ++position_;
        return part;
    }
    int32_t number_until(int32_t stop) {
        int32_t value = 0;
        // An empty or non-numeric word gives 0, which the day and year ranges in read_stamp
        // refuse.
        UTATOI(take_until(stop), value);
        return value;
    }
    bool contains(int32_t character) const {
        return std::find(text_.begin() + static_cast<std::ptrdiff_t>(position_), text_.end(), character) !=
               text_.end();
    }

private:
    std::span<const int32_t> text_;
    std::size_t position_ = 0;
};

// Reads the stamp; false for a text that names no real moment.
bool read_stamp(std::span<const int32_t> given, int32_t length, std::span<int32_t, 4> stamp) {
    // A copy is needed because UTSTRP edits in place; the clamp keeps a negative or too large
    // length within the given words.
    std::vector<int32_t> text(given.begin(),
                              given.begin() + std::clamp<int32_t>(length, 0, narrow<int32_t>(given.size())));
    int32_t squeezed = narrow<int32_t>(text.size());
    UTSTRP(text, squeezed);
    std::span<const int32_t> rest = std::span<const int32_t>(text).first(static_cast<std::size_t>(squeezed));
    // UTSTRP leaves one blank at the front, which would otherwise make the first word empty.
    if (!rest.empty() && rest[0] == kBlank) rest = rest.subspan(1);
    StampReader reader(rest);

    // Without a time the moment is midnight. The hour word must be set before the day is added to
    // it below.
    stamp[2] = 0;
    stamp[3] = 0;
    if (reader.contains(':')) {
        const int32_t hour = reader.number_until(':');
        const int32_t minute = reader.number_until(kBlank);
        // 24:00 is the end of a day; any other time must lie within one.
        const bool end_of_day = hour == 24 && minute == 0;
        if (hour < 0 || minute < 0 || minute > 59 || (hour > 23 && !end_of_day)) return false;
        stamp[2] = hour;
        // The text carries no seconds, so minute 30 is stored as 1800.
        stamp[3] = minute * 60;
    }
    const int32_t day = reader.number_until(kBlank);
    if (day < 1 || day > 31) return false;
    // Day 5 at 12:30 gives 12 + 120 = 132. With 24:00 it gives 24 + 120 = 144, the same word as
    // 0:00 on day 6.
    stamp[2] += day * 24;

    std::vector<int32_t> word{0};
    const auto letters = reader.take_until(kBlank);
    word.insert(word.end(), letters.begin(), letters.end());
    // UPCASE expects a counted text, so the first word holds the number of letters; month_of then
    // gets the letters without it.
    word[0] = narrow<int32_t>(letters.size());
    UPCASE(word);
    const int32_t month = month_of(std::span<const int32_t>(word).subspan(1));
    if (month == 0) return false;
    stamp[1] = month;
    if (day == 31 && (month == 4 || month == 6 || month == 9 || month == 11)) return false;
    // The year is not known yet, so 29 February passes here and is settled by the leap year test
    // at the end.
    if (month == 2 && day > 29) return false;

    int32_t year = 0;
    if (!reader.at_end()) {
        // The stop -1 is meant to match no character, so the whole rest is read as the year; "2026
        // x" therefore reads as 0 and is refused.
        year = reader.number_until(-1);
        if (year < kEarliestYear || year > kLatestYear) return false;
    } else {
        TimeRecord now{};
        SYTIME(now);
        year = now.years_since_1900 + 1900;
    }
    stamp[0] = year;
    // 29 February passes for 2028 but not for 2026.
    return !(month == 2 && day == 29 && !leap_year(year));
}

void put_field(std::span<char> text, std::size_t from, std::size_t width, int32_t value, std::string_view format) {
    std::array<char, 8> field{};
    // The width may be at most 8, and from + width must stay within text, since neither is
    // checked.
    auto piece = std::span<char>(field).first(width);
    SYFMTI(value, format, piece);
    std::copy(piece.begin(), piece.end(), text.begin() + static_cast<std::ptrdiff_t>(from));
}

}  // namespace

void MAKDTM(std::span<int32_t, 4> stamp, int32_t mode) {
    const RoutineTrace<kLibrariesFlag> trace("clock/MAKDTM");
    if (mode == 1) {
        TimeRecord now{};
        SYTIME(now);
        stamp[0] = now.years_since_1900 + 1900;
        stamp[1] = now.month;
        // 14:30:20 on day 5 is stored as 5 x 24 + 14 = 134 and 30 x 60 + 20 = 1820.
        stamp[2] = now.day * 24 + now.hour;
        stamp[3] = now.minute * 60 + now.second;
    } else if (mode == 2) {
        std::fill(stamp.begin(), stamp.end(), 0);
    }
}

void DATAIN(std::span<const int32_t> text, int32_t length, std::span<int32_t, 4> stamp, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("clock/DATAIN");
    // A refused text can leave the stamp partly filled, because read_stamp stores each word as it
    // goes.
    status = read_stamp(text, length, stamp) ? 0 : kUnreadableDate;
}

bool CMPDTM(std::span<const int32_t, 4> a, std::span<const int32_t, 4> b) {
    const RoutineTrace<kLibrariesFlag> trace("clock/CMPDTM");
    // "Not earlier" includes equality. Seconds count too, so a clock stamp of 14:30:20 is later
    // than one read from "14:30" on the same day.
    return !std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

bool AFTERD(std::span<const int32_t> text1, int32_t length1, std::span<const int32_t> text2, int32_t length2,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("clock/AFTERD");
    DateStamp first{};
    DateStamp second{};
    DATAIN(text1, length1, first, status);
    // The status of the first unreadable text is the one returned; text 2 is then not read.
    if (status != 0) return false;
    DATAIN(text2, length2, second, status);
    if (status != 0) return false;
    // CMPDTM is also true for equal stamps, so these are ruled out first to make the answer
    // strictly later.
    if (first == second) return false;
    return CMPDTM(second, first);
}

void DECDAT(std::span<const int32_t, 4> stamp, std::span<char> text, int32_t& length) {
    const RoutineTrace<kLibrariesFlag> trace("clock/DECDAT");
    std::array<char, kStampTextLength> out{};
    // Hour and day come out of one word: 134 gives hour 134 % 24 = 14 and, below, day 134 / 24 =
    // 5.
    put_field(out, 0, 2, stamp[2] % 24, "R");
    out[2] = ':';
    // The division drops the seconds: 1820 shows as minute 30.
    put_field(out, 3, 2, stamp[3] / 60, "I2");
    out[5] = ' ';
    put_field(out, 6, 2, stamp[2] / 24, "R");
    out[8] = ' ';
    const int32_t month = stamp[1];
    const std::string_view name = month >= 1 && month <= 12 ? kMonthNames[static_cast<std::size_t>(month - 1)] : "???";
    std::copy(name.begin(), name.end(), out.begin() + 9);
    out[12] = ' ';
    put_field(out, 13, 4, stamp[0], "R");
    put_padded(text, view_of(out));
    length = static_cast<int32_t>(kStampTextLength);
}

}  // namespace krv
