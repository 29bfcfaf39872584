#pragma once
// The relations of the system database that its pseudo attributes and the
// administration listings report. Each takes an element, its type code and
// the caller's array (two words a reference; three for the GAT lists: a
// reference and its type) with the count and error. A wrong element type
// gives 201 (220 for the GAT lists) and an empty list; an array too small for
// the list stops it at its room with 243.
// Implemented in relation_lists.cpp and database_set_walk.cpp.
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kWrongListType = 201;
inline constexpr int32_t kWrongGatType = 220;
inline constexpr int32_t kSetCycle = 242;

// The databases of an MDB, in member order (at most 1001).
void DBLS(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> references, int32_t& count,
          int32_t& error);
// The MDBs that have the database as a member (at most 1000).
void MDBLS(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> references, int32_t& count,
           int32_t& error);
// The MDBs whose current databases hold the database (at most 1000).
void MDBCLS(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> references, int32_t& count,
            int32_t& error);
// The teams of a user (at most 1001).
void TEAMLS(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> references, int32_t& count,
            int32_t& error);
// The users of a team (at most 1000).
void USERLS(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> references, int32_t& count,
            int32_t& error);

// The references of an access list's entries (at most 500: the 501st gives 243).
void GATACS(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> references, int32_t& count,
            int32_t& error);
// The entries of a database set: each referenced DB element or set, with its type.
void GATDLE(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> entries, int32_t& count,
            int32_t& error);
// Every database reached through the set and the sets nested in it, in walk
// order; a set that reaches itself stops the walk with 242. A database met
// again raises message 1/322, one of a number met before outputs 1/327; it is
// listed again all the same.
void GATDBS(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> entries, int32_t& count,
            int32_t& error);
// Every set nested below the set, depth first.
void GATDHI(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> entries, int32_t& count,
            int32_t& error);

}  // namespace krv
