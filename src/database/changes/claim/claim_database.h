#pragma once
// What the claim rules read of the current database, of element types and of
// the claim table, shared by the claim routines and the permission check.
// Each clears the kernel error it meets.
#include <array>
#include <cstdint>
#include <span>

#include "system/text/name_codes.h"

namespace krv {

// The database properties (codes of the database query) the rules read.
inline constexpr int32_t kDbAccessProperty = name_code("ACCESS");      // 1: multiwrite
inline constexpr int32_t kDbControlledProperty = name_code("LCTROL");  // 1: controlled
inline constexpr int32_t kDbClaimModeProperty = name_code("CLAIM");    // 2: implicit claims
inline constexpr int32_t kDbExtractProperty = name_code("EXTNO");
inline constexpr int32_t kDbParentProperty = name_code("EXTOWN");
inline constexpr int32_t kDbLatestSessionProperty = name_code("LSESS");
inline constexpr int32_t kDbIsExtractProperty = name_code("ISEXT");
inline constexpr int32_t kDbVariantProperty = name_code("LVAR");
inline constexpr int32_t kDbBaseExtractProperty = name_code("EXTBAS");
inline constexpr int32_t kDbBaseSessionProperty = name_code("SESBAS");
inline constexpr int32_t kDbTypeProperty = name_code("TYPE");

// The claim mode of implicit claims.
inline constexpr int32_t kImplicitClaims = 2;

// The named-claim indicator of primary model elements and the element-type
// property that lists a type's elements with their claims.
inline constexpr int32_t kNamedClaimAttribute = name_code("LCLAIM");
inline constexpr int32_t kClaimListingProperty = name_code("CLMLST");

// A property of the current database (number 0) or of database dbno; 0 when
// it cannot be read.
int32_t database_property(int32_t code, int32_t dbno = 0);
// The same of extract extno of database dbno; found false when it has none.
int32_t extract_property(int32_t dbno, int32_t extno, int32_t code, bool& found);
// The current database is multiwrite or controlled.
bool database_needs_claims();
// The current database is open for writing.
bool database_writable();
// The number of the current element's database, 0 when there is none.
int32_t current_database();
// Elements of the type are primary.
bool primary_type(int32_t type);
// The element's entry in the claim table of the current block of its
// database: found false when it has none.
bool claim_table_entry(std::span<const int32_t, 2> element, int32_t& holder);
// The current element's name-table text is empty or cannot be read.
bool current_element_unnamed();
// Climbs to the primary element at or above the current one, which becomes
// current; false when there is none.
bool climb_to_primary();

}  // namespace krv
