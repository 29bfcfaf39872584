#pragma once
// The connection of section ends to joints and fittings: the end's reference
// (with its back reference), the end moved onto the joint's p-line or plane,
// the members along the section kept in their places, and for a fitting the
// settling of fitting and end on each other. Ends the database cannot take
// now are written as deferred changes.
// Implemented in section_connection.cpp, joint_connection.cpp,
// fitting_connection.cpp and connect_section_command.cpp.
#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace krv {

// STRCNT's error outs besides 0 and the p-line services' numbers.
inline constexpr int32_t kConnectFailed = 1;        // an end code of neither end, or a refused put
inline constexpr int32_t kFittingUnreadable = 211;  // no fitting orientation or section
inline constexpr int32_t kFittingUnsettled = 212;   // fitting and end did not settle

// Attaches the end (the code of its reference attribute, JOIS or JOIE) of
// the section to the joint or fitting, or detaches it when either is null.
void STRCNT(int32_t section_type, std::span<const int32_t, 2> section, int32_t end, std::span<const int32_t, 2> joint,
            bool move_members, int32_t& error);
void JTCONN(int32_t section_type, std::span<const int32_t, 2> section, int32_t end,
            std::span<const int32_t, 2> joint, int32_t joint_type, bool move_members, int32_t& error);
void FXCONN(int32_t section_type, std::span<const int32_t, 2> section, int32_t end,
            std::span<const int32_t, 2> fitting, bool move_members, int32_t& error);

// The distance along the section that keeps a member at w in its place when
// one end of the section from old_start to old_end moves to moved.
float NEWZ(std::span<const float, 3> old_start, std::span<const float, 3> old_end, std::span<const float, 3> moved,
           bool start_moved, float w);

// The end positions a fitting asks for in turn: each call answers the next
// end position (status 0) from the previous one, or a failure status.
using EndAsk = std::function<int32_t(std::array<float, 3>& end)>;
// The settling of a fitting's iteration: at most ten asks, done when an end
// lies less than 0.5 mm from the one before. Answers 0 with the settled end,
// the ask's failure, or kFittingUnsettled.
int32_t settle_end(std::array<float, 3>& end, const EndAsk& ask);

// ---- Action of the command graph ---------------------------------------------------
void STRCO(int32_t& step);

}  // namespace krv
