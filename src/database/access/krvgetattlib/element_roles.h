#pragma once
// The element types, attributes and words by whose roles the p-point, frame,
// owner and port routines and the modelling family's rows read elements: one
// constant table. Types the build's dictionary does not bind yet (structural
// sections and fittings, p-point elements kept on elements, ports) are named
// here as the nouns later schemas are to carry; a schema without them simply
// has no element of that role.
#include <algorithm>
#include <array>
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv {

struct ElementRoles {
    // Branches and hangers own a head (p-point 1) and a tail (2); only the
    // branch is a branch to the tube, matching and connection rows.
    int32_t branch = name_code("BRAN");
    int32_t hanger = name_code("HANG");
    std::array<int32_t, 4> head{name_code("HPOS"), name_code("HDIR"), name_code("HBOR"), name_code("HCON")};
    std::array<int32_t, 4> tail{name_code("TPOS"), name_code("TDIR"), name_code("TBOR"), name_code("TCON")};
    // The words G1THP is asked with: the kind of the carrier (the hanger by
    // its own type code, anything else the branch) and the end.
    int32_t branch_kind = name_code("BRAN");
    int32_t head_end = name_code("HEAD");

    // Catalogue-placed types beside the piping and hanger components; the
    // last one has a catalogue position but no other p-point value.
    std::array<int32_t, 13> catalogue_placed{
        name_code("SCTN"), name_code("GENSEC"), name_code("FITT"), name_code("PFIT"), name_code("SBFI"),
        name_code("CMPF"), name_code("FIXI"),   name_code("ANCI"), name_code("PCLA"), name_code("SJOI"),
        name_code("PJOI"), name_code("SELJ"),   name_code("STSE")};
    int32_t placed_position_only = name_code("PNOD");
    // Structural p-points: derived from their own geometry, and framed as
    // an ordinary member although of the structural class.
    int32_t structural_ppoint = name_code("SPPT");

    // The member that holds an element's own p-points, and the member type a
    // p-point list passes over.
    int32_t ppoint_member = name_code("PTSE");
    int32_t skipped_member = name_code("TEXT");
    int32_t ppoint_number = name_code("NUMB");
    int32_t ppoint_flags = name_code("PTFL");
    // The four p-point lists: the element's own set and the catalogue's
    // geometry set, each in full or the visible members only.
    int32_t own_list = name_code("DPPL");
    int32_t own_visible_list = name_code("DPPV");
    int32_t catalogue_list = name_code("PPLS");
    int32_t catalogue_visible_list = name_code("PPVS");
    // The module whose p-point lists use the second visibility mode.
    int32_t second_visibility_module = 79;

    // The angle of bends whose catalogue lacks p-point 2 (degrees).
    int32_t angle = name_code("ANGL");

    // Frames: structural elements report in their structure's frame.
    int32_t frame_ancestor = name_code("STRU");

    // Owning elements by level: five catalogue-placed types and one further
    // type belong to their straight section, one to its direct owner, one to
    // its compound section.
    int32_t straight_section = name_code("SCTN");
    int32_t compound_section = name_code("CSEC");
    std::array<int32_t, 6> of_straight_section{name_code("FITT"), name_code("SBFI"), name_code("FIXI"),
                                               name_code("ANCI"), name_code("SJOI"), name_code("SNOD")};
    int32_t of_direct_owner = name_code("PFIT");
    int32_t of_compound_section = name_code("CMPF");

    // Ports: members of a port set, numbered, each naming its p-point there
    // and the element it connects to; pass-through elements are followed on
    // by their own connection; self-describing elements give their own
    // place (the first of them through its member of the p-point's number).
    int32_t port_set = name_code("PRTS");
    int32_t pass_through = name_code("PTHRU");
    std::array<int32_t, 4> self_describing{name_code("PTSE"), name_code("PTCAR"), name_code("PTDIR"),
                                           name_code("PTCYL")};
    int32_t port_ppoint = name_code("PPNUM");
    int32_t connection = name_code("CREF");
    int32_t position = name_code("POS");
    int32_t orientation = name_code("ORI");
    int32_t own_bore = name_code("PBORE");
    int32_t own_connection = name_code("PCONN");
    // The walks of port chains and port sets stop after this many steps.
    int32_t port_steps = 100;

    // Labels of the modelling family's rows.
    int32_t implied_tube = name_code("TUBI");
    int32_t world = name_code("WORL");
    int32_t plate = name_code("PANE");
    int32_t structural_owner = name_code("STRU");
    int32_t start_end_1 = name_code("SCTN");
    int32_t start_end_2 = name_code("GENSEC");
    int32_t generic_section = name_code("GSEC");
    int32_t spine = name_code("SPINE");
};

inline constexpr ElementRoles kElementRoles{};

template <std::size_t N>
constexpr bool is_one_of(const std::array<int32_t, N>& types, int32_t type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace krv
