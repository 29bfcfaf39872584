#pragma once
// Keeps the kernel's current element and its list position across a scope.
#include "database/objects/current_element_memo.h"

class DB_PositionGuard {
public:
    DB_PositionGuard() = default;
    ~DB_PositionGuard() { memo_.restore(); }
    DB_PositionGuard(const DB_PositionGuard&) = delete;
    DB_PositionGuard& operator=(const DB_PositionGuard&) = delete;

private:
    DB_CurrentElementMemo memo_;
};
