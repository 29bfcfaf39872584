#pragma once
// The end codes of the current component: its base symbol key, the end code
// the key's characters from the third on give, and the connection codes at
// its arrive and leave p-points; and the leave-tube length of a member
// corrected for attachments that lie off the tube path.
// Implemented in spool_component_keys.cpp and spool_attachments.cpp.
#include <cstdint>
#include <string>

namespace krv {

struct ComponentEndCodes {
    std::string base_key = "NULL";
    int32_t end_code = 0;
    int32_t arrive_connection = 0;
    int32_t leave_connection = 0;
    // The p-point whose connection could not be read, else 0.
    int32_t unread_ppoint = 0;
};

// Of the current element, whose arrive and leave p-points are given (a
// p-point number below 1 gives the "none" code).
void component_end_codes(int32_t arrive, int32_t leave, ComponentEndCodes& codes);

// The leave-tube length of the current member, corrected when it is an
// attachment lying off the tube path; below the offset tolerance it is 0.
void SPLATC(float& length);

}  // namespace krv
