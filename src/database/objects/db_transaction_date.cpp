/*
 * Splits the present time into the four fields and spells the month from a fixed table; the short
 * forms are cut from the full name, so a month out of range gives empty text in them too.
 */
#include "database/objects/db_transaction_date.h"

#include <array>
#include <cctype>
#include <string_view>

#include "system/text/dates/clock_timers.h"

namespace krv {
namespace {

constexpr std::array<std::string_view, 12> kMonths = {"January", "February", "March",     "April",
                                                      "May",     "June",     "July",      "August",
                                                      "September", "October", "November", "December"};

}  // namespace

void DB_TransactionDate::setNow() {
    TimeRecord now{};
    SYTIME(now);
    year = now.years_since_1900 + 1900;
    month = now.month;
    // The day is not lowered by one: day 3 at 5 o'clock gives 3 x 24 + 5 = 77.
    hourOfMonth = now.day * 24 + now.hour;
    secondOfHour = now.minute * 60 + now.second;
}

std::string DB_TransactionDate::monthName() const {
    return month >= 1 && month <= 12 ? std::string(kMonths[static_cast<std::size_t>(month - 1)]) : std::string();
}

std::string DB_TransactionDate::monthShort() const { return monthName().substr(0, 3); }

std::string DB_TransactionDate::monthShortUpper() const {
    std::string letters = monthShort();
    // toupper is undefined for negative values, hence the unsigned char.
    for (char& c : letters) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return letters;
}

}  // namespace krv
