// The forms object kinds of the macro language with their members, and every
// method overload with the routine that runs it. Overloads are filed kind by
// kind in this order; the engine sorts each name's list itself.
#include <array>
#include <span>
#include <string_view>

#include "language/macro/macro_objects.h"
#include "runtime/trace/routine_trace.h"
#include "ui/gadgets/fmobjects/object_references.h"
#include "ui/gadgets/forms_methods.h"
#include "ui/gadgets/forms_objects.h"

namespace krv {
namespace {

using FormsMethod = int32_t(std::span<const int32_t>, int32_t&, int32_t&);

// One member as define_kind hands it to ZEKDMB: its name and the name of its macro type. The views
// point at string literals, so the tables can be constexpr and own nothing.
struct ObjectMember {
    std::string_view name;
    std::string_view type;
};

// One overload: the owning kind, the method, its argument types separated
// by "," ("" for none) and its routine.
struct MethodRow {
    std::string_view kind;
    std::string_view method;
    std::string_view arguments;
    // Rows can share a routine because all have the FormsMethod signature. The routine gets the
    // object as tokens[0] with the arguments after it, and count includes the object: a
    // "STRING,STRING" overload arrives with a count of 3. Shared routines tell their overloads
    // apart by count or by the type of a token, as FMGADD does.
    FormsMethod* routine;
};

// Shared by FORM, GADGET, MENU and INMODE, so a member added here appears on all four. The size is
// written out: raising it without adding an entry would leave a member with an empty name and
// type, which define_kind would still pass on.
constexpr std::array<ObjectMember, 3> kElementMembers{{{"ELT", "REAL"}, {"REFER", "BOOLEAN"}, {"FTKN", "REAL"}}};
constexpr std::array<ObjectMember, 2> kPropertyMembers{{{"ELT", "REAL"}, {"NAME", "STRING"}}};
// Serves both FMSYS and ALERT; a member meant for one of them needs a table of its own.
constexpr std::array<ObjectMember, 1> kSystemMembers{{{"ELT", "REAL"}}};

// The array size is deduced from the rows, so a row can be added without touching a count.
// SETINTERRUPT and INTERRUPT share FMINTR, which gets a gadget after the object in the first case
// and nothing in the second.
constexpr std::array kSystemMethods{
    MethodRow{"FMSYS", "SETMAIN", "FORM", FMSSWP},
    MethodRow{"FMSYS", "MAIN", "", FMSMFM},
    MethodRow{"FMSYS", "SETINTERRUPT", "GADGET", FMINTR},
    MethodRow{"FMSYS", "INTERRUPT", "", FMINTR},
    MethodRow{"FMSYS", "DOCSATMAXSCREEN", "BOOLEAN", FMPDOC},
    MethodRow{"FMSYS", "FMINFO", "", FMGINF},
    MethodRow{"FMSYS", "FORMS", "", FMSFMS},
    MethodRow{"FMSYS", "SHOWNFORMS", "", FMSSFM},
    MethodRow{"FMSYS", "UIACTIVATE", "BOOLEAN", FMSAUI},
    MethodRow{"FMSYS", "CLICKPOP", "BOOLEAN", FMCPOP},
    MethodRow{"FMSYS", "SPLASHSCREEN", "BOOLEAN", FMSPLA},
    MethodRow{"FMSYS", "CHECKREFS", "BOOLEAN", FMCHRF},
    MethodRow{"FMSYS", "REFRESH", "", FMSCRF},
    MethodRow{"FMSYS", "CURRENTDOCUMENT", "", FMGDOC},
};

// Each name has a short overload and one with two further REAL arguments, both run by the same
// routine. INPUT takes two strings where the others take one, so its counts are 3 and 5 with the
// object included, against 2 and 4 for the rest.
constexpr std::array kAlertMethods{
    MethodRow{"ALERT", "ERROR", "STRING", FEALRT},
    MethodRow{"ALERT", "ERROR", "STRING,REAL,REAL", FEALRT},
    MethodRow{"ALERT", "CONFIRM", "STRING", FCALRT},
    MethodRow{"ALERT", "CONFIRM", "STRING,REAL,REAL", FCALRT},
    MethodRow{"ALERT", "QUESTION", "STRING", FQALRT},
    MethodRow{"ALERT", "QUESTION", "STRING,REAL,REAL", FQALRT},
    MethodRow{"ALERT", "MESSAGE", "STRING", FMALRT},
    MethodRow{"ALERT", "MESSAGE", "STRING,REAL,REAL", FMALRT},
    MethodRow{"ALERT", "WARNING", "STRING", FWALRT},
    MethodRow{"ALERT", "WARNING", "STRING,REAL,REAL", FWALRT},
    MethodRow{"ALERT", "INPUT", "STRING,STRING", FIALRT},
    MethodRow{"ALERT", "INPUT", "STRING,STRING,REAL,REAL", FIALRT},
};

// NAME and STRING both run FGTNAM, so a form used as text gives its name. SHOW has overloads for
// no argument, one and three, so FMSHFM is registered for counts of 1, 2 and 4 but not 3. FORM has
// its ASSIGN row here, while menus, gadgets and input modes are copied through the rows owned by
// ANY.
constexpr std::array kFormMethods{
    MethodRow{"FORM", "ATTRIBUTE", "STRING", FGTATT},
    MethodRow{"FORM", "ATTRIBUTES", "", FMOALA},
    MethodRow{"FORM", "GADGETS", "", FMFGDS},
    MethodRow{"FORM", "ASSIGN", "FORM", FASFMO},
    MethodRow{"FORM", "EQ", "FORM", FZFMEQ},
    MethodRow{"FORM", "DELETE", "", FMFDEL},
    MethodRow{"FORM", "NAME", "", FGTNAM},
    MethodRow{"FORM", "FULLNAME", "", FMGFLN},
    MethodRow{"FORM", "OWNER", "", FGTOWN},
    MethodRow{"FORM", "SENDMESSAGE", "REAL,STRING", FMSEND},
    MethodRow{"FORM", "SHOW", "", FMSHFM},
    MethodRow{"FORM", "SHOW", "STRING", FMSHFM},
    MethodRow{"FORM", "SHOW", "STRING,REAL,REAL", FMSHFM},
    MethodRow{"FORM", "HIDE", "", FMHDFM},
    MethodRow{"FORM", "SHOWN", "", FGTDIS},
    MethodRow{"FORM", "STRING", "", FGTNAM},
    MethodRow{"FORM", "SET", "", FMOSET},
    MethodRow{"FORM", "NEWMENU", "STRING", FMFMNU},
    MethodRow{"FORM", "NEWMENU", "STRING,STRING", FMFMNU},
    MethodRow{"FORM", "SETACTIVE", "BOOLEAN", FMFACT},
    MethodRow{"FORM", "SETGADGETSACTIVE", "BOOLEAN", FMFGAC},
    MethodRow{"FORM", "SETPOPUP", "MENU", FMSTPU},
    MethodRow{"FORM", "REMOVEPOPUP", "", FMRMPU},
    MethodRow{"FORM", "GETPICKEDPOPUP", "", FMGPPU},
};

// Many routines here also serve GADGET, among them FTRGST, FMGQST, FMSACT, FMMSFP and FMMQFP, so a
// change to one of them must hold for both kinds. ADD takes one to four strings and the two insert
// methods two to five, with one row for each length because an overload lists its exact argument
// types.
constexpr std::array kMenuMethods{
    MethodRow{"MENU", "ATTRIBUTE", "STRING", FGTATT},
    MethodRow{"MENU", "ATTRIBUTES", "", FMOALA},
    MethodRow{"MENU", "NAME", "", FGTNAM},
    MethodRow{"MENU", "FULLNAME", "", FMGFLN},
    MethodRow{"MENU", "SET", "", FMOSET},
    MethodRow{"MENU", "EQ", "MENU", FZFMEQ},
    MethodRow{"MENU", "OWNER", "", FGTOWN},
    MethodRow{"MENU", "STRING", "", FTRGST},
    MethodRow{"MENU", "QUERYSTRING", "", FMGQST},
    MethodRow{"MENU", "ADD", "STRING", FMMADD},
    MethodRow{"MENU", "ADD", "STRING,STRING", FMMADD},
    MethodRow{"MENU", "ADD", "STRING,STRING,STRING", FMMADD},
    MethodRow{"MENU", "ADD", "STRING,STRING,STRING,STRING", FMMADD},
    MethodRow{"MENU", "INSERTBEFORE", "STRING,STRING", FMMINB},
    MethodRow{"MENU", "INSERTBEFORE", "STRING,STRING,STRING", FMMINB},
    MethodRow{"MENU", "INSERTBEFORE", "STRING,STRING,STRING,STRING", FMMINB},
    MethodRow{"MENU", "INSERTBEFORE", "STRING,STRING,STRING,STRING,STRING", FMMINB},
    MethodRow{"MENU", "INSERTAFTER", "STRING,STRING", FMMINA},
    MethodRow{"MENU", "INSERTAFTER", "STRING,STRING,STRING", FMMINA},
    MethodRow{"MENU", "INSERTAFTER", "STRING,STRING,STRING,STRING", FMMINA},
    MethodRow{"MENU", "INSERTAFTER", "STRING,STRING,STRING,STRING,STRING", FMMINA},
    MethodRow{"MENU", "SETFIELDPROPERTY", "STRING,STRING,BOOLEAN", FMMSFP},
    MethodRow{"MENU", "FIELDPROPERTY", "STRING,STRING", FMMQFP},
    MethodRow{"MENU", "SETACTIVE", "STRING,BOOLEAN", FMSACT},
    MethodRow{"MENU", "CLEAR", "", FMMCLR},
    MethodRow{"MENU", "CLEAR", "STRING", FMMCLR},
    MethodRow{"MENU", "SELECT", "STRING,BOOLEAN", FMMSEL},
    MethodRow{"MENU", "SELECTED", "STRING", FMMGVL},
    MethodRow{"MENU", "POPUPGADGET", "", FMMGAD},
};

// All gadgets are one macro kind, so the table accepts a call such as SETTOOLTIP on any of them
// and the routine has to check the forms kind itself, as FMGSTT and FMGFCS do. SELECT is split by
// its arguments: a single STRING goes to FFNRBT, which works on radio groups, and the two-argument
// forms go to FMSLST. The insert methods take exactly three strings, which is the count of 4 that
// FZGINS insists on, and ADDPIXMAP takes up to three, one for each slot FMGPIX fills.
constexpr std::array kGadgetMethods{
    MethodRow{"GADGET", "ATTRIBUTE", "STRING", FGTATT},
    MethodRow{"GADGET", "ATTRIBUTES", "", FMOALA},
    MethodRow{"GADGET", "OWNER", "", FGTOWN},
    MethodRow{"GADGET", "NAME", "", FGTNAM},
    MethodRow{"GADGET", "FULLNAME", "", FMGFLN},
    MethodRow{"GADGET", "TYPE", "", FGTGTP},
    MethodRow{"GADGET", "SHOWN", "", FGTDIS},
    MethodRow{"GADGET", "SETFOCUS", "", FMGFCS},
    MethodRow{"GADGET", "SETTOOLTIP", "STRING", FMGSTT},
    MethodRow{"GADGET", "SETSIZE", "REAL,REAL", FSTSIZ},
    MethodRow{"GADGET", "RUNINMODE", "STRING", FMXINM},
    MethodRow{"GADGET", "SETINMODE", "STRING", FMSINM},
    MethodRow{"GADGET", "SETINMODE", "INMODE", FMSINM},
    MethodRow{"GADGET", "NEWINMODE", "STRING,STRING", FMGINM},
    MethodRow{"GADGET", "FINISHINMODE", "", FMFINM},
    MethodRow{"GADGET", "QUITINMODE", "", FMQINM},
    MethodRow{"GADGET", "INMODEACTION", "REAL", FMAINM},
    MethodRow{"GADGET", "ADD", "STRING", FMGADD},
    MethodRow{"GADGET", "ADD", "STRING,STRING", FMGADD},
    MethodRow{"GADGET", "ADDPIXMAP", "STRING", FMGPIX},
    MethodRow{"GADGET", "ADDPIXMAP", "STRING,STRING", FMGPIX},
    MethodRow{"GADGET", "ADDPIXMAP", "STRING,STRING,STRING", FMGPIX},
    MethodRow{"GADGET", "SETACTIVE", "STRING,BOOLEAN", FMSACT},
    MethodRow{"GADGET", "EQ", "GADGET", FZFMEQ},
    MethodRow{"GADGET", "STRING", "", FTRGST},
    MethodRow{"GADGET", "QUERYSTRING", "", FMGQST},
    MethodRow{"GADGET", "SET", "", FMOSET},
    MethodRow{"GADGET", "SETHEADINGS", "ARRAY", FMSHED},
    MethodRow{"GADGET", "SETROWS", "ARRAY", FMSLRW},
    MethodRow{"GADGET", "SETCOLUMNS", "ARRAY", FMSLCN},
    MethodRow{"GADGET", "SELECT", "REAL,STRING", FMSLST},
    MethodRow{"GADGET", "SELECT", "STRING,STRING", FMSLST},
    MethodRow{"GADGET", "SELECT", "STRING,ARRAY", FMSLST},
    MethodRow{"GADGET", "SELECT", "STRING", FFNRBT},
    MethodRow{"GADGET", "SELECTION", "", FMGSLN},
    MethodRow{"GADGET", "SELECTION", "STRING", FMGSLN},
    MethodRow{"GADGET", "BACKGROUND", "", FMVBGR},
    MethodRow{"GADGET", "HIGHLIGHT", "", FMVHLT},
    MethodRow{"GADGET", "CLEAR", "", FMGCLR},
    MethodRow{"GADGET", "CLEAR", "STRING", FMGCLR},
    MethodRow{"GADGET", "CLEARSELECTION", "", FMGCLS},
    MethodRow{"GADGET", "LINE", "REAL", FMGTPL},
    MethodRow{"GADGET", "SETLINE", "REAL,STRING", FMSTPL},
    MethodRow{"GADGET", "CURPOS", "", FMGTPP},
    MethodRow{"GADGET", "SETCURPOS", "ARRAY", FMSTPP},
    MethodRow{"GADGET", "SETCURPOS", "REAL,REAL", FMSTPP},
    MethodRow{"GADGET", "SETEDITABLE", "BOOLEAN", FMGEDT},
    MethodRow{"GADGET", "SETVALUE", "ANY,BOOLEAN", FMGSVV},
    MethodRow{"GADGET", "REMOVEREQUESTS", "", FMRMRQ},
    MethodRow{"GADGET", "SETPOPUP", "MENU", FMSTPU},
    MethodRow{"GADGET", "REMOVEPOPUP", "", FMRMPU},
    MethodRow{"GADGET", "GETPICKEDPOPUP", "", FMGPPU},
    MethodRow{"GADGET", "SAVEVIEW", "REAL", FSVVEW},
    MethodRow{"GADGET", "RESTOREVIEW", "REAL", FRTVEW},
    MethodRow{"GADGET", "REFRESH", "", FMGRFR},
    MethodRow{"GADGET", "INSERTBEFORE", "STRING,STRING,STRING", FMGINB},
    MethodRow{"GADGET", "INSERTAFTER", "STRING,STRING,STRING", FMGINA},
    MethodRow{"GADGET", "SETFIELDPROPERTY", "STRING,STRING,BOOLEAN", FMMSFP},
    MethodRow{"GADGET", "FIELDPROPERTY", "STRING,STRING", FMMQFP},
};

// STRING runs FGTNAM as it does for forms, where GADGET and MENU use FTRGST. EQ takes an INMODE,
// so a comparison with another kind finds no overload in this table.
constexpr std::array kInputModeMethods{
    MethodRow{"INMODE", "ATTRIBUTE", "STRING", FGTATT},
    MethodRow{"INMODE", "ATTRIBUTES", "", FMOALA},
    MethodRow{"INMODE", "OWNER", "", FGTOWN},
    MethodRow{"INMODE", "NAME", "", FGTNAM},
    MethodRow{"INMODE", "FULLNAME", "", FMGFLN},
    MethodRow{"INMODE", "EQ", "INMODE", FZFMEQ},
    MethodRow{"INMODE", "STRING", "", FGTNAM},
    MethodRow{"INMODE", "SET", "", FMOSET},
};

// ASSIGN has a separate routine for each type of value, so the type on the right of an assignment
// picks the routine. A value type without a row has no ASSIGN of its own here.
constexpr std::array kPropertyMethods{
    MethodRow{"FMPROP", "DEREFERENCE", "", FGTPRV},
    MethodRow{"FMPROP", "ASSIGN", "REAL", FSTPRL},
    MethodRow{"FMPROP", "ASSIGN", "STRING", FSTPST},
    MethodRow{"FMPROP", "ASSIGN", "BOOLEAN", FSTPBO},
    MethodRow{"FMPROP", "ASSIGN", "INMODE", FSTPIM},
    MethodRow{"FMPROP", "ASSIGN", "GADGET", FSTPGD},
    MethodRow{"FMPROP", "ASSIGN", "ANY", FSTPNY},
    MethodRow{"FMPROP", "ASSIGN", "ARRAY", FSTPAR},
    MethodRow{"FMPROP", "GETINDEXED", "REAL", FGTPAI},
};

// A copy of a menu, gadget or input mode into a variable of any type.
constexpr std::array kAnyAssignments{
    MethodRow{"ANY", "ASSIGN", "MENU", FASFMO},
    MethodRow{"ANY", "ASSIGN", "GADGET", FASFMO},
    MethodRow{"ANY", "ASSIGN", "INMODE", FASFMO},
};

// ZEKDMB is not told the kind: members go to the definition that ZEKDFO opened and ZEKEDO closes.
// The three calls must therefore keep this order, and one definition must be closed before the
// next is opened.
void define_kind(std::string_view kind, std::span<const ObjectMember> members) {
    ZEKDFO(kind);
    for (const ObjectMember& member : members) ZEKDMB(member.name, member.type);
    ZEKEDO();
}

void register_methods(std::span<const MethodRow> rows) {
    // zek_define_method takes the method before the kind, the reverse of the field order in
    // MethodRow. Both are string views, so swapping them would still compile and would file the
    // overloads under the wrong names.
    for (const MethodRow& row : rows) zek_define_method(row.method, row.kind, row.arguments, row.routine);
}

}  // namespace

// Defines the seven kinds and then registers the tables one after another. The guard asks about
// FORM alone, so FORM stands for the whole set: once it is defined, a later call returns without
// adding anything, including rows of a table that had not been registered.
void FVSINI() {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FVSINI");
    // A second registration would file every overload twice.
    if (ZEKSDX("FORM")) return;
    // These four kinds differ in their methods and not in their members, so one loop defines them
    // all.
    for (const std::string_view kind : {"FORM", "GADGET", "MENU", "INMODE"}) define_kind(kind, kElementMembers);
    define_kind("FMPROP", kPropertyMembers);
    define_kind("FMSYS", kSystemMembers);
    define_kind("ALERT", kSystemMembers);
    // Every kind is defined before the first overload is registered, so argument types that name
    // another kind, such as MENU in FORM's SETPOPUP, refer to one that already exists. A new kind
    // belongs above this line.
    register_methods(kSystemMethods);
    register_methods(kAlertMethods);
    register_methods(kFormMethods);
    register_methods(kMenuMethods);
    register_methods(kGadgetMethods);
    register_methods(kInputModeMethods);
    register_methods(kPropertyMethods);
    // ANY is the one owner in the tables that is not defined by this function.
    register_methods(kAnyAssignments);
}

}  // namespace krv
