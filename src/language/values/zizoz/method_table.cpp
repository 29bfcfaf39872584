// The start of the expression library: the built-in value types' methods
// and those of every object, filed with the engine type by type, each
// overload in the order the operators and functions expect to find them.
#include <array>
#include <string_view>

#include "language/macro/macro_objects.h"
#include "language/values/expression_library.h"
#include "language/values/zizoz/method_routines.h"
#include "language/values/zizoz/value_operands.h"

namespace krv {
namespace {

// One overload: the owning type, the method, its argument types separated
// by "," ("" for none) and its routine.
struct MethodRow {
    // The type of the object the method is called on, which is the first token the routine
    // receives; "ANY" stands for every object.
    std::string_view type;
    // The name a call looks up, operator signs included. A name equal to the type is a
    // constructor, and several rows may share a name with different arguments.
    std::string_view method;
    // The object itself is not listed: BETWEEN with "REAL,REAL" is called with three tokens.
    std::string_view arguments;
    // Overloads may share one routine, which then has to tell them apart by the tokens it gets, as
    // NXSTRG does when it looks for a format after the value.
    NxMethod* routine;
};

// NXBOOL serves the constructors here and the BOOLEAN methods of REAL and STRING; it tells them
// apart by whether the first token is already a BOOLEAN. There is no STRING row, since NXSTRG is
// filed for every object in kObjectMethods and has a case for booleans.
constexpr std::array kBooleanMethods{
    MethodRow{"BOOLEAN", "BOOLEAN", "", NXBOOL},      MethodRow{"BOOLEAN", "BOOLEAN", "STRING", NXBOOL},
    MethodRow{"BOOLEAN", "BOOLEAN", "REAL", NXBOOL},  MethodRow{"BOOLEAN", "AND", "BOOLEAN", NXAND},
    MethodRow{"BOOLEAN", "EQ", "BOOLEAN", NXEQ},      MethodRow{"BOOLEAN", "OR", "BOOLEAN", NXOR},
    MethodRow{"BOOLEAN", "NOT", "", NXNOT},           MethodRow{"BOOLEAN", "REAL", "", NXREAL},
};

// STRING appears only with a format argument; the plain form is the one in kObjectMethods.
// Negation has the name "UNARY -" of its own, apart from the subtraction "-" that takes a second
// REAL. NEQ is likewise left to kObjectMethods.
constexpr std::array kRealMethods{
    MethodRow{"REAL", "REAL", "", NXREAL},          MethodRow{"REAL", "REAL", "BOOLEAN", NXREAL},
    MethodRow{"REAL", "REAL", "STRING", NXREAL},    MethodRow{"REAL", "-", "REAL", NXMNUS},
    MethodRow{"REAL", "+", "REAL", NXPLUS},         MethodRow{"REAL", "*", "REAL", NXMULT},
    MethodRow{"REAL", "/", "REAL", NXDIVD},         MethodRow{"REAL", "ABS", "", NXABS},
    MethodRow{"REAL", "ACOS", "", NXACOS},          MethodRow{"REAL", "ALOG", "", NXALOG},
    MethodRow{"REAL", "ASIN", "", NXASIN},          MethodRow{"REAL", "ATAN", "", NXATAN},
    MethodRow{"REAL", "ATANT", "REAL", NXATNT},     MethodRow{"REAL", "BETWEEN", "REAL,REAL", NXBTWN},
    MethodRow{"REAL", "BOOLEAN", "", NXBOOL},       MethodRow{"REAL", "COSINE", "", NXCOS},
    MethodRow{"REAL", "EQ", "REAL", NXEQ},          MethodRow{"REAL", "GEQ", "REAL", NXGEQ},
    MethodRow{"REAL", "GT", "REAL", NXGT},          MethodRow{"REAL", "INT", "", NXINT},
    MethodRow{"REAL", "LEQ", "REAL", NXLEQ},        MethodRow{"REAL", "LOG", "", NXLOG},
    MethodRow{"REAL", "LT", "REAL", NXRLLT},        MethodRow{"REAL", "MAX", "REAL", NXMAX},
    MethodRow{"REAL", "MIN", "REAL", NXMIN},        MethodRow{"REAL", "NINT", "", NXNINT},
    MethodRow{"REAL", "POWER", "REAL", NXPOWR},     MethodRow{"REAL", "SBETWEEN", "REAL,REAL", NXSBTW},
    MethodRow{"REAL", "SINE", "", NXSIN},           MethodRow{"REAL", "SQRT", "", NXSQRT},
    MethodRow{"REAL", "STRING", "STRING", NXSTRG},  MethodRow{"REAL", "TANGENT", "", NXTAN},
    MethodRow{"REAL", "UNARY -", "", NXUMNS},
};

// The display-width methods (DLENGTH, DMATCH, DSUBSTRING) and VTEXT,
// VVALUE and VLOGICAL come with the multibyte text forms.
constexpr std::array kStringMethods{
    MethodRow{"STRING", "STRING", "", NXSTRG},
    MethodRow{"STRING", "STRING", "BLOCK", NXSTRG},
    MethodRow{"STRING", "STRING", "BOOLEAN", NXSTRG},
    MethodRow{"STRING", "STRING", "REAL", NXSTRG},
    MethodRow{"STRING", "STRING", "REAL,STRING", NXSTRG},
    MethodRow{"STRING", "+", "STRING", NXCCAT},
    MethodRow{"STRING", "AFTER", "STRING", NXAFTR},
    MethodRow{"STRING", "BEFORE", "STRING", NXBEFR},
    MethodRow{"STRING", "BLOCK", "", NXBLCK},
    MethodRow{"STRING", "BOOLEAN", "", NXBOOL},
    MethodRow{"STRING", "DLENGTH", "", NXDLEN},
    MethodRow{"STRING", "DMATCH", "STRING", NXDMCH},
    MethodRow{"STRING", "DSUBSTRING", "REAL", NXDSUB},
    MethodRow{"STRING", "DSUBSTRING", "REAL,REAL", NXDSUB},
    MethodRow{"STRING", "EMPTY", "", NXEMPT},
    MethodRow{"STRING", "EQ", "STRING", NXEQ},
    MethodRow{"STRING", "LENGTH", "", NXLENG},
    MethodRow{"STRING", "LOWCASE", "", NXLCSE},
    MethodRow{"STRING", "LT", "STRING", NXSTLT},
    MethodRow{"STRING", "MATCH", "STRING", NXMTCH},
    MethodRow{"STRING", "MATCHWILD", "STRING", NXMCHW},
    MethodRow{"STRING", "MATCHWILD", "STRING,STRING", NXMCHW},
    MethodRow{"STRING", "MATCHWILD", "STRING,STRING,STRING", NXMCHW},
    MethodRow{"STRING", "OCCURS", "STRING", NXOCCR},
    MethodRow{"STRING", "PART", "REAL", NXPART},
    MethodRow{"STRING", "PART", "REAL,STRING", NXPART},
    MethodRow{"STRING", "REAL", "", NXREAL},
    MethodRow{"STRING", "REPLACE", "STRING,STRING", NXRPLC},
    MethodRow{"STRING", "REPLACE", "STRING,STRING,REAL", NXRPLC},
    MethodRow{"STRING", "REPLACE", "STRING,STRING,REAL,REAL", NXRPLC},
    MethodRow{"STRING", "SPLIT", "", NXSPLT},
    MethodRow{"STRING", "SPLIT", "STRING", NXSPLT},
    MethodRow{"STRING", "SUBSTRING", "REAL", NXSUBS},
    MethodRow{"STRING", "SUBSTRING", "REAL,REAL", NXSUBS},
    MethodRow{"STRING", "TRIM", "", NXTRIM},
    MethodRow{"STRING", "TRIM", "STRING", NXTRIM},
    MethodRow{"STRING", "TRIM", "STRING,STRING", NXTRIM},
    MethodRow{"STRING", "UPCASE", "", NXUCSE},
    MethodRow{"STRING", "VLOGICAL", "", NXVLOG},
    MethodRow{"STRING", "VTEXT", "", NXVTEX},
    MethodRow{"STRING", "VVALUE", "", NXVVAL},
};

// NXBLCK also serves the BLOCK method of STRING, so a change to it has to suit a call with a BLOCK
// first and one with a STRING first.
constexpr std::array kBlockMethods{
    MethodRow{"BLOCK", "BLOCK", "STRING", NXBLCK},
    MethodRow{"BLOCK", "EVALUATE", "", NXBKEV},
    MethodRow{"BLOCK", "EVALUATE", "STRING", NXBKEV},
};

// Indexing in an expression calls GETINDEXED and CREATEINDEXED by these names, the second to make
// a missing element in a creating context or the first element of an untyped variable, so renaming
// either row breaks it. ANY as an argument type admits elements of every type.
constexpr std::array kArrayMethods{
    MethodRow{"ARRAY", "APPEND", "ANY", NXARAP},
    MethodRow{"ARRAY", "APPENDARRAY", "ARRAY", NXARAM},
    MethodRow{"ARRAY", "CLEAR", "", NXARCL},
    MethodRow{"ARRAY", "COMPRESS", "", NXARCM},
    MethodRow{"ARRAY", "CREATEINDEXED", "REAL", NXARCX},
    MethodRow{"ARRAY", "DELETEFROM", "REAL,REAL", NXARDF},
    MethodRow{"ARRAY", "DELETEFROM", "REAL", NXARDF},
    MethodRow{"ARRAY", "DELETETO", "REAL,REAL", NXARDT},
    MethodRow{"ARRAY", "DELETETO", "REAL", NXARDT},
    MethodRow{"ARRAY", "DIFFERENCE", "ARRAY", NXARD},
    MethodRow{"ARRAY", "EMPTY", "", NXAREM},
    MethodRow{"ARRAY", "EQ", "ARRAY", NXEQ},
    MethodRow{"ARRAY", "EVALUATE", "BLOCK", NXAREV},
    MethodRow{"ARRAY", "FIND", "ANY", NXARFD},
    MethodRow{"ARRAY", "FINDFIRST", "ANY", NXARF1},
    MethodRow{"ARRAY", "FIRST", "", NXARF},
    MethodRow{"ARRAY", "FROM", "REAL,REAL", NXARMF},
    MethodRow{"ARRAY", "FROM", "REAL", NXARMF},
    MethodRow{"ARRAY", "GETINDEXED", "REAL", NXARGX},
    MethodRow{"ARRAY", "INDICES", "", NXARIX},
    MethodRow{"ARRAY", "INSERT", "REAL,ANY", NXARIN},
    MethodRow{"ARRAY", "INSERTARRAY", "REAL,ARRAY", NXARIM},
    MethodRow{"ARRAY", "INTERSECT", "ARRAY", NXARI},
    MethodRow{"ARRAY", "INVERT", "", NXARIV},
    MethodRow{"ARRAY", "LAST", "", NXARL},
    MethodRow{"ARRAY", "MAXINDEX", "", NXARMX},
    MethodRow{"ARRAY", "MININDEX", "", NXARMN},
    MethodRow{"ARRAY", "OVERLAY", "REAL,ARRAY", NXARRM},
    MethodRow{"ARRAY", "REINDEX", "ARRAY", NXARRX},
    MethodRow{"ARRAY", "REMOVE", "REAL", NXARR},
    MethodRow{"ARRAY", "REMOVEFIRST", "", NXARR1},
    MethodRow{"ARRAY", "REMOVEFROM", "REAL,REAL", NXARRF},
    MethodRow{"ARRAY", "REMOVEFROM", "REAL", NXARRF},
    MethodRow{"ARRAY", "REMOVELAST", "", NXARRL},
    MethodRow{"ARRAY", "REMOVETO", "REAL,REAL", NXARRT},
    MethodRow{"ARRAY", "REMOVETO", "REAL", NXARRT},
    MethodRow{"ARRAY", "SIZE", "", NXARSZ},
    MethodRow{"ARRAY", "SORT", "", NXARST},
    MethodRow{"ARRAY", "SORTEDINDICES", "", NXARSI},
    MethodRow{"ARRAY", "SORTUNIQUE", "", NXARSU},
    MethodRow{"ARRAY", "TO", "REAL,REAL", NXARMT},
    MethodRow{"ARRAY", "TO", "REAL", NXARMT},
    MethodRow{"ARRAY", "UNION", "ARRAY", NXARU},
    MethodRow{"ARRAY", "UNIQUE", "", NXARUQ},
    MethodRow{"ARRAY", "VLOGICAL", "REAL", NXVLOG},
    MethodRow{"ARRAY", "VTEXT", "REAL", NXVTEX},
    MethodRow{"ARRAY", "VVALUE", "REAL", NXVVAL},
    MethodRow{"ARRAY", "WIDTH", "", NXARWD},
};

// EQ here goes to NXDFEQ, while BOOLEAN, REAL, STRING and ARRAY file NXEQ for operands of their
// own type. The STRING row matters beyond expressions: missing_element calls it by name to show an
// index in its message.
constexpr std::array kObjectMethods{
    MethodRow{"ANY", "&", "ANY", NXCCAT},       MethodRow{"ANY", "DELETE", "", NXDFDL},
    MethodRow{"ANY", "EQ", "ANY", NXDFEQ},      MethodRow{"ANY", "NEQ", "ANY", NXNEQ},
    MethodRow{"ANY", "OBJECTTYPE", "", NXTYPE}, MethodRow{"ANY", "QUERYSTRING", "", NXQSTR},
    MethodRow{"ANY", "SET", "", NXSET},         MethodRow{"ANY", "STRING", "", NXSTRG},
    MethodRow{"ANY", "UNSET", "", NXUSET},
};

// The table length is a template parameter, so one function takes every table and files its rows
// from top to bottom, which keeps the order of the overloads.
template <std::size_t N>
void register_methods(const std::array<MethodRow, N>& rows) {
    // The method goes before the type here, the reverse of the order in MethodRow. Both are string
    // views, so swapping them would still compile and file every method under the wrong names.
    for (const MethodRow& row : rows) zek_define_method(row.method, row.type, row.arguments, row.routine);
}

void register_type_name(std::string_view name) { NXRGTY(name, static_cast<int32_t>(name.size())); }

}  // namespace

// NXINIT sets this word back to 0, so a trace wanted for a run has to be set after it.
void NXFLAG(int32_t word) { nx_record().trace_word = word; }

// Can be called again: each call clears the trace word and the access path, but the types and
// methods are filed only the first time. The result register is not touched, so the last
// expression's value stays in it.
void NXINIT() {
    NxLibraryRecord& record = nx_record();
    record.trace_word = 0;
    record.access_path = NxAccessPath{};
    if (record.registered) return;
    // Set before the filing starts, so that a nested call would return at the test above instead
    // of filing everything twice.
    record.registered = true;
    ZEKDFO("BLOCK");
    // Belongs to the type opened by ZEKDFO and has to come before ZEKEDO. NXSTRG reads this member
    // by its name to turn a block back into text.
    ZEKDMB("EXPRESSION", "STRING");
    ZEKEDO();
    // A type without members, used as a marker: a call that succeeds without a result answers an
    // unset variable of it, and NXUNPK, NXGRES and the operand checks recognise it by this name.
    ZEKDFO("UNDEFINEDRESULT");
    ZEKEDO();
    register_type_name("BLOCK");
    register_methods(kBlockMethods);
    register_type_name("BOOLEAN");
    register_methods(kBooleanMethods);
    register_type_name("REAL");
    register_methods(kRealMethods);
    register_type_name("STRING");
    register_methods(kStringMethods);
    register_type_name("ARRAY");
    register_methods(kArrayMethods);
    // No type name is registered for these rows, as ANY is not a type of its own.
    register_methods(kObjectMethods);
}

}  // namespace krv
