#pragma once
// Our stand-in for the token manager: tables that map small positive tokens
// to records. Table 0 always exists and belongs to the user-interface toolkit
// (it registers its canvas windows there). Every call takes 0 as its first
// argument and answers non-zero on success.
#include <cstdint>

namespace token_manager {

// Creates a table with room for initial_size tokens (it grows past that).
int32_t TM_create_table(int32_t zero, int32_t initial_size, int32_t& table);
// Deletes a table with its tokens (table 0 cannot be deleted).
int32_t TM_delete_table(int32_t zero, int32_t table);
// Registers a record; tokens are positive and the lowest free one is reused.
int32_t TM_create_token(int32_t zero, int32_t table, void* record, int32_t& token);
int32_t TM_delete_token(int32_t zero, int32_t table, int32_t token);
// The record of a registered token; fails for unknown tables and tokens.
int32_t TM_get_pointer(int32_t zero, int32_t table, int32_t token, void*& record);

}  // namespace token_manager
