#pragma once
// Keeps the kernel's current-element stack across a scope and then makes the
// element that was current current again.
// Implemented in ce_guard.cpp.
#include <cstdint>

#include "database/objects/db_ref.h"

class DB_CEGuard {
public:
    DB_CEGuard();
    ~DB_CEGuard();
    DB_CEGuard(const DB_CEGuard&) = delete;
    DB_CEGuard& operator=(const DB_CEGuard&) = delete;

private:
    int32_t number_ = 0;
    bool saved_ = false;
    DB_Ref reference_;
};
