#pragma once
// The kernel's current element and its place in its owner's member list, as
// they stood when the memo was made; restore brings both back, as often as
// asked. A memo of no current element empties the current stack instead.
// Implemented in current_element_memo.cpp.
#include <cstdint>

#include "database/objects/db_ref.h"

class DB_CurrentElementMemo {
public:
    DB_CurrentElementMemo();
    void restore() const;

    const DB_Ref& reference() const { return reference_; }
    // As the kernel gives them: state -1 before the first member, 0 on
    // member number position, 1 at the end of the list.
    int32_t listState() const { return state_; }
    int32_t listPosition() const { return position_; }

private:
    DB_Ref reference_;
    int32_t state_ = 0;
    int32_t position_ = 0;
};

// A memo made at the start of a scope and restored at its end, however the
// scope is left: operations that must leave the caller's current element as
// they found it.
class DB_CurrentElementKept {
public:
    DB_CurrentElementKept() = default;
    DB_CurrentElementKept(const DB_CurrentElementKept&) = delete;
    DB_CurrentElementKept& operator=(const DB_CurrentElementKept&) = delete;
    ~DB_CurrentElementKept() { memo_.restore(); }

private:
    const DB_CurrentElementMemo memo_;
};
