#pragma once
// The routine layer's door to the database file objects and the MDB. Each
// member takes its arguments the routine layer's way, finds the file object by
// number (or token, or name), calls one operation and answers in routine-layer
// form: a logical result is -1 for true and 0 for false, a flag is 0 for
// success and 1 for a number that names no file. A failure is kept in the one
// bridge message, which MDBERR writes out and MDBMSG hands over.
//
// Every member that takes a database number checks that it names a file: a
// number that names none gives flag 1 or false, with 43/62 in the bridge
// message.
//
// Element references are two words. Texts come in as a field and its length;
// texts going out are one character per word with their count.
// Implemented in database_bridge_message.cpp, file_object_bridges.cpp,
// open_close_bridges.cpp, work_bridges.cpp, query_bridges.cpp,
// name_bridges.cpp, mdb_close_bridges.cpp, mdb_setup_bridges.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

// ---- Messages -------------------------------------------------------------------

// Writes the bridge message to the error output.
void MDBERR();
// Module and number of the bridge message, or of its first embedded message
// when its own number is 0; that message goes to the routine layer's buffer.
void MDBMSG(int32_t& module, int32_t& number);

// ---- File objects -----------------------------------------------------------------
// Modes 3 and 5 open for writing, any other for reading.

// Constructs the object of the DB element and opens it in the kernel.
int32_t MDBCON(std::span<const int32_t, 2> reference, int32_t mode);
// As MDBCON, opening the file alone; token receives its file token.
int32_t MDBCNF(std::span<const int32_t, 2> reference, int32_t mode, int32_t& token);
// Constructs only.
int32_t MDBCN(std::span<const int32_t, 2> reference);
// An object for an existing file by name; 1 with its number, or 0.
int32_t MDBCNX(std::string_view name, int32_t length, int32_t& number);
// An unregistered object beside the registered one, its file opened alone.
int32_t MDBCNT(std::span<const int32_t, 2> reference, int32_t mode, int32_t& token);
// Whether the open file of the element's DBNO and EXTNO is made from this
// very element.
int32_t MDBHAS(std::span<const int32_t, 2> reference);

// ---- Claims --------------------------------------------------------------------------

// Claims the element, and the members that share its claim, in its database;
// false with the refusal kept in the bridge message. Implemented in
// claim_bridges.cpp.
int32_t MDBICL(std::span<const int32_t, 2> element, int32_t with_members);

// ---- Extract operations ----------------------------------------------------------------

// The name codes of the operations' command words.
inline constexpr int32_t kExtractDrop = 857794;
inline constexpr int32_t kExtractFlush = 5172585;
inline constexpr int32_t kExtractFlushWithoutRefresh = 335197446;
inline constexpr int32_t kExtractRefresh = 125778897;
inline constexpr int32_t kExtractFullRefresh = 96436338;
inline constexpr int32_t kExtractReleaseCode = 273799431;
inline constexpr int32_t kExtractIssue = 3616362;
inline constexpr int32_t kClaimRelease = 182642736;
inline constexpr int32_t kExtractClaimCode = 7618377;
inline constexpr int32_t kUserClaim = 174671121;
inline constexpr int32_t kUndoLocalFlush = 11272680;

// The operation of the code on the file, on the file of (number, extract)
// (refresh only), on every database of the MDB; false with the reason in the
// bridge message (implemented in extract_bridges.cpp).
int32_t EXTGO(int32_t number, std::string_view comment, int32_t length, int32_t code);
int32_t EXTGO2(int32_t number, int32_t extract, std::string_view comment, int32_t length, int32_t code);
int32_t MDEXGO(std::string_view comment, int32_t length, int32_t code);
// The operation on the elements of the memory-area list, widened with the
// hierarchy and, in mode 1 or 2, the changed connections, on each file
// they belong to.
int32_t EXELGO(int32_t area, int32_t count, bool hierarchy, std::string_view comment, int32_t length, int32_t code,
               int32_t mode);

// ---- Opening and closing -------------------------------------------------------------

// Back to the restore mode; the object is deleted when that leaves it closed.
void CLOSDB(int32_t number, int32_t& flag);
// Closes the file, takes it off the MDB's list and deletes its object.
void CLOSRM(int32_t number, int32_t& flag);
int32_t CLSDB(int32_t number);
// Closes and deletes the object of the file token.
int32_t CLSDBT(int32_t token);
int32_t OPNRDB(int32_t number);
// Opens for reading unless already open for reading or writing.
int32_t OPMRDB(int32_t number);
int32_t OPNWDB(int32_t number);
int32_t OPNSDB(int32_t number);
int32_t OPNFDB(int32_t number);
// The open mode ("CLOSED" for an unknown number) and its length.
void OPNQDB(int32_t number, std::string& mode, int32_t& length);

