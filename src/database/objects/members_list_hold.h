#pragma once
// Keeps an element's members list in core while a walk steps through its
// members by position. The kernel reads a members list afresh each time its
// element is made current, unless another stack entry of the element already
// holds it; the hold is such an entry, on a saved kernel stack of its own, so
// each step under a long list costs the same as under a short one. Without a
// free stack the hold holds nothing and the walk reads the list each time.
// Implemented in members_list_hold.cpp.
#include <cstdint>

#include "database/objects/db_element.h"

class DB_MembersListHold {
public:
    explicit DB_MembersListHold(const DB_Element& owner);
    ~DB_MembersListHold();
    DB_MembersListHold(const DB_MembersListHold&) = delete;
    DB_MembersListHold& operator=(const DB_MembersListHold&) = delete;

private:
    int32_t stack_ = 0;
    bool held_ = false;
};
