#pragma once
// The records that say with which sessions a database's spatial map was last
// known to agree: on its element "/**" the session vector of the catalogue
// databases (MAPCSV: triples of database number, extract number and session
// number) and the map's own extract and session (MAPEXS). Databases of older
// releases keep them on "/***", which the first read converts.
//
// Statuses: 0 done; 1 the attribute is too small or too large for the
// vector; 3 no map state element; 4 another kernel error reading or
// writing; 5 the database cannot be made current; 6 the extract number and
// 7 the session number cannot be read. Database 0 is the current one; every
// routine keeps the current element.
// Implemented in map_state_records.cpp and session_vectors.cpp.
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kMostSessionTriples = 300;

// The current session vector (count in: the room in triples; out: the
// triples written). Status 1 when the catalogue databases do not fit.
void MUQCCE(int32_t& count, std::span<int32_t> vector, int32_t& status);
// Compares vector A with B: 0 the same sessions, 1 A newer, 2 A older, 3
// both, 4 another extract, 5 the databases do not match the mode (0 equal
// sets, 1 A may hold more, 2 A may hold fewer).
void MUCCSV(int32_t count_a, std::span<const int32_t> vector_a, int32_t count_b, std::span<const int32_t> vector_b,
            int32_t mode, int32_t& result);
void MUCOPC(int32_t count, std::span<const int32_t> source, int32_t& count_out, std::span<int32_t> target);
// Makes "/**" of the current database current; status nonzero (the kernel
// error left for the caller) when there is none.
void GCSMAP(int32_t& status);
// The stored session vector, read as of the old session when extract or
// session is nonzero.
void MUQMCE(int32_t dbno, int32_t extract, int32_t session, int32_t& count, std::span<int32_t> vector,
            int32_t& status);
// Stores the vector unless the stored one is the same.
void MUSMCE(int32_t dbno, int32_t count, std::span<const int32_t> vector, int32_t& status);
// The map's extract and session; both 0 when nothing is recorded.
void MUQMES(int32_t dbno, int32_t& extract, int32_t& session, int32_t& status);
// Records the database's current extract and session unless they are stored.
void MUSMES(int32_t dbno, int32_t& status);
// Moves the records of the older layout to "/**" and answers what was found.
void MUCNSM(int32_t& count, std::span<int32_t> vector, int32_t& extract, int32_t& session);

}  // namespace krv
