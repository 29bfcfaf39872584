#pragma once
// The calls of both families on the current element and its stacks, and on
// the current database: going to an element, returning, saving, restoring and
// destroying stacks, switching the database and the session it is read in.
// The routine layer's forms (upper-case names) leave the outcome in the
// kernel's error code; the object layer's answer 1 on success and 0 when an
// error is pending afterwards. db_switch_db is declared with the schema
// questions (schema_calls.h), whose callers use it.
#include <cstdint>
#include <span>

namespace krv {

// Makes the element current as the only entry of the current stack.
void DGOTO(std::span<const int32_t, 2> reference);
// Returns to the element below the current one.
void DRETUR();
// Saves the current stack under a new number; restores it, making it current.
void DSAVE(int32_t& number);
void DRESTO(int32_t number);
// Destroys the stack of that number; -1 forgets how the current element was
// reached, -2 destroys every stack but the current one.
void DDEST(int32_t number);
// The number of stacks in use, the current one included.
void DQNSTK(int32_t& number);
// Makes the open database current.
void DSWIT(int32_t dbno);
// Reads the database (0: the current one) in an older session of an extract,
// and back in its own session.
void DSWOLD(int32_t dbno, int32_t extno, int32_t sesno);
void DSWBCK(int32_t dbno);
// The current database's number, -1 when there is none.
void DGETNO(int32_t& number);

int32_t db_go_to_element(std::span<const int32_t, 2> reference);
int32_t db_return();
int32_t db_save_stack(int32_t& number);
int32_t db_restore_stack(int32_t number);
int32_t db_destroy_stack(int32_t number);
int32_t db_switch_to_old_session(int32_t dbno, int32_t extno, int32_t sesno);
int32_t db_switch_to_current_session(int32_t dbno);
int32_t db_get_current_dbno(int32_t& number);

}  // namespace krv
