#pragma once
// Holds a critical section for a scope; a null section is not taken.
#include "database/project/db_critical_section.h"

class DB_Lock {
public:
    explicit DB_Lock(DB_CriticalSection* section) : section_(section) {
        if (section_ != nullptr) section_->Enter();
    }
    ~DB_Lock() {
        if (section_ != nullptr) section_->Leave();
    }
    DB_Lock(const DB_Lock&) = delete;
    DB_Lock& operator=(const DB_Lock&) = delete;

private:
    DB_CriticalSection* section_;
};
