#pragma once
// The routine layer's entries into the transaction support of the object
// layer: the MDB's transaction database, the transaction team and the
// transaction databases of the locations, the writable overwrite database,
// and one shared last error that the failing entries leave their reason in.
// Element references are two words; texts one character a word. Results
// are 1 for success and 0 for failure, but OPNTRN's and CLSTRN's, which are
// -1 for success. A lookup that finds nothing answers 0, leaves the output
// reference as it was and the last error unchanged.
// Implemented in transaction_entries.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Puts out the shared last error.
void TRNOUT();
// Its module and number; the number is also the result.
int32_t TRNERR(int32_t& module, int32_t& number);
// The transaction team "*TRANSACTION".
int32_t GTTRTM(std::span<int32_t, 2> reference);
// Makes the transaction team in the teams world.
int32_t CRTRTM();
// The location whose LOCID is the three characters (the low byte of each
// word).
int32_t FNDLOC(std::span<const int32_t, 3> identifier, std::span<int32_t, 2> reference);
// "*TRANSACTION/" and the location's LOCID, as many characters as the text
// holds, and their count.
int32_t TRDBNM(std::span<const int32_t, 2> location, std::span<int32_t> text, int32_t& length);
// The DB element of the location's transaction database.
int32_t TRDBEL(std::span<const int32_t, 2> location, std::span<int32_t, 2> reference);
// 1 when the number is the current location's transaction database's.
int32_t ISTRDB(int32_t number);
// Closes and opens the MDB's transaction database.
int32_t CLSTRN();
int32_t OPNTRN();
// The number of the overwrite database open for writing; 0 when none.
void DBOVER(int32_t& number);

}  // namespace krv
