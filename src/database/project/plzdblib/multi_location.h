#pragma once
// Whether the current project is shared between locations, and the location
// this process works at. A project is multi-location exactly when the file of
// its multi-location database (8188) exists in area 000; the answer is kept
// for the project code it was found for, so that the many callers cost one
// file test per project.
// Implemented in multi_location.cpp and current_location.cpp.
#include <array>
#include <cstdint>
#include <span>

#include "database/project/sysdblib/session_values.h"

namespace krv {

inline constexpr int32_t kMultiLocationDbno = 8188;
inline constexpr int32_t kSystemDbno = 8191;

// The location state of the process (a shared record).
struct MultiLocationRecord {
    int32_t decision = -1;               // -1 not yet found, 0 single, 1 multi-location
    std::array<int32_t, 3> project{};    // the code the decision belongs to
    ElementWords current_location{};     // null until INILOC stores it
};
MultiLocationRecord& multi_location();

bool ISPLZN();
// Tests the marker file of that project every time.
bool ISPLZP(std::span<const int32_t, 3> project);

// Stores the location of the open system database ("/*S" CURLOC) unless one
// is stored already; RINLOC forgets it.
void INILOC();
void GETLOC(ElementWords& reference);
void RINLOC();

// The stored current location and its identifier (blank when it cannot be
// read). The identifier field is blank-padded.
void CURLOC(std::span<char> identifier, ElementWords& reference);
// The location of the system database that is open now.
void ADMLOC(std::span<char> identifier, ElementWords& reference);
// The current location, and whether it is the hub location (TRUE when the
// location world is missing).
void CHLOC(ElementWords& reference, bool& hub);

// The primary location of a database (its location member's CURLOC, else its
// extract owner's), and of a location; null when there is none.
void PRDLOC(std::span<const int32_t, 2> database, ElementWords& result);
void PRMLOC(std::span<const int32_t, 2> location, ElementWords& result);
// The current location may act as the database's primary location.
bool CHPRDB(std::span<const int32_t, 2> database);
// The current location is the primary location of the administering one.
bool ATPRIM();

// Cancels the pending remote operation of a transaction element at the
// location of the identifier (length characters); with current_only the
// location must be the current one. A failure is reported here and its
// message number left in status. Implemented in
// plurionlib/remote_cancel.cpp.
void GCANCL(std::span<const char> identifier, int32_t length, std::span<const int32_t, 2> transaction,
            bool current_only, int32_t& status);

// Asks the primary location of the database element's database to claim
// the references (count of them) into its extract; the request's status
// (0 sent). Implemented in plurionlib/remote_requests.cpp.
int32_t GCLMEL(std::span<const int32_t, 2> database, std::span<const int32_t> references, int32_t count);

// Asks the remote daemon for a bucket of reference numbers (blocks of them)
// for the database element's database at the current location; a failure
// is output at once. Implemented in plurionlib/remote_requests.cpp.
void GGTBKT(std::span<const int32_t, 2> database, int32_t blocks, int32_t& status);

}  // namespace krv
