#pragma once
// Keeps the kernel's current-element stack across a scope: saved when the
// guard is made, restored when it goes, on every path.
// Implemented in stack_guard.cpp.
#include <cstdint>

class DB_StackGuard {
public:
    DB_StackGuard();
    ~DB_StackGuard();
    DB_StackGuard(const DB_StackGuard&) = delete;
    DB_StackGuard& operator=(const DB_StackGuard&) = delete;
    // Whether the kernel had a stack record to save into.
    bool saved() const { return saved_; }

private:
    // The kernel's number of the saved stack, when it could save one.
    int32_t number_ = 0;
    bool saved_ = false;
};
