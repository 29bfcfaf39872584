#pragma once
// The rack router's shared records: its settings and command state, the
// branches, legs and hits one execution collects, and the state of one move
// being dragged through the connected pipework. All rack geometry is held in
// the rack's own co-ordinates, whose origin is the centre of its box. The
// reporting helpers raise messages of module 11; the debug printers write
// only while the rack router's trace flag is set.
// Implemented in rack_records.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/trace/trace_flags.h"

namespace krv {

using RackPoint = std::array<float, 3>;
using RackRef = std::array<int32_t, 2>;

inline constexpr int32_t kRackMessageModule = 11;
inline constexpr int32_t kRackListRoom = 20;
inline constexpr int32_t kRackBranchRoom = 2000;
inline constexpr int32_t kRackLegRoom = 2000;
inline constexpr int32_t kRackHitRoom = 2000;
inline constexpr int32_t kRackWalkDepth = 40;
inline constexpr int32_t kRackVisitedRoom = 1000;
inline constexpr int32_t kRackStackRoom = 500;
// The rack router's debug output shares the flag of the schematic chunk
// matching; the two never run together.
inline constexpr int32_t kRackRouterDebugFlag = kSchematicChunksFlag;

// Leg and hit kinds: the leg starts at the branch head or at a component.
inline constexpr int32_t kRackHeadLeg = 1;
inline constexpr int32_t kRackTailEnd = 2;
inline constexpr int32_t kRackComponentLeg = 3;

struct RackSettings {
    RackRef rack{};
    bool rack_set = false;  // named since the last execution
    RackPoint sizes{};      // along the rack's X, Y and Z
    int32_t shift_axis = 2;  // SDIR, 1 to 3
    int32_t bottom_axis = 3;  // BDIR
    RackPoint shift_unit{0.0F, 1.0F, 0.0F};
    RackPoint bottom_unit{0.0F, 0.0F, 1.0F};
    float shift_sense = 1.0F;   // XSD: +1 or -1 to act, 0 to skip the shift
    float bottom_sense = 1.0F;  // XBP: the same for the set-down
    bool ready = false;         // SDIR and BDIR differ
    bool valid = true;          // no identification of this command failed
    std::array<RackRef, kRackListRoom> elements{};
    int32_t element_count = 0;
    float clearance = 50.0F;
    float bottom_clearance = 50.0F;
    int32_t side_alignment = 0;  // 1, -1 or 0
    bool edge_alignment = false;
    float parallel_tolerance = 0.0872665F;  // 5 degrees
};
RackSettings& RACCOM();

// A leg of a collected branch that runs across the rack's shift direction
// (or across its bottom direction when there is no shift).
struct RackLeg {
    RackPoint start{};  // rack co-ordinates
    RackPoint end{};
    RackPoint position{};  // of the head or the component, rack co-ordinates
    RackRef element{};  // the branch (head leg) or the component it leaves
    RackRef branch{};
    int32_t kind = 0;
    int32_t sequence = 0;     // its place among the branch's legs
    bool flat = false;        // perpendicular to BDIR: a run ends on it
    float cmax = 0.0F;        // extents across the rack
    float cmin = 0.0F;
    float diameter = 0.0F;    // outside diameter
    bool insulated = false;
};

// A run of consecutive legs of one branch inside the rack.
struct RackHit {
    RackRef element{};
    RackRef branch{};
    int32_t kind = 0;
    RackPoint position{};  // rack co-ordinates, updated as pipes are placed
    float cmax = 0.0F;
    float cmin = 0.0F;
    float dmin = 0.0F;
    bool insulated = false;
    bool run_ended = false;  // the bottom-of-pipe state
    RackRef last_component{};  // LCOMP: where the run lies flat last
    int32_t last_kind = 0;
    RackRef last_branch{};
    int32_t last_leg = -1;  // the leg the run reached last
};

struct RackWalkLevel {
    RackRef left{};           // the element the walk left
    int32_t direction = 0;    // forward or backward through the members
    int32_t attribute = 0;    // the attribute followed
};

struct RackCollection {
    std::array<RackRef, kRackBranchRoom> branches{};
    int32_t branch_count = 0;
    std::array<RackWalkLevel, kRackWalkDepth + 1> walk{};
    int32_t depth = 0;
    std::array<RackLeg, kRackLegRoom> legs{};
    int32_t leg_count = 0;
    std::array<RackHit, kRackHitRoom> hits{};
    int32_t hit_count = 0;
    // Per leg, the hit it belongs to and its place in that hit's run; -1
    // when it has none.
    std::array<std::array<int32_t, 2>, kRackLegRoom> hit_references{};
    bool full = false;  // more than the tables hold was found
};
RackCollection& RACBRN();

struct RackMoveEntry {
    RackRef element{};
    int32_t kind = 0;
    int32_t arrival = 0;  // the connection it was reached by, 0 for none
    int32_t tried = 0;
};

struct RackMove {
    RackRef element{};
    int32_t kind = 0;
    int32_t arrival = 0;
    RackRef frame_branch{};
    RackPoint vector{};     // frame branch co-ordinates
    RackPoint direction{};  // unit, frame branch co-ordinates
    std::array<RackMoveEntry, kRackVisitedRoom> visited{};
    int32_t visited_count = 0;
    std::array<RackMoveEntry, kRackStackRoom> stack{};
    int32_t stack_count = 0;
    bool abandoned = false;  // a table overflowed: the line is dropped
};
RackMove& RACMOV();

void RACINI();
void RACERR(int32_t number);
// Orders the pair so that a >= b.
void RACMXM(float& a, float& b);

// ---- Debug output --------------------------------------------------------------------
inline bool rack_debug() { return trace_flag<kRackRouterDebugFlag>() != 0; }
// Prints message 11/number while debugging.
void rack_debug_message(int32_t number);
void RACDV3(std::string_view label, std::span<const float, 3> values);
void RACDR1(std::string_view label, float value);
void RACDNC(std::string_view label, int32_t code);
void RACDEL(std::string_view label, std::span<const int32_t, 2> element);

}  // namespace krv
