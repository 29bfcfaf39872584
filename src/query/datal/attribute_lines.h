#pragma once
// What the data listing and the change listing share of an element's
// attribute lines: the dictionary codes the lines treat by code, the
// attributes of a type as the listing sees them, their values as command
// text, the module's say over each value, and rules as RULE SET takes them.
// Implemented in attribute_lines.cpp.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "system/text/name_codes.h"

namespace krv::datal_lines {

inline constexpr int32_t kLockFlag = name_code("LOCK");
inline constexpr int32_t kNameAttribute = name_code("NAME");
inline constexpr int32_t kTypeAttributeCode = name_code("TYPE");
inline constexpr int32_t kOwnerAttribute = name_code("OWNER");
inline constexpr int32_t kValueAlone = name_code("INCO");
inline constexpr int32_t kNamedSpecial = name_code("CRIT");
inline constexpr int32_t kVertexLink = name_code("MVER");
inline constexpr int32_t kCopiedUdas = name_code("UDACPY");
inline constexpr int32_t kPositionSetting = name_code("PTS");
inline constexpr int32_t kReferenceList = name_code("REFL");
inline constexpr int32_t kElementList = name_code("ELEL");
inline constexpr int32_t kNozzleType = name_code("NOZZ");
inline constexpr int32_t kPosition = name_code("POS");
inline constexpr int32_t kOrientation = name_code("ORI");
inline constexpr int32_t kLineName = name_code("LNAME");
inline constexpr int32_t kLineSequence = name_code("RSEQN");
inline constexpr int32_t kNoListingAttribute = name_code("UNSET");
inline constexpr int32_t kListingProperty = name_code("DTLATT");
inline constexpr int32_t kDeferProperty = name_code("DEFER");
inline constexpr int32_t kCommandProperty = name_code("QSET");
inline constexpr int32_t kCascadeProperty = name_code("CASC");
inline constexpr int32_t kDataTypeProperty = name_code("TYPE");
inline constexpr int32_t kSizeProperty = name_code("SIZE");
inline constexpr int32_t kReferenceType = 5;
inline constexpr int32_t kRealType = 2;
inline constexpr std::size_t kMostAttributes = 1000;
inline constexpr std::size_t kValueRoom = 6000;
inline constexpr std::size_t kReferenceRoom = 1000;
inline constexpr std::size_t kMostRules = 100;

// An attribute of the current element's type as the listing sees it.
struct ListedAttribute {
    int32_t code = 0;    // the attribute of the type
    int32_t listed = 0;  // its data-listing attribute, or itself
    bool has_listing = false;
    int32_t kind = 0;
    bool deferred = false;
};

// The current element's attribute (or rule, for a negated code) as the
// query shows it; false when it cannot be read.
bool query_text(int32_t attribute, std::string& text);
// A logical property of the attribute; otherwise when it cannot be read.
bool property_set(int32_t attribute, int32_t property, bool otherwise);
// Offers the line's value to the module, which may change or drop it.
bool offered(int32_t attribute, std::string& value);
// The attributes of the type in list order, without those the NEW line and
// the nesting give and without the lock flag.
std::vector<ListedAttribute> listed_attributes(int32_t type);
// The two attributes pass 2 writes although they are no references.
bool special(const ListedAttribute& a);
// The value of the attribute as its line writes it, cut into parts for a
// reference (entry the part to give, then the next, 0 after the last);
// false when there is nothing to write.
bool value_part(const ListedAttribute& a, int32_t& entry, std::string& value);
// The rule as RULE SET takes it, from the text the query shows.
std::string rule_command_text(std::string_view shown);
// The rules of the current element's attribute as RULE SET takes them (one
// per part of a real array); empty when it has none.
std::vector<std::string> rule_texts(int32_t attribute);
bool locked();

}  // namespace krv::datal_lines
