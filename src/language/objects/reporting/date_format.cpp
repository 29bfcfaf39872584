/*
 * Writes dates as text after a string of field letters and reads date texts back into numbers.
 * formatDate is the centre: formatDateTime feeds it the members of a DATETIME, and formatText the
 * fields that zek_read_date_text picks out of a string. That reading uses one DateTextReader whose
 * position moves on from call to call, so the order of the calls is the grammar of the text. No
 * error is raised for a bad date: unreadable fields become 0, and numbers out of range are written
 * all the same.
 */
#include "language/objects/reporting/date_format.h"

#include <array>
#include <charconv>
#include <cstdlib>

#include "language/macro/variable/zek_variable.h"
#include "language/objects/reporting/class_methods.h"
#include "language/objects/reporting/class_types.h"

namespace krv {
namespace {

// Three characters per month without gaps: writing takes the name at index * 3, and reading
// divides a found position by 3 to get the month back. Both break if a name has another length.
constexpr std::string_view kShortMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
// Padded to the nine characters of September, so that full names take equal room and what follows
// them lines up.
constexpr std::array<std::string_view, 12> kFullMonths{"January  ", "February ", "March    ", "April    ",
                                                       "May      ", "June     ", "July     ", "August   ",
                                                       "September", "October  ", "November ", "December "};

// At least two digits: a leading 0 below 10.
void append_two_digits(std::string& text, int32_t value) {
    // 7 becomes 07 and 123 stays 123; a negative value gets no 0, so -5 stays -5.
    if (value >= 0 && value < 10) text += '0';
    text += std::to_string(value);
}

void append_month(std::string& text, int32_t month, int32_t form) {
    // A month outside the year has no name: its number stands in every form.
    if (form == 0 || month < 1 || month > 12) return append_two_digits(text, month);
    const auto index = static_cast<std::size_t>(month - 1);
    // Month 3 in form 1 has index 2 and takes the three characters from 6, Mar.
    text += form == 1 ? kShortMonths.substr(index * 3, 3) : kFullMonths[index];
}

// Four digits means the year as it stands, without leading zeros. With two, 2024 gives the
// characters from index 2, which are 24, and year 5 goes through the last branch and gives 05.
void append_year(std::string& text, int32_t year, int32_t digits) {
    const std::string whole = std::to_string(year);
    if (digits == 4) {
        text += whole;
    } else if (whole.size() >= 3) {
        text += whole.substr(2, 2);
    } else {
        // A year below 100 has no third character: its last two digits.
        append_two_digits(text, std::abs(year % 100));
    }
}

// The reader of a date text: blanks between words, a field not there left 0.
class DateTextReader {
public:
    explicit DateTextReader(std::string_view text) : text_(text) {}

    // Moves past the digits even when the number is too large, so that the next read starts behind
    // them. Without digits from_chars fails and the answer is 0.
    int32_t integer() {
        skip_blanks();
        std::size_t end = at_;
        if (end < text_.size() && (text_[end] == '-' || text_[end] == '+')) ++end;
        while (end < text_.size() && text_[end] >= '0' && text_[end] <= '9') ++end;
        int32_t value = 0;
        const std::string_view digits = text_.substr(at_, end - at_);
        // from_chars takes a minus but no plus, so a leading plus is stepped over: +5 reads as 5.
        const std::size_t sign = !digits.empty() && digits[0] == '+' ? 1 : 0;
        // A number beyond 32 bits reads as 0, as an unreadable one does.
        if (std::from_chars(digits.data() + sign, digits.data() + digits.size(), value).ec != std::errc{}) value = 0;
        at_ = end;
        return value;
    }
    // Skips one character whatever it is, so 09.30 reads like 09:30.
    void separator() {
        skip_blanks();
        if (at_ < text_.size()) ++at_;
    }
    // The result is a view into the reader's text and must not outlive it; at the end of the text
    // it is empty.
    std::string_view word() {
        skip_blanks();
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] != ' ') ++at_;
        return text_.substr(start, at_ - start);
    }

private:
    void skip_blanks() {
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    }

    std::string_view text_;
    // Does not go beyond text_.size(), since substr would throw for a start past the end.
    std::size_t at_ = 0;
};

// Both constructor forms: none or one STRING argument.
ZEKVariable* construct_date_format(ZEKBaseObject* /*self*/, ClassArguments arguments, int32_t count) {
    std::string format;
    // count includes the result slot at arguments[0], so 2 means that a STRING was given; below
    // that the default format applies.
    if (count >= 2) zek_string_argument(arguments, 1, format);
    zek_store_object(*arguments[0], count >= 2 ? std::make_unique<ZEKDateFormat>(std::move(format))
                                               : std::make_unique<ZEKDateFormat>());
    return arguments[0];
}

ZEKVariable* set_month(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKDateFormat* format = class_object<ZEKDateFormat>(self);
    std::string form;
    if (format != nullptr && zek_string_argument(arguments, 1, form)) format->setMonth(form);
    return nullptr;
}

