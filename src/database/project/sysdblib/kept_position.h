#pragma once
// The caller's current element kept while a routine of the administration
// libraries walks elsewhere: the current-element stack is saved when the
// keeper is made and made current again when it goes, whatever the routine
// left in the kernel's error (the error stays as the routine left it).
// Implemented in kept_position.cpp.
#include <cstdint>
#include <span>
#include <string_view>

#include "database/project/sysdblib/session_values.h"

namespace krv {

class KeptPosition {
public:
    KeptPosition();
    ~KeptPosition();
    KeptPosition(const KeptPosition&) = delete;
    KeptPosition& operator=(const KeptPosition&) = delete;

private:
    int32_t stack_ = 0;
    bool saved_ = false;
};

inline bool is_null_reference(std::span<const int32_t, 2> reference) { return reference[0] == 0 && reference[1] == 0; }

// The kernel's error taken away: its code, 0 when none was pending.
int32_t take_kernel_error();

// Goes to the element; false (the error cleared) when it cannot be reached.
bool reach(std::span<const int32_t, 2> reference);

// The element of that stored name in the database (0 the current one), made current;
// false (the error cleared) when it is not there.
bool reach_named(int32_t dbno, std::string_view name);

// A reference attribute of the current element; null (the error cleared)
// when it cannot be read.
ElementWords read_reference(int32_t attribute);

// The type of the current element; 0 (the error cleared) when unreadable.
int32_t current_type();

// Moves down to the first member of the type; false (the error cleared) when
// there is none.
bool down_to_first(int32_t type);

}  // namespace krv
