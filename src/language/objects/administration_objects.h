#pragma once
// The macro language's objects of the project's administration: MDBs,
// databases, teams, users, macros, sessions, the project and the banner,
// filled from the system, comms and macro databases and the start-up data.
// Every filler checks the variable's type first and answers false, changing
// nothing, for a variable of another type. Routines that move the current
// element put it back.
// Implemented in pxutil/.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

// The global CE's REF1, REF2 and TYPE, truncated; false with a null
// reference and type 0 when there is no CE.
bool PXQUCE(std::span<int32_t, 2> reference, int32_t& type);

// MDB, TEAM and USER objects from their elements of the system database;
// a name or description that cannot be read is left unset.
bool PXGMDB(int32_t token, std::span<const int32_t, 2> element);
bool PXGTM(int32_t token, std::span<const int32_t, 2> element);
bool PXGUS(int32_t token, std::span<const int32_t, 2> element);
// A DB object from the database's descriptor element.
bool PXGDB(int32_t token, std::span<const int32_t, 2> descriptor);
// A MACRO object from the current element, which the caller makes the macro
// element.
bool PXGMAC(int32_t token, std::span<const int32_t, 2> element);
// Appends a DB object (of the global flag) for every database of every team
// below the current element, the team world.
bool PXADB(int32_t array, bool global);

// A SESSION object from the current element, the session's slot.
bool PXGSES(int32_t token, std::span<const int32_t, 2> session, bool current);
// Whether the current element is the slot of a live session.
bool PXOKSS(std::span<const int32_t, 2> session);
// One SESSION object (of the global flag) per live session into the array.
bool PXASES(int32_t array, bool global);
// A new ARRAY of the live sessions, or the ERROR object (1, 129) when the
// PROJECT given (0 for none) is another project's.
int32_t PXPSES(int32_t project);
// A new SESSION object of this session, the ERROR object of another
// project, or 0 when the PROJECT given has no EVAR.
int32_t PXPCSS(int32_t project);

// The reference a text names: "=first/second" or "first/second", read from
// its last character back, blanks not skipped. false, with the first word 0,
// for any other text.
bool PXTORF(std::span<const int32_t> text, int32_t length, std::span<int32_t, 2> reference);
// The element of a name in the multi-location database, else the system
// database; null when neither has it. The name starts at text[1] (text[0] is
// a spare word the callers keep); a leading "/" is dropped, and with star a
// name not starting with "*" is looked up with one. The text is left as it
// came.
void PXTONM(std::span<int32_t> text, int32_t length, bool star, std::span<int32_t, 2> reference);
// A LOCATION object from its location element.
bool PXGLOC(int32_t token, std::span<const int32_t, 2> location);
// Appends a LOCATION object (of the global flag) for every location of the
// project; false when the project has no location world.
bool PXALOC(int32_t array, bool global);
// A DBSESS object of a session of the database whose element is given.
bool PXGSS(int32_t token, std::span<const int32_t, 2> database, int32_t session);
// The session of a database (and extract) that follows the one given: 1 after
// 0, 0 after the latest; error set when the database cannot be asked.
void PXNXSE(int32_t database, int32_t extract, int32_t session, int32_t& next, bool& error);
// The SESSION objects of the sessions working at another location, asked of
// the multi-location driver; false, with the ERROR of a link that cannot be
// set up as the array's first element, or the driver's failure reported.
bool PXRSES(int32_t array, std::span<const int32_t, 2> location, bool global);
// The readers of the driver's replies (fields ended by NULs, keys and values
// in turn, count pairs): a new object of the type with the members the keys
// name; a new STRING of a module's or another name; one SESSION per session
// of the location appended to the array.
int32_t PXROBJ(std::string_view type, int32_t count, std::span<const char> reply, int32_t length);
int32_t PXRSTR(std::string_view type, int32_t count, std::span<const char> reply, int32_t length);
void PXSARR(int32_t array, std::span<const int32_t, 2> location, int32_t count, std::span<const char> reply,
            int32_t length);
// A location's three-character identifier; empty when it cannot be read.
std::string PXLCID(std::span<const int32_t, 2> location);
// Makes the slot of the SESSION's UNIQUEID current after the comms database
// is refreshed; false when no slot in use has it.
bool PXFNDU(int32_t session);

// A BANNER object from the start-up texts and the components' versions.
bool PXGBAN(int32_t token);

}  // namespace krv
