#pragma once
// The history of an element through the saved sessions of its database:
// whether it changed between two versions, the sessions in which the current
// element (or one attribute of it) changed, and the session that created it.
// Each answers false with the kernel error set; each leaves the current
// element, its stack and the current block of the database as it found them.
#include <cstdint>
#include <span>

namespace krv {

// Content kinds of db4_has_element_changed: any rewrite of the element's
// record counts, or only a difference of its contents.
inline constexpr int32_t kDb4RecordRewritten = 0;
inline constexpr int32_t kDb4ContentsDiffer = 1;

// changed is 1 when the element differs between version 1 (extract 1,
// session 1) and version 2; an extract or session of 0 is the current one
// (the session of the database's main block). Not in either version: 10.
bool db4_has_element_changed(std::span<const int32_t, 2> reference, int32_t extno1, int32_t sesno1,
                             int32_t extno2, int32_t sesno2, int32_t content, int32_t& changed);

// The sessions in which the current element changed, newest first, 0 for
// the unsaved work, ending with the session that created it (1 when it is in
// the oldest session of its file): for attribute 0 the element as a whole;
// the members-list code its members, the owner code its owner, the lock
// code its lock; any other attribute its value. count comes in as the
// capacity (at most the span's size) and goes out as the number recorded;
// the walk ends when the capacity is reached. A user-defined attribute the
// element does not hold: 18; no current element: 538.
bool db4_get_changed_sessions_for_ce(int32_t attribute, std::span<int32_t> sessions, int32_t& count);

// The session that created the current element: 0 for the unsaved work, 1
// when it is in the oldest session of its file.
bool db4_get_created_session_for_ce(int32_t& session);

}  // namespace krv
