#pragma once
// A solid cut by cut surfaces and solids: again a solid.
#include "geometry/modeller/gm_3d_item.h"
#include "geometry/modeller/gm_section_kind.h"

class GM_SolidSection final : public GM_SectionKind<GM_Solid, GM_SolidSection> {
public:
    static constexpr int32_t kTypeCode = 35;
    static constexpr int32_t kFirstMemberKind = 14;
    static constexpr std::string_view kShortName = "ssect";
    static constexpr std::string_view kClassName = "GM_SolidSection";

    using GM_SectionKind::GM_SectionKind;
};
