#pragma once
// The session values of the routine layer, one set per process.
// Implemented in session_values.cpp.
namespace krv {

struct SessionValues {
    bool batch = false;  // no one at a terminal answers prompts
};
SessionValues& session_values();

bool UQBATC();
// Stores the flag and answers the previous value.
bool USBATC(bool on);

}  // namespace krv
