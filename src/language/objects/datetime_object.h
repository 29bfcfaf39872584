#pragma once
// The DATETIME object of the macro language: a date and a time of day to the
// second in six REAL members, made for now, from numbers, a month's name or
// a text, checked, compared and written with the month's name. Method
// routines take the call's tokens (the receiver first) and their count and
// answer the token of the result or of an ERROR of module 161.
// Implemented in datetimeobj/.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

using DatetimeMethod = int32_t(std::span<const int32_t> tokens, int32_t& count, int32_t& error);

DatetimeMethod DTNEW;
DatetimeMethod DTDATE;
DatetimeMethod DTHOUR;
DatetimeMethod DTMIN;
DatetimeMethod DTMNTH;
DatetimeMethod DTSEC;
DatetimeMethod DTYEAR;
DatetimeMethod DTGEQ;
DatetimeMethod DTGT;
DatetimeMethod DTLEQ;
DatetimeMethod DTLT;
DatetimeMethod DTMNST;
DatetimeMethod DTSET;
DatetimeMethod DTSTRG;

// Year, month, day, hour, minute and second, and the members holding them.
using DatetimeParts = std::array<int32_t, 6>;
inline constexpr std::array<std::string_view, 6> kDatetimeMembers = {"YEAR", "MONTH", "DATE",
                                                                     "HOUR", "MINUTE", "SECOND"};

// The month of a name: true with 1 to 12, or 13 when no month begins so;
// false with the ERROR (161, 49) for a name of fewer than 3 or more than 9
// characters.
bool DTCTOI(std::string_view name, int32_t& month, int32_t& error);
// True when every part lies in its range; false with the ERROR of the first
// that does not.
bool DTCHCK(const DatetimeParts& parts, int32_t& error);
// The receiver against the other DATETIME by the REAL comparison named (GEQ,
// GT, LEQ, LT): the token of the BOOLEAN answer or of the failure.
int32_t DTCOMP(int32_t receiver, int32_t other, std::string_view comparison);
// The parts of a text "hh:mm day month year"; false with the ERROR.
bool datetime_from_text(std::string_view text, DatetimeParts& parts, int32_t& error);
// A new DATETIME filled with the parts, unchecked.
int32_t new_datetime(const DatetimeParts& parts);

}  // namespace krv
