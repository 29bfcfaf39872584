#pragma once
// Keeps the kernel's current element across a database undo, redo or mark
// step: the current-element stack is saved when the guard is made and
// restored when it ends; when the step has made that impossible, the element
// that was current is made current again, if it still exists.
// Implemented in stack_element_guard.cpp.
#include <cstdint>

#include "database/objects/db_ref.h"

class DB_StackElementGuard {
public:
    DB_StackElementGuard();
    ~DB_StackElementGuard() { end(); }
    DB_StackElementGuard(const DB_StackElementGuard&) = delete;
    DB_StackElementGuard& operator=(const DB_StackElementGuard&) = delete;

    // Restores now; later calls (and the destructor) do nothing.
    void end();

private:
    int32_t stack_ = 0;
    DB_Ref current_;
    bool ended_ = false;
};
