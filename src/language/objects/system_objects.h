#pragma once
// The start-up of the macro language's built-in object types: DATETIME, FILE
// and the system object types, and the routines the system object types'
// methods are bound to. Each method routine takes the tokens of the call
// (the object first) and their count, and answers the token of its result,
// of an ERROR object the engine raises, or 0 for none.
// PXINIT and the method routines are implemented in pxlib/, DTOINI in
// datetimeobj/ and FOINI in fileobj/.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

void DTOINI();
void FOINI();
// Defines DBREF, FORMAT, the administration types, BANNER and MACRO with
// their methods, and the FORMAT methods of BOOLEAN, REAL and STRING.
void PXINIT();
// Defines MESSAGEFILE and makes its global variable, which cannot be
// deleted; PXINIT's last step.
void MESFIL();

using SystemObjectMethod = int32_t(std::span<const int32_t> tokens, int32_t& count, int32_t& error);

// ATTRIBUTE (name): the member of that name, upper-cased and cut to 64
// characters; 0 for no such member or an unset name.
SystemObjectMethod PXGMEM;
// ATTRIBUTES (): a new ARRAY of the member names.
SystemObjectMethod PXGALM;
// STRING () and STRING (object): the NAME (UNIQUEID of a SESSION, EVAR of a
// PROJECT), or "Unset".
SystemObjectMethod PXSTRG;
// An ERROR (47, 15) turned into (2, 813) naming the conversion; any other
// token as it came.
int32_t PXASYN(int32_t token, std::string_view name, int32_t length);

// STRING (FORMAT) of REAL, BOOLEAN and STRING, and STRING (value, FORMAT).
SystemObjectMethod PXSTRF;
// The text of a REAL under a FORMAT (token 0: every member at its default),
// as STRING (FORMAT) writes it; 0, or the token of the error that stopped it.
int32_t px_format_real(double value, int32_t format, std::string& text);
// BOOLEAN (FORMAT) of a STRING and BOOLEAN (STRING, FORMAT).
SystemObjectMethod PXBOOL;
// REAL (FORMAT) of a STRING and REAL (STRING, FORMAT), through the
// conversion command.
SystemObjectMethod PXREAL;
// DISTANCE () and DISTANCE (feet and inches, marks, fraction, precision,
// zeros) of a REAL.
SystemObjectMethod PXDIST;

// The PROJECT methods: CODE, ISPLURION, NAME, DESCRIPTION, NUMBER, MESSAGE,
// MBCHARSET, DBLIST, LOCATIONS, ACTIVE, CURRENTLOCATION, SESSIONS and
// CURRENTSESSION.
SystemObjectMethod PXPCOD;
SystemObjectMethod PXPPLZ;
SystemObjectMethod PXPNAM;
SystemObjectMethod PXPDES;
SystemObjectMethod PXPNUM;
SystemObjectMethod PXPMES;
SystemObjectMethod PXPMBC;
SystemObjectMethod PXPDB;
SystemObjectMethod PXPLOC;
SystemObjectMethod PXPACT;
SystemObjectMethod PXPCLC;
SystemObjectMethod PXPSSM;
SystemObjectMethod PXPCSM;
// The constructors and conversions of DB, MDB, TEAM, USER and LOCATION:
// from a name, a reference text ("=first/second") or a DBREF.
SystemObjectMethod PXCDB;
SystemObjectMethod PXCMDB;
SystemObjectMethod PXCTM;
SystemObjectMethod PXCUS;
SystemObjectMethod PXCLOC;
// The MDB methods CURRENT, DEFERRED and MODE.
SystemObjectMethod PXMDBC;
SystemObjectMethod PXMDBD;
SystemObjectMethod PXMDBM;
// The DB methods ATTRIBUTE, ATTRIBUTES, LASTSESSION, MDBLIST, SIZE, and
// SESSIONS, SESSION (REAL), SESSION (DATETIME) and SESSIONRANGE.
SystemObjectMethod PXDBMM;
SystemObjectMethod PXDBAM;
SystemObjectMethod PXDBLS;
SystemObjectMethod PXDBM;
SystemObjectMethod PXDBSZ;
SystemObjectMethod PXDBAS;
SystemObjectMethod PXDBSS;
SystemObjectMethod PXDBSD;
SystemObjectMethod PXDBSR;
// The TEAM methods DBLIST and USERLIST, and the USER methods TEAMLIST,
// WORKINGLIST and PASSWORD (always unset; (2, 12) unless a free user asks).
SystemObjectMethod PXTMD;
SystemObjectMethod PXTMU;
SystemObjectMethod PXUST;
SystemObjectMethod PXUSD;
SystemObjectMethod PXUSP;
// SESSION (text) and the SESSION of a STRING: the session of that unique
// identifier, (1, 31) for none.
SystemObjectMethod PXCSES;
// The SESSION methods CURRENT, DEFERRED, MODE and STATUS (of a session at
// this location only), MDB, USER and MODULE, MODIFIED and FINALDESIGNER (of
// the current session only), and LOCATION.
SystemObjectMethod PXSTAC;
SystemObjectMethod PXSTAD;
SystemObjectMethod PXSTAM;
SystemObjectMethod PXSTAS;
SystemObjectMethod PXSTMD;
SystemObjectMethod PXSTUS;
SystemObjectMethod PXSTMO;
SystemObjectMethod PXSTMF;
SystemObjectMethod PXSFD;
SystemObjectMethod PXSLOC;
// The LOCATION methods DBLIST and SESSIONS; a NAME that names no location
// gives (2, 109).
SystemObjectMethod PXLCD;
SystemObjectMethod PXLCSS;

}  // namespace krv
