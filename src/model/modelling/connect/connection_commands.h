#pragma once
// The connection commands: CONNECT moves and orients the current element so
// that one of its p-points (the source) lies on a target p-point and faces
// it, or writes the head or tail of a branch or hanger from the target; HEAD
// OFFSET sets the distance a component keeps from the ends of its own
// branch. The operands fill the connection record (connection_record.h),
// the executing step applies it. Operand and execution routines answer
// failed true after a refusal, whose message they have raised.
// Implemented in connection_actions.cpp, connection_operands.cpp,
// connection_targets.cpp, and connection_execution.cpp; the start-up's HOFINI
// and CONINI (modelling_start.h) in connection_start.cpp.
#include <cstdint>

#include "model/modelling/connect/connection_record.h"

namespace krv {

// ---- Actions of the command graphs -----------------------------------------------

// 1 (and any step not below) starts: force off; 2 force on; 3 executes with
// the axis clause, 4 with the default orientation.
void CONNE(int32_t& step);
// The operands: 1 source from the mark; targets 2 the mark, 3 an
// identified element, 4 the source's neighbour (given source); 5 the mark,
// 6 an identified element, 7 the previous element (automatic source).
void CONNS(int32_t& step);
// 2: the head offset from a distance expression, which must be above 0.
void HOFFS(int32_t& step);

// ---- Entries for other subsystems -----------------------------------------------

// The previous element as target, the source chosen (nothing moved).
void CONECT(bool& failed);
// The element of that type as target, the source chosen.
void CONTOE(const ConnectRef& element, int32_t type, bool& failed);
// Applies the connection record to the current element with the default
// orientation, or with the axis clause.
void CONDOR(bool& failed);
void CONGOR(bool& failed);

// ---- The operands and their parts ------------------------------------------------

void CONPP1(bool& failed);
void CONPP2(bool& failed);
void CONPID(const ConnectRef& element, int32_t type, bool& failed);
void CONPCE(bool& failed);
void CONTOP(bool& failed);

// The target p-point (position and direction in the frame of the element
// given) into the current element's terms: the position in its owner's
// frame, the direction reversed in its own frame; a negative primitive
// connected to its own branch stands the head offset away.
void CONCAL(const ConnectRef& element, int32_t type, const ConnectRef& target, int32_t target_type,
            const ConnectPoint& position, const ConnectPoint& direction, ConnectPoint& target_position,
            ConnectPoint& target_direction);
// Orients the element so that the source direction turns into the target
// direction (and the axis into its direction), then moves it so that the
// source position lands on the target position.
void STCON(const ConnectRef& element, int32_t type, const ConnectPoint& source_position,
           const ConnectPoint& source_direction, const ConnectPoint& target_position,
           const ConnectPoint& target_direction, const ConnectPoint& axis, const ConnectPoint& axis_direction,
           bool& ok);
// Writes end (1 head, 2 tail) of a branch or hanger from the target.
void STBCON(const ConnectRef& element, int32_t type, const ConnectPoint& target_position,
            const ConnectPoint& target_direction, float bore, int32_t connection, int32_t end,
            const ConnectRef& target, int32_t target_type, int32_t target_point, bool& ok);

}  // namespace krv