// ---- The MDB ---------------------------------------------------------------------------
// Opening the MDB is in mdb_bridges.h.

// Closes every database of the MDB, its managers told.
int32_t MDCLOS();
// Whether any database of the MDB holds changes not saved.
int32_t MDQMOD();

// ---- The MDB set-up on the session's slot ----------------------------------------------
// DEFEDB and CURRDB answer 0, or the message number of the set-up's failure
// (its refusals are module 39's; never 0 for a failure); the others write a
// failure to the error output.

// Takes the database out of the session's current databases.
void DEFEDB(std::span<const int32_t, 2> database, int32_t& number);
// Makes a database of the MDB current at position 1 to n + 1.
void CURRDB(std::span<const int32_t, 2> database, int32_t position, int32_t& number);
// Selects the MDB (and a stamp, or the null reference) for the session.
void SETMDB(std::span<const int32_t, 2> mdb, std::span<const int32_t, 2> stamp, int32_t force_read_only);
void UNSMDB();
// Rebuilds the session's current databases from the MDB's.
void UPDMDB();

// ---- Work, sessions, temporary files ------------------------------------------------
// Number 0 means the whole MDB for GETDB, QUITDB, SAVDB and SAVDBC.

int32_t GETDB(int32_t number);
int32_t QUITDB(int32_t number);
// Saves with the MDB's session comment; the administration databases skip
// the commit plug.
int32_t SAVDB(int32_t number);
int32_t SAVDBC(int32_t number, std::string_view comment, int32_t length);
int32_t MDBSWT(int32_t number, int32_t extract, int32_t session);
int32_t TMPCRE(int32_t number, int32_t session);
int32_t TMPDEL(int32_t number);
int32_t TMPREP(int32_t number);
int32_t SETCMP(int32_t number, int32_t count);
int32_t CLNSES(int32_t number, int32_t session, std::string_view comment, int32_t length);

// ---- Queries ---------------------------------------------------------------------------
// Number 0 names the database of the kernel's current element. The value goes
// out only with flag 0; flag 2 is an unknown code, 3 a value that cannot be
// read.

void MQDB(int32_t number, int32_t code, int32_t& value, int32_t& flag);
// Of the file's owning extract; none gives flag 1.
void MQOE(int32_t number, int32_t code, int32_t& value, int32_t& flag);
// Of the topmost owning extract, the file itself when it has none.
void MQDBMS(int32_t number, int32_t code, int32_t& value, int32_t& flag);
// Flag 1 (43/405) when no file has the number, 4 (43/388) when none has that
// extract.
void MQDBEX(int32_t number, int32_t extract, int32_t code, int32_t& value, int32_t& flag);
void MQDBS(int32_t number, int32_t extract, int32_t session, int32_t code, int32_t& value,
           int32_t& flag);
// Session 0 is the latest; attribute is the code of CSESS, USESS, DSESS or
// FILEDB.
void MQDBTX(int32_t number, int32_t extract, int32_t session, int32_t attribute,
            std::span<int32_t> text, int32_t& length, int32_t& flag);

// The file's database element; the null reference when none.
void MDBELE(int32_t number, std::span<int32_t, 2> reference);
void MDBELX(int32_t number, int32_t extract, std::span<int32_t, 2> reference);

// ---- Names -------------------------------------------------------------------------------

void MNAMDB(std::span<const int32_t> name, int32_t length, int32_t& number, int32_t& flag);
void MNAMEX(std::span<const int32_t> name, int32_t length, int32_t& number, int32_t& extract,
            int32_t& flag);
void MDBPNM(int32_t number, std::span<int32_t> name, int32_t& length, int32_t& flag);
void MDBPNX(int32_t number, int32_t extract, std::span<int32_t> name, int32_t& length,
            int32_t& flag);
void MDBFNM(int32_t number, std::span<int32_t> name, int32_t& length, int32_t& flag);
// Three characters; no length goes out.
void MDBPRJ(int32_t number, std::span<int32_t> project, int32_t& flag);

}  // namespace krv
