#pragma once
// The macro-language engine's objects as the routine layer reaches them:
// members by name, the definition of object types and their methods, method
// calls and the engine's version. Names of members, types and methods are
// taken up to their last non-blank; the method name of ZEKMIN as given. With
// bit value 2 of kMacroEngineFlag set, each entry writes one ".(ZEK" call
// line on the standard output.
// Implemented in entries/member_entries.cpp, entries/definition_entries.cpp
// and entries/method_entries.cpp.
#include <cstdint>
#include <span>
#include <string_view>

#include "language/macro/variable/zek_method.h"

namespace krv {

// ---- Members ----------------------------------------------------------------------------------------
// The member's token; 0 when there is none.
int32_t ZEKGSM(int32_t token, std::string_view member);
// Typed members. A missing member, or a token that is no object, gives the
// internal error "STRUCTURE MEMBER NOT FOUND: " and the name; a member of
// another type is left alone with "VARIABLE TYPE ERROR". Both answer false.
bool ZEKSOR(int32_t token, std::string_view member, double value);
bool ZEKGOR(int32_t token, std::string_view member, double& value);
bool ZEKSOS(int32_t token, std::string_view member, std::span<const int32_t> words, int32_t count);
bool ZEKGOS(int32_t token, std::string_view member, std::span<int32_t> words, int32_t capacity, int32_t& count);
bool ZEKSOB(int32_t token, std::string_view member, bool value);
// False when unset, with value false.
bool ZEKGOB(int32_t token, std::string_view member, bool& value);
// Quiet reads for callers that ask often and go to the entries above (which
// report and trace) only when these say no: the object a token names,
// references followed, or null; the set value of its member of that name
// and type, references followed, or null. Neither writes or traces anything.
class ZEKVariable;
const ZEKVariable* zek_object_quiet(int32_t token);
const ZEKVariable* zek_set_member_quiet(const ZEKVariable& object, std::string_view member, int32_t type);
// The member names into the array; the token of a new ARRAY of the members'
// tokens (as REALs).
int32_t ZEKMBL(int32_t object, int32_t array);
bool ZEKEQV(int32_t first, int32_t second);

// ---- Type definitions --------------------------------------------------------------------------------
void ZEKDFO(std::string_view type);
void ZEKEDO();
void ZEKDMB(std::string_view member, std::string_view type);
// (46, 93) and false outside a definition.
bool ZEKDMC(std::string_view member, std::string_view type);
void ZEKSDS(ZekRoutineCallback destructor);
void ZEKDMT(std::string_view method, ZekRoutineCallback routine);
// The first call names the receiver's type.
void ZEKDAR(std::string_view type);
void ZEKEMT();
// One whole method: ZEKDMT, a ZEKDAR for the owning type and for each of the
// argument types (separated by ","; none for ""), then ZEKEMT.
void zek_define_method(std::string_view method, std::string_view owner, std::string_view arguments,
                       ZekRoutineCallback routine);
// True while an object definition is open.
bool ZEKDFP();
// Whether the type is defined, its definition file loaded when needed.
bool ZEKSDX(std::string_view type);
// Files ATTRIBUTES and ATTRIBUTE (name) for the type.
void zek_add_attribute_methods(std::string_view type);

// ---- Methods and version -----------------------------------------------------------------------------
// Calls the method on the arguments (the object first). 1 when it succeeded
// and its result is no ERROR; 0 otherwise, with the error's token as the
// result and nothing left pending (0 and result 0 for an unknown method).
int32_t ZEKMIN(std::string_view method, std::span<const int32_t> arguments, int32_t count, int32_t& result);
// "3adev08", blank-padded, and the length 8.
void ZEKVER(std::span<char> text, int32_t& length);

}  // namespace krv
