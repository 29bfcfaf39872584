#pragma once
// The kernel's list of the elements an operation on a list could not do,
// each with its own error code, read whole before any element is looked at
// (looking is a kernel call of its own). Implemented in
// db_kernel_error_list.cpp.
#include <cstdint>
#include <vector>

#include "database/objects/db_element.h"

struct DB_KernelErrorEntry {
    DB_Element element;
    int32_t code = 0;
};

std::vector<DB_KernelErrorEntry> kernel_error_entries();
