#pragma once
// The element types, attributes and words by whose roles the keyed
// properties are found and read, and the reads of the current element they
// share.
// Implemented in keyed_reads.cpp.
#include <array>
#include <cstdint>
#include <vector>

#include "database/access/getattlib/getter_statuses.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/line_tables.h"
#include "system/text/name_codes.h"

namespace krv::keyed {

// The set element, whose groups hold properties and which names further
// holders of properties; an owner of this keeper type has its set element
// remembered, an owner of the level-skip type is passed over.
inline constexpr int32_t kSet = kLineOwnerType;
inline constexpr int32_t kGroup = name_code("DDSE");
inline constexpr int32_t kKeeper = kLineKeeperType;
inline constexpr int32_t kLevelSkip = name_code("SUBE");
inline constexpr int32_t kHolders = name_code("DHLD");
inline constexpr std::size_t kHolderRoom = 10;

// A property: its key, its kind (one of two words, else the default), its
// primary and fallback expressions (a catalogue property keeps them under
// the negated codes, with its kind flag at 1) and its limits.
inline constexpr int32_t kKey = name_code("DKEY");
inline constexpr int32_t kKind = name_code("PTYP");
inline constexpr std::array<int32_t, 2> kKindWords{name_code("DIST"), name_code("BORE")};
inline constexpr int32_t kDefaultKind = name_code("NONE");
inline constexpr int32_t kPrimary = name_code("DPRO");
inline constexpr int32_t kFallback = name_code("DDEF");
inline constexpr int32_t kLimits = name_code("DLIM");
inline constexpr int32_t kKindFlag = name_code("DFLG");
inline constexpr std::size_t kExpressionRoom = 1000;

// The catalogue component's link, and the name code a failing catalogue
// property is reported under.
inline constexpr int32_t kCatalogueLink = name_code("CATR");
inline constexpr int32_t kReportCode = name_code("DPRO");

// Statuses.
inline constexpr int32_t kNoOwner = 201;
inline constexpr int32_t kNoProperty = 207;
inline constexpr int32_t kNested = 208;  // the evaluator's, never retried
inline constexpr int32_t kOutOfRange = 209;
inline constexpr int32_t kTextFull = 228;

// The current element's kind word.
int32_t kind_word();
// The current element's compiled expression under the attribute (negated
// for a catalogue property); empty when missing or empty.
std::vector<int32_t> read_expression(int32_t attribute);
// The current element's holder list: its non-null entries, in order.
std::vector<ElementRef> read_holders();
// The members of the current element, all of them or those of one type,
// in list order; the current element is kept.
std::vector<ElementRef> members_of(int32_t type);
std::vector<ElementRef> all_members();
// The first member of the current element whose key is the key; false when
// there is none. The current element is kept.
bool member_with_key(int32_t key, ElementRef& found);

}  // namespace krv::keyed
