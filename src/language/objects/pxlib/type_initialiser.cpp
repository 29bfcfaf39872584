// The system object types: their members in the order ATTRIBUTES lists them,
// each entered for the engine's own equality, and their methods with the
// routines they are bound to.
#include <initializer_list>
#include <string_view>

#include "language/macro/macro_objects.h"
#include "language/objects/pxlib/pxlib_trace.h"
#include "language/objects/system_objects.h"
#include "language/values/expression_library.h"

namespace krv {
namespace {

// One data member of a system object type, as define hands it to ZEKDMB. Both views point at
// string literals, so nothing is owned and nothing has to be released.
struct Member {
    std::string_view name;
    std::string_view type;
};

// One method binding. The same name may stand in several entries of one type as long as the
// argument text differs: DB has SESSION with REAL bound to PXDBSS and SESSION with DATETIME bound
// to PXDBSD.
struct Method {
    std::string_view name;
    std::string_view arguments;  // separated by ","
    SystemObjectMethod* routine;
};

// One row of the table in PXINIT. The two lists are views of arrays that live as long as that
// table, so an ObjectType must not be kept after PXINIT returns.
struct ObjectType {
    std::string_view name;
    std::initializer_list<Member> members;
    std::initializer_list<Method> methods;
};

// The methods every administration type shares.
#define PX_SHARED_METHODS {"ATTRIBUTE", "STRING", PXGMEM}, {"ATTRIBUTES", "", PXGALM}

// Enters one type in a fixed order. ZEKDMB is passed no type name, so the member loop has to stay
// between ZEKDFO, which names the type, and ZEKEDO. The method loop passes the owner's name with
// each call and so can follow once the definition is closed.
void define(const ObjectType& type) {
    ZEKDFO(type.name);
    for (const Member& member : type.members) ZEKDMB(member.name, member.type);
    ZEKEDO();
    NXRGTY(type.name, static_cast<int32_t>(type.name.size()));
    for (const Method& method : type.methods) zek_define_method(method.name, type.name, method.arguments, method.routine);
}

// Adds methods to a type the engine already knows. PXINIT uses it for BOOLEAN, REAL and STRING,
// which have no row in the table and must not go through define.
void bind(std::string_view owner, std::initializer_list<Method> methods) {
    for (const Method& method : methods) zek_define_method(method.name, owner, method.arguments, method.routine);
}

}  // namespace

// Defines the object types in table order, then adds the methods on BOOLEAN, REAL and STRING, and
// calls MESFIL last. The test for DBREF, the first type in the table, stands for the whole set:
// when it is found, neither the later bindings nor MESFIL run again.
void PXINIT() {
    // A named local lives until the function returns, so the trace spans the early return as well
    // as the full run.
    const PxTrace trace("pxlib/PXINIT");
    // The engine keeps definitions for good: a second start of the library
    // in one process finds them there, with the variables made of them.
    if (ZEKSDX("DBREF")) return;
    // Each row holds the type's name, its members and its methods. MACRO has members of type DB
    // and stands after the row that defines DB; the freedom of order described below is claimed
    // for methods only. DB leaves out PX_SHARED_METHODS because it binds ATTRIBUTE and ATTRIBUTES
    // to its own routines, PXDBMM and PXDBAM; adding the macro there would enter the same names
    // and arguments twice. PROJECT has the single member EVAR and offers the rest, such as NAME
    // and NUMBER, through methods.
    const std::initializer_list<ObjectType> types{
        // The types these methods make are defined below: the engine binds
        // a method by its owner and arguments alone.
        {"DBREF",
         {{"REF1", "REAL"}, {"REF2", "REAL"}, {"TYPE", "REAL"}},
         {{"DB", "", PXCDB}, {"LOCATION", "", PXCLOC}, {"MDB", "", PXCMDB}, {"TEAM", "", PXCTM}, {"USER", "", PXCUS}}},
        {"FORMAT",
         {{"COMPSEPARATOR", "STRING"},
          {"DENOMINATOR", "REAL"},
          {"DIMENSION", "STRING"},
          {"DP", "REAL"},
          {"ENU", "BOOLEAN"},
          {"FRACTION", "BOOLEAN"},
          {"FTLABEL", "STRING"},
          {"INCHSEPARATOR", "STRING"},
          {"LABEL", "STRING"},
          {"PADFRACTIONS", "BOOLEAN"},
          {"UNITS", "STRING"},
          {"ORIGINEXP", "BLOCK"},
          {"ZEROS", "BOOLEAN"}},
         {PX_SHARED_METHODS}},
        {"TEAM",
         {{"NAME", "STRING"}, {"DESCRIPTION", "STRING"}, {"REFNO", "STRING"}},
         {{"TEAM", "STRING", PXCTM},
          {"TEAM", "DBREF", PXCTM},
          PX_SHARED_METHODS,
          {"DBLIST", "", PXTMD},
          {"STRING", "", PXSTRG},
          {"USERLIST", "", PXTMU}}},
        {"USER",
         {{"NAME", "STRING"}, {"ACCESS", "STRING"}, {"DESCRIPTION", "STRING"}, {"REFNO", "STRING"}},
         {{"USER", "STRING", PXCUS},
          {"USER", "DBREF", PXCUS},
          PX_SHARED_METHODS,
          {"PASSWORD", "", PXUSP},
          {"STRING", "", PXSTRG},
          {"TEAMLIST", "", PXUST},
          {"WORKINGLIST", "", PXUSD}}},
        {"MDB",
         {{"NAME", "STRING"}, {"DESCRIPTION", "STRING"}, {"REFNO", "STRING"}},
         {{"MDB", "STRING", PXCMDB},
          {"MDB", "DBREF", PXCMDB},
          PX_SHARED_METHODS,
          {"CURRENT", "", PXMDBC},
          {"DEFERRED", "", PXMDBD},
          {"MODE", "", PXMDBM},
          {"STRING", "", PXSTRG}}},
        {"DBSESS",
         {{"NUMBER", "REAL"}, {"DATE", "STRING"}, {"AUTHOR", "STRING"}, {"COMMENT", "STRING"}},
         {PX_SHARED_METHODS}},
        {"DB",
         {{"NAME", "STRING"}, {"REF1", "REAL"}, {"REF2", "REAL"}, {"PROJECT", "STRING"}},
         {{"DB", "STRING", PXCDB},
          {"DB", "DBREF", PXCDB},
          {"ATTRIBUTE", "STRING", PXDBMM},
          {"ATTRIBUTES", "", PXDBAM},
          {"LASTSESSION", "", PXDBLS},
          {"MDBLIST", "", PXDBM},
          {"SESSIONS", "", PXDBAS},
          {"SESSION", "REAL", PXDBSS},
          {"SESSION", "DATETIME", PXDBSD},
          {"SESSIONRANGE", "REAL,REAL", PXDBSR},
          {"SIZE", "", PXDBSZ},
          {"STRING", "", PXSTRG}}},
        {"LOCATION",
         {{"NAME", "STRING"},
          {"LOCID", "STRING"},
          {"REFNO", "STRING"},
          {"DESCRIPTION", "STRING"},
          {"ISCURRENT", "BOOLEAN"}},
         {{"LOCATION", "STRING", PXCLOC},
          {"LOCATION", "DBREF", PXCLOC},
          PX_SHARED_METHODS,
          {"DBLIST", "", PXLCD},
          {"SESSIONS", "", PXLCSS},
          {"STRING", "", PXSTRG}}},
        {"PROJECT",
         {{"EVAR", "STRING"}},
         {PX_SHARED_METHODS,
          {"STRING", "", PXSTRG},
          {"ACTIVE", "", PXPACT},
          {"CODE", "", PXPCOD},
          {"DBLIST", "", PXPDB},
          {"DESCRIPTION", "", PXPDES},
          {"ISPLURION", "", PXPPLZ},
          {"MBCHARSET", "", PXPMBC},
          {"MESSAGE", "", PXPMES},
          {"NAME", "", PXPNAM},
          {"NUMBER", "", PXPNUM},
          {"CURRENTLOCATION", "", PXPCLC},
          {"LOCATIONS", "", PXPLOC},
          {"CURRENTSESSION", "", PXPCSM},
          {"SESSIONS", "", PXPSSM}}},
        {"SESSION",
         {{"UNIQUEID", "STRING"},
          {"NAME", "STRING"},
          {"LOGIN", "STRING"},
          {"HOST", "STRING"},
          {"ENTERED", "STRING"},
          {"ISCURRENT", "BOOLEAN"},
          {"ISREMOTE", "BOOLEAN"},
          {"LOCATIONNAME", "STRING"}},
         {{"SESSION", "STRING", PXCSES},
          PX_SHARED_METHODS,
          {"CURRENT", "", PXSTAC},
          {"DEFERRED", "", PXSTAD},
          {"MDB", "", PXSTMD},
          {"MODE", "", PXSTAM},
          {"MODIFIED", "", PXSTMF},
          {"MODULE", "", PXSTMO},
          {"STATUS", "", PXSTAS},
          {"STRING", "", PXSTRG},
          {"USER", "", PXSTUS},
          {"LOCATION", "", PXSLOC},
          {"FINALDESIGNER", "", PXSFD}}},
        {"BANNER",
         {{"NAME", "STRING"},
          {"SHORT", "STRING"},
          {"COMPANY", "STRING"},
          {"COPYRIGHT", "STRING"},
          {"STATUS", "STRING"},
          {"LIBRARIES", "ARRAY"}},
         {PX_SHARED_METHODS}},
        {"MACRO",
         {{"FILENAME", "STRING"}, {"TO", "DB"}, {"FROM", "DB"}, {"NUMBER", "REAL"}},
         {PX_SHARED_METHODS}},
    };
    // Walks the table from top to bottom, so the order of the rows is the order in which the
    // engine receives the types.
    for (const ObjectType& type : types) define(type);
    bind("BOOLEAN", {{"BOOLEAN", "STRING,FORMAT", PXBOOL}, {"STRING", "FORMAT", PXSTRF}});
    // DISTANCE is entered once for each accepted argument list, and both entries lead to PXDIST,
    // which therefore has to cope with either form.
    bind("REAL", {{"REAL", "STRING,FORMAT", PXREAL},
                  {"DISTANCE", "", PXDIST},
                  {"DISTANCE", "BOOLEAN,BOOLEAN,BOOLEAN,REAL,BOOLEAN", PXDIST},
                  {"STRING", "FORMAT", PXSTRF}});
    // Text reaches the object routines from two sides. PXCTM, for example, serves TEAM called on a
    // STRING as well as TEAM called on a TEAM with a STRING argument, so a change to such a
    // routine touches both forms. In the other direction, STRING with an object argument leads to
    // PXSTRG, the routine those types bind for their own STRING method.
    bind("STRING", {{"STRING", "MDB", PXSTRG},
                    {"STRING", "DB", PXSTRG},
                    {"STRING", "TEAM", PXSTRG},
                    {"STRING", "USER", PXSTRG},
                    {"STRING", "SESSION", PXSTRG},
                    {"STRING", "PROJECT", PXSTRG},
                    {"STRING", "FORMAT", PXSTRF},
                    {"STRING", "BOOLEAN,FORMAT", PXSTRF},
                    {"STRING", "REAL,FORMAT", PXSTRF},
                    {"BOOLEAN", "FORMAT", PXBOOL},
                    {"REAL", "FORMAT", PXREAL},
                    {"DB", "", PXCDB},
                    {"LOCATION", "", PXCLOC},
                    {"MDB", "", PXCMDB},
                    {"SESSION", "", PXCSES},
                    {"TEAM", "", PXCTM},
                    {"USER", "", PXCUS}});
    // Stands after the definitions and bindings, and is reached only by a call that made them.
    MESFIL();
}

}  // namespace krv
