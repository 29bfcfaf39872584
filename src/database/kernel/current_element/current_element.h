#pragma once
// The current-element layer of the kernel (layer 4): the current element as
// the top entry of a stack of the elements that led to it, the stacks saved
// under numbers, going to an element by reference, making its record
// writable, deciding whether it may be changed, and switching the current
// database and the session it is read in.
//
// Every function that can fail answers false with the kernel error set
// (db_set_error). An element reference travels as two words.
#include <cstdint>
#include <span>

namespace krv {

// One stack record; its layout is the layer's own (current_element_stacks.h).
struct Db4Stack;

// Going to an element: as the only entry of the current stack, or pushed on it.
inline constexpr int32_t kDb4GoTo = 1;
inline constexpr int32_t kDb4Push = 2;

// Clear kinds of db4_clear_stack: every entry; the top one; all below the top;
// all but the one at the kept index.
inline constexpr int32_t kDb4ClearAll = 1;
inline constexpr int32_t kDb4ClearTop = 2;
inline constexpr int32_t kDb4ClearBelowTop = 3;
inline constexpr int32_t kDb4ClearAllButKept = 4;

// The stack numbers db4_destroy_given_stack takes besides a stack's own: the
// current stack cut to its top, and every stack but the current one.
inline constexpr int32_t kDb4CutCurrentStack = -1;
inline constexpr int32_t kDb4AllOtherStacks = -2;

// Start and end of the stacks, called by the element layer's own start and
// end: entries of depth words per stack, at most count stack records; no
// current stack and the current database -1. The finish releases every
// record's entries (changed lists stored, frames unlocked) and the records,
// and allows no stack until the next start.
bool db4_init_stacks(int32_t depth, int32_t count);
void db4_finish_stacks();

// Makes the element current (kDb4GoTo) or pushes it (kDb4Push), finding it on
// a stack, in the reference cache or in its database's index table.
bool db4_set_ce_from_extref(std::span<const int32_t, 2> reference, int32_t mode);

// Writes the current element's reference into the two words, 0/0 when there is
// no current element.
bool db4_get_ce_extref(std::span<int32_t, 2> reference);

// True when there is no current stack or it is empty.
bool db4_there_is_no_ce();

// The current database's number, -1 when there is none.
int32_t db4_get_current_dbno();

// Loads the current element's da list or members list in core, shared with
// every entry of another stack that describes the same element; grow leaves
// room to add to it.
bool db4_get_ce_da_list(bool grow);
bool db4_get_ce_members_list(bool grow);

// Makes the current element's record writable, copying it to the new element
// page when its page belongs to an earlier state.
bool db4_update_ce();

// Whether the current element may be changed (in the attribute given by its
// name code); with mode_only set only the database's open mode is asked.
bool db4_ce_update_ok(int32_t attribute, bool mode_only);

// Returns to the element below the top.
bool db4_pop_ce_stack();

// Saving, restoring and destroying stacks by number, and counting them.
bool db4_save_ce_stack(int32_t& number);
bool db4_restore_saved_stack(int32_t number);
bool db4_destroy_given_stack(int32_t number);
bool db4_get_nstacks_in_use(int32_t& count);

// Releases entries of the stack (the current one when none is given) by clear
// kind; kept_index names the entry kept by kDb4ClearAllButKept.
bool db4_clear_stack(Db4Stack* stack, int32_t kind, int32_t kept_index);
// Clears the stack (the current one when none), puts its record on the free
// chain and, when it was current, leaves no current stack.
bool db4_destroy_stack(Db4Stack* stack);
// Destroys every stack with an entry of the database, or every stack for -1.
bool db4_destroy_stacks_for_db(int32_t dbno);
// Stores every changed list that the stacks hold in core and lets go of them;
// the entries and their frame locks stay.
bool db4_store_incore_lists();

// Makes the open database current, forgetting the current stack.
bool db4_switch_db(int32_t dbno);
// Reads database dbno (0: the current one) in the older session of extract
// extno, and back in its own block.
bool db4_switch_to_old_db_block(int32_t dbno, int32_t extno, int32_t sesno);
bool db4_switch_to_original_db_block(int32_t dbno);

// The attribute descriptor of the name in the element definition (the current
// element's when definition is empty). Not there: 18.
bool db4_get_att_dets(std::span<const int32_t> definition, int32_t name,
                      std::span<const int32_t>& descriptor);

// Goes to the current element's owner: false without an error code when it
// has none.
bool db4_go_to_owner();

// Goes up to the nearest primary element (the current one itself, with
// own_first, when it is primary) and gives its reference. The current element
// is left there.
bool db4_go_to_primary_owner_for_ce(bool own_first, std::span<int32_t, 2> reference);

}  // namespace krv