ZEKVariable* set_year(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKDateFormat* format = class_object<ZEKDateFormat>(self);
    double digits = 0.0;
    if (format != nullptr && zek_real_argument(arguments, 1, digits)) format->setYear(digits);
    return nullptr;
}

ZEKVariable* string_of_datetime(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    const ZEKDateFormat* format = class_object<ZEKDateFormat>(self);
    if (format == nullptr || arguments.size() < 2 || arguments[1] == nullptr) return nullptr;
    return zek_string_result(format->formatDateTime(*arguments[1]->resolve()));
}

ZEKVariable* string_of_text(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    const ZEKDateFormat* format = class_object<ZEKDateFormat>(self);
    std::string text;
    if (format == nullptr || !zek_string_argument(arguments, 1, text)) return nullptr;
    return zek_string_result(format->formatText(text));
}

}  // namespace

// For 09:30 05 Mar 2024 the reads give 9, 30, 5, the word Mar and 2024. Mar is found at 6, so the
// month is 6 / 3 + 1 = 3. The search minds case and length: mar and March are not found and give
// 0.
ZEKDateText zek_read_date_text(std::string_view text) {
    DateTextReader reader(text);
    ZEKDateText date;
    date.hour = reader.integer();
    reader.separator();
    date.minute = reader.integer();
    date.day = reader.integer();
    const std::string_view month = reader.word();
    // find answers 0 for an empty word, which would turn a missing month into January, so the
    // empty word is tested first.
    const std::size_t at = month.empty() ? std::string_view::npos : kShortMonths.find(month);
    date.month = at == std::string_view::npos ? 0 : static_cast<int32_t>(at / 3 + 1);
    date.year = reader.integer();
    return date;
}

void ZEKDateFormat::assign(const ZEKDateFormat& source) {
    format_ = source.format_;
    monthForm_ = source.monthForm_;
    yearDigits_ = source.yearDigits_;
}

// The match is exact, so a form in lower case selects numbers.
void ZEKDateFormat::setMonth(std::string_view form) {
    monthForm_ = form == "BRIEF" ? 1 : form == "FULL" ? 2 : 0;
}

// 2.9 gives two digits; NaN fails both comparisons and gives four.
void ZEKDateFormat::setYear(double digits) {
    // As an integer with the fraction dropped; a value beyond 32 bits is no 2.
    yearDigits_ = digits >= 2.0 && digits < 3.0 ? 2 : 4;
}

// Blanks in the format are skipped, and one is put between two fields that have no other character
// between them. For 5 March 2024 with numeric months, D/M/Y gives 05/03/2024, DMY gives 05 03
// 2024, and D, Y gives 05,2024.
std::string ZEKDateFormat::formatDate(int32_t hour, int32_t minute, int32_t day, int32_t month, int32_t year) const {
    std::string text;
    bool joined = true;  // nothing needs a blank before it
    for (const char letter : format_) {
        if (letter == ' ') continue;
        if (letter != 'T' && letter != 'H' && letter != 'D' && letter != 'M' && letter != 'Y') {
            text += letter;
            joined = true;
            continue;
        }
        if (!joined) text += ' ';
        joined = false;
        switch (letter) {
            // The minute is written only for this letter; H gives the hour alone.
            case 'T':
                append_two_digits(text, hour);
                text += ':';
                append_two_digits(text, minute);
                break;
            case 'H': append_two_digits(text, hour); break;
            case 'D': append_two_digits(text, day); break;
            case 'M': append_month(text, month, monthForm_); break;
            default: append_year(text, year, yearDigits_); break;
        }
    }
    return text;
}

std::string ZEKDateFormat::formatDateTime(const ZEKVariable& datetime) const {
    // The day of the month comes from the member named DATE.
    return formatDate(zek_whole_member(datetime, "HOUR"), zek_whole_member(datetime, "MINUTE"),
                      zek_whole_member(datetime, "DATE"), zek_whole_member(datetime, "MONTH"),
                      zek_whole_member(datetime, "YEAR"));
}

// An empty text reads as zeros, which the default settings write as 00:00 00 00 0.
std::string ZEKDateFormat::formatText(std::string_view text) const {
    const ZEKDateText date = zek_read_date_text(text);
    return formatDate(date.hour, date.minute, date.day, date.month, date.year);
}

void zek_register_dateformat() {
    // STRING takes either a DATETIME or a STRING; the second form rewrites a date text in this
    // object's format.
    const std::array<ClassMethod, 8> methods{{
        {"DATEFORMAT", construct_date_format, {}},
        {"DATEFORMAT", construct_date_format, {"STRING"}},
        {"ASSIGN", assign_class_object<ZEKDateFormat>, {"DATEFORMAT"}},
        {"VALID", class_object_valid, {}},
        {"MONTH", set_month, {"STRING"}},
        {"YEAR", set_year, {"REAL"}},
        {"STRING", string_of_datetime, {"DATETIME"}},
        {"STRING", string_of_text, {"STRING"}},
    }};
    zek_register_class("DATEFORMAT", destroy_class_object, methods);
}

}  // namespace krv
