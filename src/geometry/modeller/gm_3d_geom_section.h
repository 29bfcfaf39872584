#pragma once
// Curves and marks cut by cut surfaces and solids; with GM_ONLYSOLIDS they
// pass every cut whole. Like all geometry, it has no place in a solid tree.
#include "geometry/modeller/gm_3d_item.h"
#include "geometry/modeller/gm_section_kind.h"

class GM_3DGeomSection final : public GM_SectionKind<GM_3DGeom, GM_3DGeomSection> {
public:
    static constexpr int32_t kTypeCode = 44;
    static constexpr int32_t kFirstMemberKind = 37;
    static constexpr std::string_view kShortName = "gsect";
    static constexpr std::string_view kClassName = "GM_3DGeomSection";

    using GM_SectionKind::GM_SectionKind;
};
