#pragma once
// The messages that stand for the kernel's error codes in a database object's
// error: one table for a failed operation, one for each entry of the kernel's
// list of per-element errors, and one each for a refused claim in a database
// and in an extract.
// Implemented in db_kernel_code_messages.cpp.
#include <cstdint>

#include "runtime/messages/mr_message.h"

enum class DB_KernelCodeTable { general, errorList, claim, extractClaim };

// The message of the code in the table, without inserts; a code the table
// does not know gives 43/365 (general) or 43/362 (the others) with the code
// as integer insert 1, so that no failure goes unreported.
MR_Message db_kernel_code_message(DB_KernelCodeTable table, int32_t code);
