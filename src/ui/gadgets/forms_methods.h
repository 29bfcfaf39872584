/*
 * Declares the method routines under one common signature, so that a single function pointer type
 * fits them all and a caller can choose one at run time. Arguments come in as a read-only view of
 * tokens, while the count and the error number are passed by reference and can be changed by the
 * routine. The groups follow the kind of object a method works on. The header holds no state and
 * defines no types, and it needs only the fixed-width integers and the span.
 */
#pragma once
// The method routines of the forms object kinds beyond references, members
// and names: the forms system and alert objects, and the methods of forms,
// menus, gadgets, views, input modes, lists and property references. Each
// has the engine's routine protocol (argument tokens with the object first,
// their count) and answers 0, a result token or an ERROR object.
// Implemented in fmobjects/system_methods.cpp, alert_methods.cpp,
// form_methods.cpp, menu_methods.cpp, gadget_methods.cpp, inmode_methods.cpp,
// list_methods.cpp and view_methods.cpp; the property references in
// property_reads.cpp and property_assignment.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The forms system object.
int32_t FMSSWP(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
// The span does not own its tokens: the caller keeps them alive during the call, and a routine
// that needs them afterwards has to copy them.
int32_t FMSMFM(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMINTR(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMPDOC(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMGINF(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMSFMS(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMSSFM(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMSAUI(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMCPOP(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMSPLA(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMCHRF(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMSCRF(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMGDOC(std::span<const int32_t> tokens, int32_t& count, int32_t& error);

// The alert object.
int32_t FEALRT(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
// The count and the error number bind to variables of the caller; a literal or a temporary does
// not compile here. Separate variables keep a change to one from showing up in the other.
int32_t FCALRT(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FQALRT(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMALRT(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FWALRT(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FIALRT(std::span<const int32_t> tokens, int32_t& count, int32_t& error);

// Forms.
int32_t FMFGDS(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
// A non-zero answer is not a failure in itself: it may be a result token as well as an ERROR
// object, so the caller has to look at what the token stands for.
int32_t FMSEND(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMSHFM(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMHDFM(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMFMNU(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMFACT(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMFGAC(std::span<const int32_t> tokens, int32_t& count, int32_t& error);

// Menus.
int32_t FMMADD(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
// This name and the next differ only in the last letter, as do FMGINB and FMGINA among the
// gadgets. With equal signatures a mix-up compiles without a message.
int32_t FMMINB(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMMINA(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMMSFP(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMMQFP(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMSACT(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMMCLR(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMMSEL(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMMGVL(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMMGAD(std::span<const int32_t> tokens, int32_t& count, int32_t& error);

// Gadgets.
int32_t FGTGTP(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
// A definition must repeat these parameter types exactly. With a different parameter list it
// becomes another overload, and calls to the declared routine fail at link time.
int32_t FMGFCS(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMGSTT(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FTRGST(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMGQST(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMGADD(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMGPIX(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FFNRBT(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMGINB(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMGINA(std::span<const int32_t> tokens, int32_t& count, int32_t& error);

// Input modes of views.
int32_t FMXINM(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
// The routines of this group share the ending INM and differ in the third letter, so compare the
// whole name when adding a call or a table entry.
int32_t FMSINM(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMGINM(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMFINM(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMQINM(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMAINM(std::span<const int32_t> tokens, int32_t& count, int32_t& error);

// Lists.
int32_t FMSHED(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
// The answer is a plain integer that the language lets a caller drop; doing so also loses an ERROR
// object returned in it.
int32_t FMSLRW(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMSLCN(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMSLST(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMGSLN(std::span<const int32_t> tokens, int32_t& count, int32_t& error);

// Gadgets and views.
int32_t FGTDIS(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
// With the object first, a call with two further arguments has the object at index 0 and the
// arguments at 1 and 2, making a count of 3.
int32_t FSTSIZ(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMVBGR(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMVHLT(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMGCLR(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMGCLS(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
// This routine and the three after it differ in one or two letters, and the compiler cannot tell
// them apart by type.
int32_t FMGTPL(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMSTPL(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMGTPP(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMSTPP(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMGEDT(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMGSVV(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMRMRQ(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMSTPU(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMRMPU(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMGPPU(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FSVVEW(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FRTVEW(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMGRFR(std::span<const int32_t> tokens, int32_t& count, int32_t& error);

// Property references.
int32_t FGTPRV(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FGTPAI(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
// The seven routines from here on take any value as a token, not as a typed C++ argument. The
// compiler therefore cannot check that a value suits the routine it is handed to; that choice
// rests with whoever selects the routine.
int32_t FSTPRL(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FSTPST(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FSTPBO(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FSTPIM(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FSTPGD(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FSTPNY(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FSTPAR(std::span<const int32_t> tokens, int32_t& count, int32_t& error);

}  // namespace krv
