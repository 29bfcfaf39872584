#pragma once
// Vertex links: vertices of panels and linear joints that stand at one place
// are linked into a group, one vertex leading (its leader reference MVER
// null) and the others following it. A leader's link list (LNFA) holds its
// followers, a follower's holds its leader; no group holds two vertices of
// one panel or of one linear joint. The journal lets an operation undo the
// links it made and broke, and delete the vertices it created, when it fails.
// References are two words; statuses are the kLink* values below.
// Implemented in structures/.
#include <cstdint>
#include <span>

#include "system/text/name_codes.h"

namespace krv {

using VertexRef = std::span<const int32_t, 2>;

inline constexpr int32_t kPanelVertex = name_code("PAVE");
inline constexpr int32_t kSectionVertex = name_code("SEVE");
inline constexpr int32_t kPanelType = name_code("PANE");
inline constexpr int32_t kPanelLoop = name_code("PLOO");
inline constexpr int32_t kPanelJoint = name_code("PALJ");
inline constexpr int32_t kSectionJoint = name_code("SELJ");
inline constexpr int32_t kLeaderAttribute = name_code("MVER");
inline constexpr int32_t kLinkListAttribute = name_code("LNFA");
// The most partners a link list holds, and the length it first takes.
inline constexpr int32_t kLinkListLimit = 480;
inline constexpr int32_t kLinkListFirstLength = 15;
// The most entries of each journal list.
inline constexpr int32_t kJournalLimit = 100;

// Statuses of the link routines.
inline constexpr int32_t kLinkDone = 0;
inline constexpr int32_t kLinkListPutFailed = 1;
inline constexpr int32_t kLinkFrameFailed = 2;
inline constexpr int32_t kLinkVertexCopyFailed = 3;
inline constexpr int32_t kLinkNoLeader = 5;
inline constexpr int32_t kLinkSameOwner = 6;
inline constexpr int32_t kLinkJointWrapped = 10;
inline constexpr int32_t kLinkListFull = 11;
inline constexpr int32_t kLinkUnlinkFailed = 13;
inline constexpr int32_t kLinkOwnerConflict = 14;
inline constexpr int32_t kLinkLoopFailed = 15;
inline constexpr int32_t kLinkJointUnreachable = 16;
inline constexpr int32_t kLinkPutFailed = 18;

// Journal modes.
inline constexpr int32_t kJournalClear = 1;
inline constexpr int32_t kJournalAppend = 2;
inline constexpr int32_t kJournalUndo = 3;

// Links b, with its group, to a's group.
void MKLINK(VertexRef a, VertexRef b, int32_t& status);
// Removes the link p-q (q's leader becomes null), journalled when asked.
void UNLNK(VertexRef p, VertexRef q, bool journal, int32_t& status);
// Adds each vertex to the other's link list, and removes each from the other's.
void CRLINK(VertexRef a, VertexRef b, int32_t type_a, int32_t type_b, int32_t& status);
void DLLINK(VertexRef a, VertexRef b, int32_t& status);
// Adds the partner to the element's link list (nothing when it is there).
void PTLNRF(VertexRef element, int32_t type, VertexRef partner, int32_t& status);
// Removes the partner from the current element's link list.
void DLLNRF(VertexRef partner, int32_t& status);
// Walks the element's link list: mode 1 the first partner, 2 the next; null
// after the last.
void GTLNRF(VertexRef element, int32_t mode, std::span<int32_t, 2> partner, int32_t& status);
// The nearest element of the type at or above the element; null when none.
void GTOWN(VertexRef element, int32_t type, std::span<int32_t, 2> owner);
// The first (which 1) or last (2) vertex of a linear joint; null on error.
void GTJTVT(VertexRef joint, int32_t which, std::span<int32_t, 2> vertex);
// Whether the vertex leads (its leader is null).
bool ISMVER(VertexRef vertex);
// Whether the two vertices are neighbours in their owner's vertex order.
bool ISEDGE(VertexRef x, VertexRef y);
// Unlinks the vertex from all its partners.
void UNLVER(VertexRef vertex, bool journal, int32_t& status);
// Unlinks every vertex under a panel or joint, or the vertex itself.
void UNLALL(VertexRef element, int32_t& status);
// Unlinks a vertex that is being deleted.
void DELVTX(VertexRef vertex);

// The journal: LJSAVE starts it, LJREST undoes what it holds and empties it.
void LJSAVE();
void LJREST();
// The unlinked pairs, the linked pairs and the created vertices (with their
// panel): modes as above.
void RECULK(int32_t mode, VertexRef p, VertexRef q, int32_t& status);
void RECLNK(int32_t mode, VertexRef p, VertexRef q, int32_t& status);
void RECVER(int32_t mode, VertexRef vertex, VertexRef panel, int32_t& status);

}  // namespace krv
