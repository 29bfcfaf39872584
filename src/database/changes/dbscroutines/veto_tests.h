#pragma once
// The veto tests of the change pipeline: before a model change the running
// module is asked, through its plug of the test's number, whether the change
// is legal. Each answers true (allowed) when the module plugged nothing, else
// what the plugged routine answers (its lowest bit). A module plugs a routine
// of the type given beside the test; it gets the test's arguments and then a
// scratch integer.
//
// Element references are two words, element types and attributes name codes,
// texts one character a word. A put of TRSETL (LGPTL) or of OPSTAT or OUTSTA
// (LGPTTX) asks the transaction layer instead of the module, and prints its
// refusal.
// Implemented in veto_tests.cpp.
#include <cstdint>
#include <span>

namespace krv {

using TypeVetoRoutine = int32_t(int32_t type, int32_t& scratch);
using ElementVetoRoutine = int32_t(std::span<const int32_t, 2> element, int32_t type, int32_t& scratch);
using HierarchyCopyVetoRoutine = int32_t(int32_t target_type, std::span<const int32_t, 2> source,
                                         int32_t source_type, int32_t& scratch);
using AttributeCopyVetoRoutine = int32_t(int32_t attribute, std::span<const int32_t, 2> source, int32_t source_type,
                                         std::span<const int32_t, 2> target, int32_t target_type, int32_t flags,
                                         int32_t& scratch);
using MemberTypeVetoRoutine = int32_t(int32_t owner_type, int32_t type, int32_t& scratch);
using ItemPutVetoRoutine = int32_t(int32_t type, int32_t attribute, int32_t& scratch);
// Puts of one value: Value is a reference (two words), an integer, a
// logical, a real or a word (a name code).
template <typename Value>
using PutVetoRoutine = int32_t(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, Value value,
                               int32_t& scratch);
// Puts of arrays: references are two words each, count is of values.
template <typename Value>
using ArrayPutVetoRoutine = int32_t(std::span<const int32_t, 2> element, int32_t type, int32_t attribute,
                                    std::span<const Value> values, int32_t count, int32_t& scratch);
using NamePutVetoRoutine = int32_t(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t> name,
                                   int32_t length, int32_t& scratch);
using TextPutVetoRoutine = int32_t(std::span<const int32_t, 2> element, int32_t type, int32_t attribute,
                                   std::span<const int32_t> text, int32_t length, int32_t& scratch);

// The plug numbers of the tests.
inline constexpr int32_t kHierarchyCopyVetoPlug = 1;
inline constexpr int32_t kAttributeCopyVetoPlug = 2;
inline constexpr int32_t kCreationVetoPlug = 3;
inline constexpr int32_t kDeletionVetoPlug = 4;
inline constexpr int32_t kMemberTypeVetoPlug = 5;
inline constexpr int32_t kMembersDeletionVetoPlug = 6;
inline constexpr int32_t kCurrentElementVetoPlug = 7;
inline constexpr int32_t kReorderVetoPlug = 8;
inline constexpr int32_t kReferencePutVetoPlug = 9;
inline constexpr int32_t kReferenceArrayPutVetoPlug = 10;
inline constexpr int32_t kIntegerPutVetoPlug = 11;
inline constexpr int32_t kIntegerArrayPutVetoPlug = 12;
inline constexpr int32_t kItemPutVetoPlug = 13;
inline constexpr int32_t kLogicalPutVetoPlug = 14;
inline constexpr int32_t kLogicalArrayPutVetoPlug = 15;
inline constexpr int32_t kNamePutVetoPlug = 16;
inline constexpr int32_t kRealPutVetoPlug = 17;
inline constexpr int32_t kRealArrayPutVetoPlug = 18;
inline constexpr int32_t kTextPutVetoPlug = 19;
inline constexpr int32_t kWordPutVetoPlug = 20;
inline constexpr int32_t kWordArrayPutVetoPlug = 21;

// Copy of a hierarchy of the source, before anything is copied.
bool LGCOPY(int32_t target_type, std::span<const int32_t, 2> source, int32_t source_type);
// Copy of one attribute from the source to the target.
bool LGCPAT(int32_t attribute, std::span<const int32_t, 2> source, int32_t source_type,
            std::span<const int32_t, 2> target, int32_t target_type, int32_t flags);
// Creation, deletion, deletion of the members, of an element of the type.
bool LGCREA(int32_t type);
bool LGDEL(int32_t type);
bool LGMDEL(int32_t type);
// A new member of the type in an owner of owner_type.
bool LGLTYP(int32_t owner_type, int32_t type);
// The element is about to become the current element.
bool LGMOVE(std::span<const int32_t, 2> element, int32_t type);
// The element is to be reordered or included.
bool LGORDE(std::span<const int32_t, 2> element, int32_t type);

bool LGPTF(std::span<const int32_t, 2> element, int32_t type, int32_t attribute,
           std::span<const int32_t, 2> reference);
bool LGPTFA(std::span<const int32_t, 2> element, int32_t type, int32_t attribute,
            std::span<const int32_t> references, int32_t count);
bool LGPTI(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t value);
bool LGPTIA(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<const int32_t> values,
            int32_t count);
// Item puts and removals.
bool LGPTIT(int32_t type, int32_t attribute);
// value: the routine layer's logical (its lowest bit).
bool LGPTL(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t value);
bool LGPTLA(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<const int32_t> values,
            int32_t count);
bool LGPTNA(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t> name, int32_t length);
bool LGPTR(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, float value);
bool LGPTRA(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<const float> values,
            int32_t count);
bool LGPTTX(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<const int32_t> text,
            int32_t length);
bool LGPTW(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t word);
bool LGPTWA(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<const int32_t> words,
            int32_t count);

}  // namespace krv
