#pragma once
// The acceptance tests of the connection operands: which neighbour of the
// current element (ce) may be the target, which of the target's p-points
// faces the ce, which p-point of the ce is the source, whether connection
// types and bores agree, and what a head or tail may meet. Each answers true
// when the connection is accepted; a refusal has raised its message pair
// (module 7, or (61, 35)). Every test leaves the current element and its list
// position as it found them. Positions and directions are in the frame of
// the element they belong to; side words are NEXT and PREV.
// Implemented in compatibility_tests.cpp, neighbour_tests.cpp,
// source_point_tests.cpp and automatic_source_tests.cpp.
#include <cstdint>

#include "model/modelling/connect/connection_record.h"

namespace krv {

// Types fit and bores are equal within 0.1; always true with the force flag.
bool LCOMPT(int32_t connection1, float bore1, int32_t connection2, float bore2);
// The ce's arrive or leave p-point that fits the target (arrive first on the
// NEXT side); flip true when the second candidate was taken.
bool LCMPFL(int32_t target_connection, float target_bore, int32_t side, ConnectPoint& position,
            ConnectPoint& direction, bool& flip);
// The target is the ce's neighbour, or its own branch at the wanted end (1
// or 2). For a neighbour, point is set to its facing p-point number.
bool LADJEL(const ConnectRef& ce, const ConnectRef& target, int32_t& point, int32_t& side);
// The end (1 head, 2 tail) of a head-and-tail ce may meet the target at the
// wanted p-point (negative: the target's natural one); reference false when
// the end is to get position data only.
bool LBCONN(const ConnectRef& ce, int32_t end, const ConnectRef& target, int32_t target_type, int32_t wanted,
            int32_t& point, bool& reference);
// An explicit source against a marked target p-point.
bool LCNCHK(const ConnectRef& ce, int32_t ce_type, float source_bore, int32_t source_connection, int32_t source_point,
            const ConnectRef& target, int32_t target_type, float target_bore, int32_t target_connection,
            int32_t target_point);
// An explicit source against an identified target: its facing p-point found
// and read (in the target's frame).
bool LCNPP2(const ConnectRef& ce, int32_t ce_type, float source_bore, int32_t source_connection,
            int32_t source_point, const ConnectRef& target, int32_t target_type, ConnectPoint& position,
            ConnectPoint& direction, float& bore, int32_t& connection, int32_t& point);
// The neighbour of the ce's source p-point and its facing p-point.
bool LCNPP3(int32_t ce_type, float source_bore, int32_t source_connection, int32_t source_point, ConnectRef& target,
            int32_t& target_type, ConnectPoint& position, ConnectPoint& direction, int32_t& point);
bool LADJPP(int32_t source_point, ConnectRef& target, int32_t& target_type, ConnectPoint& position,
            ConnectPoint& direction, float& bore, int32_t& connection, int32_t& point);
// The ce's source chosen for a marked target.
bool LCNTOP(const ConnectRef& ce, int32_t ce_type, ConnectPoint& source_position, ConnectPoint& source_direction,
            int32_t& end, const ConnectRef& target, int32_t target_type, float target_bore, int32_t target_connection,
            int32_t& target_point, bool& flip);
// The ce's source chosen for an identified target, whose facing p-point is
// read.
bool LCNTOE(const ConnectRef& ce, int32_t ce_type, ConnectPoint& source_position, ConnectPoint& source_direction,
            int32_t& end, const ConnectRef& target, int32_t target_type, ConnectPoint& position,
            ConnectPoint& direction, float& bore, int32_t& connection, int32_t& target_point, bool& flip);
// The ce's source chosen for the previous element in the navigation sense.
bool LCNECT(int32_t ce_type, ConnectPoint& source_position, ConnectPoint& source_direction, ConnectRef& target,
            int32_t& target_type, ConnectPoint& position, ConnectPoint& direction, int32_t& point, bool& flip);
bool LCNADJ(ConnectRef& target, int32_t& target_type, ConnectPoint& position, ConnectPoint& direction, float& bore,
            int32_t& connection, int32_t& point);

}  // namespace krv
