#pragma once
// Reconnection after a move: section ends re-attached to the joints and
// fixings they refer to (or detached), the branch ends held by nozzles put
// back on the nozzle's first p-point, and linked vertices moved after their
// leaders. Reached through the connect command's RECONNECT and DISCONNECT.
// Implemented in reconnection.cpp and vertex_following.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// The reconnection's record, kept from command to command.
struct ReconnectionRecord {
    int32_t operation = 0;     // RECO re-attaches, DISC detaches
    int32_t ends = 0;          // BOTH, or JOIS (start) or JOIE (end) alone
    bool move_members = false;
    int32_t type = 0;          // the current element's type at the start
};
ReconnectionRecord& reconnection_record();

// The steps 5 to 11 of the connect command.
void reconnection_step(int32_t step);

void RECON0(int32_t operation, int32_t ends, bool move_members);
// Re-attaches everything at and below the current element.
void RECONX();
// The branch end that the nozzle holds, onto its first p-point.
void RECONZ(std::span<const int32_t, 2> nozzle);
// The vertex after its leader, or its followers after it.
void RECONV(std::span<const int32_t, 2> vertex);
// Moves the follower onto the leader's position; error out 0 when it did.
void CONVTX(std::span<const int32_t, 2> leader, std::span<const int32_t, 2> follower, int32_t& error);

}  // namespace krv
