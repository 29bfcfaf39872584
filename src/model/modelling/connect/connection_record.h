#pragma once
// The state of the connection commands: the connection record that the
// operands fill and the executing step applies, the source operands of an
// explicit source and the head offset (the work file is connection_file.h's).
// All live as long as the module; only the start of a connect command resets
// anything (the force flag).
// Implemented in connection_record.cpp.
#include <array>
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv {

using ConnectPoint = std::array<float, 3>;
using ConnectRef = std::array<int32_t, 2>;

struct ConnectionRecord {
    bool force = false;           // connection-type and bore tests skipped
    int32_t end_index = 0;        // head-and-tail element: 1 head, 2 tail; else 0
    ConnectPoint source_position{};   // in the current element's own frame
    ConnectPoint source_direction{};
    ConnectPoint target_position{};   // in the frame of the element's owner
    ConnectPoint target_direction{};  // reversed, in the element's own frame
    bool flip = false;            // flip end for end after orienting
    float target_bore = 0.0F;
    int32_t target_connection = 0;
    ConnectRef target_element{};
    int32_t target_type = 0;
    int32_t target_point = 0;     // negative: position only, no reference
    int32_t pin = -1;             // construction pin used as the source, -1 none
};
ConnectionRecord& connection_record();

// What an explicit source names: its p-point (or pin) number, bore and
// connection type.
struct SourceOperands {
    int32_t point = 0;
    float bore = 0.0F;
    int32_t connection = 0;
};
SourceOperands& source_operands();

// The distance a component stands from the head or tail of its own branch.
float& head_offset();
inline constexpr float kDefaultHeadOffset = 50.0F;

// ---- Names the connection routines share -----------------------------------------

namespace connect_names {

inline constexpr int32_t kBranch = name_code("BRAN");
inline constexpr int32_t kHanger = name_code("HANG");
inline constexpr int32_t kWorld = name_code("WORL");
inline constexpr int32_t kAttachment = name_code("ATTA");
inline constexpr int32_t kNozzle = name_code("NOZZ");
inline constexpr int32_t kFitting = name_code("FITT");
inline constexpr int32_t kPanel = name_code("PANE");
inline constexpr int32_t kArrive = name_code("ARRI");
inline constexpr int32_t kLeave = name_code("LEAV");
inline constexpr int32_t kLocked = name_code("LOCK");
inline constexpr int32_t kTakeOff = name_code("CREF");
inline constexpr int32_t kTakeOffArray = name_code("CRFA");
inline constexpr int32_t kPosition = name_code("POS");

// The attributes of a head (end 1) or tail (end 2).
struct EndAttributes {
    int32_t reference;
    int32_t connection;
    int32_t bore;
    int32_t connected;
    int32_t direction;
    int32_t position;
};
inline constexpr std::array<EndAttributes, 2> kEnds{{
    {name_code("HREF"), name_code("HCON"), name_code("HBOR"), name_code("LHEA"), name_code("HDIR"), name_code("HPOS")},
    {name_code("TREF"), name_code("TCON"), name_code("TBOR"), name_code("LTAI"), name_code("TDIR"), name_code("TPOS")},
}};
// End 1 or 2; any other end reads as the tail, as the callers never pass one.
constexpr const EndAttributes& end_attributes(int32_t end) { return kEnds[end == 1 ? 0 : 1]; }

constexpr bool is_head_and_tail(int32_t type) { return type == kBranch || type == kHanger; }

}  // namespace connect_names

}  // namespace krv
