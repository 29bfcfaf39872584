#pragma once
// The date the transaction-database helpers name their monthly elements by:
// a year, a month, the hour of the month (day x 24 + hour) and the second of
// the hour (minute x 60 + second).
// Implemented in db_transaction_date.cpp.
#include <cstdint>
#include <string>

namespace krv {

class DB_TransactionDate {
public:
    int32_t year = 0;
    int32_t month = 0;
    int32_t hourOfMonth = 0;
    int32_t secondOfHour = 0;

    // The present local time.
    void setNow();
    // "January" to "December"; the empty text for a month outside 1 to 12.
    std::string monthName() const;
    // Its first three letters, and those upper-cased ("JAN").
    std::string monthShort() const;
    std::string monthShortUpper() const;
};

}  // namespace krv
