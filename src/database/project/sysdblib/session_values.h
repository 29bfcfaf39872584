#pragma once
// The session values of the routine layer, one set per process: who is
// logged in, through which slot of the comms database, under which module.
// Implemented in session_values.cpp; the routines that read them in
// session_queries.cpp.
#include <array>
#include <cstdint>

namespace krv {

// An element reference as the routine layer hands it over: both words zero
// is the null reference.
using ElementWords = std::array<int32_t, 2>;

struct SessionValues {
    ElementWords user{};     // the USER element of the system database; null before login
    ElementWords comms{};    // the session's slot in the comms database; null without a slot
    ElementWords module{};   // the module element of the current module
    int32_t slot = 0;        // position of the slot in "/*C"; 0 without a slot
    int32_t module_number = 0;
    bool read_only = false;  // the user works read-only
    bool batch = false;      // no one at a terminal answers prompts
};
SessionValues& session_values();

bool UQBATC();
// Stores the flag and answers the previous value.
bool USBATC(bool on);

}  // namespace krv
