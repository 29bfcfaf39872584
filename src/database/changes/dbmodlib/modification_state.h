#pragma once
// The permission check's shared record: the elements the checks passed last,
// the kept message number, the protection state and the access-control
// switch, with whether the project's access-control root is active as last
// read (found again after BTSINI, which a switch of databases calls).
#include <array>
#include <cstdint>

namespace krv {

struct ModificationCheckRecord {
    std::array<int32_t, 2> passed{};          // BTSELE's
    std::array<int32_t, 2> passed_quietly{};  // BTMOD's
    int32_t kept_message = 0;
    int32_t protection = 0;
    bool access_control = true;
    int32_t root_active = -1;  // -1 not read yet, else 0 or 1
};

inline ModificationCheckRecord& modification_checks() {
    static constinit ModificationCheckRecord record{};
    return record;
}

// Keeps the message number of a refused check and, with report, prints it:
// number 6 as message 232 of module 41, any other by its combined number.
// Answers false.
bool check_refused(int32_t message, bool report);

}  // namespace krv
