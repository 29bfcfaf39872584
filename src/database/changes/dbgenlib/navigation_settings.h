#pragma once
// The small settings that the navigation routines share with their callers
// (one record for the process): the length tolerance, the search direction
// flag and the switch of the stack check; and the checks that go with them.
// Implemented in navigation_settings.cpp.
#include <cstdint>

namespace krv {

struct NavigationSettings {
    float length_tolerance = 1.0F;  // millimetres; lengths not above it count as zero
    bool search_forward = true;     // read by the position counts among members
    int32_t stack_check = 1;        // 1: CHKSTK reports
};
NavigationSettings& navigation_settings();

float GETTOL();
void SETTOL(float tolerance);
// As SETTOL, answering the tolerance it replaces.
float XCHTOL(float tolerance);

void CSFORW(bool forward);
void CQFORW(bool& forward);

// Whether the current database is open for writing.
bool LWRIDB();
// Whether the element type belongs to the class IECOMP tests.
bool LECOMP(int32_t type);

// Reports navigation stacks and search tokens still in use beyond the
// current stack, on the current output channel, while the check is on.
void CHKSTK();
void STOCHK();
void STACHK();

}  // namespace krv
