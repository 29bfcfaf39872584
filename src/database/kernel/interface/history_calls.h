#pragma once
// The calls of both families on the history of elements through the saved
// sessions: whether an element changed between two states (any rewrite, or
// its contents, the claimable attributes), the sessions in which the current
// element or one attribute of it changed (newest first, 0 for the unsaved
// work, ending with its creation session), and that creation session. An
// extract or session of 0 means the current one. The routine layer's forms
// leave a failure in the kernel's error code; their logical answers are read
// only when it is 0. The object layer's answer 1 on success and 0 when an
// error is pending afterwards.
#include <cstdint>
#include <span>

namespace krv {

// ---------------------------------------------------------------------------
// The routine layer. count comes in as the room of sessions and goes out as
// the number written.

void DCMATS(int32_t attribute, std::span<int32_t> sessions, int32_t& count);
void DCMELS(std::span<int32_t> sessions, int32_t& count);
bool DCHELE(std::span<const int32_t, 2> reference, int32_t extno1, int32_t sesno1, int32_t extno2, int32_t sesno2);
bool DQCACH(std::span<const int32_t, 2> reference, int32_t extno1, int32_t sesno1, int32_t extno2, int32_t sesno2);
void DCRELS(int32_t& session);

// ---------------------------------------------------------------------------
// The object layer.

int32_t db_comp_att_through_sesns(int32_t attribute, std::span<int32_t> sessions, int32_t& count);
int32_t db_comp_element_through_sesns(std::span<int32_t> sessions, int32_t& count);
int32_t db_element_changed_between_sesns(std::span<const int32_t, 2> reference, int32_t extno1, int32_t sesno1,
                                         int32_t extno2, int32_t sesno2, int32_t& changed);
int32_t db_claimable_att_changed(std::span<const int32_t, 2> reference, int32_t extno1, int32_t sesno1,
                                 int32_t extno2, int32_t sesno2, int32_t& changed);
int32_t db_element_created_session(int32_t& session);

}  // namespace krv
