#pragma once
// Computed (pseudo) attributes: the routines that a family registers per
// database type and value slot, and the dispatchers through which the typed
// getters reach them. The dictionary lists, for every pseudo attribute, the
// database types whose families answer it (property AVAIDB); the marker ALL
// as its first entry sends the request to the family of every database type
// (getattlib_all) instead.
//
// Family routines keep one contract: on entry found is true and the status 0;
// an attribute they do not serve is 201; a branch without a value for the
// element sets a status or answers found false with status 0; a non-zero
// status always comes with found false; 208 leaves the attribute as name
// insert 1 and the qualifier as name insert 2. The element is current when a
// routine is called and it may move the current element (the getter brings
// it back). Every buffer is the getter's own, of its kind's size: a routine
// writes within it and refuses with 154 values that would not fit.
// The routines are registered with STDPLU (database/changes/dbswilib).
// Implemented in pseudo_dispatch.cpp.
#include <cstdint>
#include <span>

#include "database/access/getattlib/getter_checks.h"

namespace krv {

// Slots 1, 2, 4 and 5: references (two words each; count counts
// references), logicals (-1 or 0), integers, words.
using PseudoValuesRoutine = void (*)(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier,
                                     std::span<int32_t> values, int32_t& count, bool& found, int32_t& status);
// Slot 3: reals, with the wrt element and its companion word.
using PseudoRealsRoutine = void (*)(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier,
                                    GetterElement wrt, int32_t companion, std::span<float> values, int32_t& count,
                                    bool& found, int32_t& status);
// Slot 6: a text, one character code per word.
using PseudoTextRoutine = void (*)(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier,
                                   std::span<int32_t> text, int32_t& length, bool& found, int32_t& status);
// Slots 7, 8 and 10: one direction, position or orientation.
using PseudoThreeRoutine = void (*)(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier,
                                    GetterElement wrt, int32_t companion, std::span<float, 3> value, bool& found,
                                    int32_t& status);
// Slot 9: entries of three words (reference, element type) appended to the
// memory-area list; count is their number.
using PseudoListRoutine = void (*)(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier,
                                   int32_t list, int32_t& count, bool& found, int32_t& status);

// The dispatchers, one per slot, with the arguments of the slot's routine.
// The outcome is the last routine's: found, values and status; 201 when no
// listed database type has a routine.
void GATPRF(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status);
void GATPLG(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status);
void GATPRE(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t companion, std::span<float> values, int32_t& count, bool& found, int32_t& status);
void GATPIN(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status);
void GATPWD(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status);
void GATPTX(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> text,
            int32_t& length, bool& found, int32_t& status);
void GATPDI(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t companion, std::span<float, 3> value, bool& found, int32_t& status);
void GATPPO(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t companion, std::span<float, 3> value, bool& found, int32_t& status);
void GATPID(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t list,
            int32_t& count, bool& found, int32_t& status);
void GATPOR(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t companion, std::span<float, 3> value, bool& found, int32_t& status);

}  // namespace krv
