#pragma once
// What the routing-rule routines share: the element types and attributes of
// routing rules, and the entries of a stored criteria list. Implemented in
// criteria_lists.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "system/text/name_codes.h"

namespace krv::routing {

inline constexpr int32_t kRuleType = name_code("RRUL");
inline constexpr int32_t kRuleKind = name_code("RKIND");
inline constexpr int32_t kRuleSelection = name_code("RRSEL");
inline constexpr int32_t kCriteria = name_code("RCRIT");
inline constexpr int32_t kDirectRules = name_code("RLDIR");
inline constexpr int32_t kExcludedRules = name_code("RLEX");
inline constexpr int32_t kAnyKind = name_code("ALL");

// The types whose elements carry criteria lists, in the order a search
// climbs to them.
inline constexpr std::array<int32_t, 4> kCarriers{name_code("BRAN"), name_code("PIPE"), name_code("ZONE"),
                                                  name_code("SITE")};

// The words of a criteria list and of a rule's selection.
inline constexpr std::size_t kListRoom = 500;
// The references a direct-rule or exclusion list is read with.
inline constexpr std::size_t kRuleListRoom = 20;

inline constexpr int32_t kHighPriority = 201;
inline constexpr int32_t kLowPriority = 202;
inline constexpr int32_t kUnusable = 563;

struct CriteriaEntry {
    std::span<const int32_t> selection;  // its first word its own length
    int32_t priority = 0;
};

// A rule of a working rule list and its priority word.
struct PrioritisedRule {
    std::array<int32_t, 2> rule{};
    int32_t priority = 0;
};

// The search of ROGTRL at the current element: its direct rules, then the
// candidates of the nearest criteria list above it or, when working is
// given, of that list of rules, high priority before low, never an excluded
// rule. Implemented in routing_rules.cpp.
void search_rules(int32_t kind, std::span<int32_t, 2> rule, int32_t& status,
                  const std::vector<PrioritisedRule>* working);

// The entries of the current element's criteria list, in list order; the
// list as read is kept in words, which the entries point into. False (563)
// for a list whose length words pass its used length or the 500 words, or
// are below 1; an absent list has no entries.
bool read_criteria(std::vector<int32_t>& words, std::vector<CriteriaEntry>& entries);

}  // namespace krv::routing
