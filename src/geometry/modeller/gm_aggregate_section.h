#pragma once
// An aggregate cut part by part by cut surfaces and solids: again an
// aggregate.
#include "geometry/modeller/gm_aggregate.h"
#include "geometry/modeller/gm_section_kind.h"

class GM_AggregateSection final : public GM_SectionKind<GM_Aggregate, GM_AggregateSection> {
public:
    static constexpr int32_t kTypeCode = 7;
    static constexpr int32_t kFirstMemberKind = 4;
    static constexpr std::string_view kShortName = "asect";
    static constexpr std::string_view kClassName = "GM_AggregateSection";

    using GM_SectionKind::GM_SectionKind;
    // A solid section with the same operation and cut mode, without members.
    GM_Item* copyForSolidTree() const override;
};
