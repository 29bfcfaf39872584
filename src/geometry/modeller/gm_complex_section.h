#pragma once
// A complex item cut by cut surfaces and solids: again a complex item.
#include "geometry/modeller/gm_complex.h"
#include "geometry/modeller/gm_section_kind.h"

class GM_ComplexSection final : public GM_SectionKind<GM_Complex, GM_ComplexSection> {
public:
    static constexpr int32_t kTypeCode = 12;
    static constexpr int32_t kFirstMemberKind = 9;
    static constexpr std::string_view kShortName = "csect";
    static constexpr std::string_view kClassName = "GM_ComplexSection";

    using GM_SectionKind::GM_SectionKind;
    // A solid section with the same operation and cut mode, without members.
    GM_Item* copyForSolidTree() const override;
};
