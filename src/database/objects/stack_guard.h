#pragma once
// Keeps the kernel's current-element stack across a scope: saved when the
// guard is made, restored when it goes, on every path.
// Implemented in pending.cpp.
class DB_StackGuard {
public:
    DB_StackGuard();
    ~DB_StackGuard();
    DB_StackGuard(const DB_StackGuard&) = delete;
    DB_StackGuard& operator=(const DB_StackGuard&) = delete;
};
