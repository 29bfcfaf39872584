#pragma once
// The element types and attributes the draw list's model building, implied
// tubes, p-points and catalogue pictures recognise by name. Other helpers of
// the draw list may keep constants of their own beside their code; these are
// the ones shared.
#include <array>
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv::drawlist_names {

// Branch-like types: two ends, an implied tube and end arrows.
inline constexpr std::array<int32_t, 2> kBranchLikeTypes = {name_code("BRAN"), name_code("HANG")};
// Their end logicals, positions, directions and bores (head, then tail).
inline constexpr int32_t kHeadLogical = name_code("LHEA");
inline constexpr int32_t kTailLogical = name_code("LTAI");
inline constexpr int32_t kHeadPosition = name_code("HPOS");
inline constexpr int32_t kTailPosition = name_code("TPOS");
inline constexpr int32_t kHeadDirection = name_code("HDIR");
inline constexpr int32_t kTailDirection = name_code("TDIR");
inline constexpr int32_t kHeadBore = name_code("HBOR");
inline constexpr int32_t kTailBore = name_code("TBOR");

inline constexpr int32_t kNozzleLikeType = name_code("NOZZ");
inline constexpr int32_t kStraightSectionType = name_code("SCTN");
inline constexpr int32_t kSweptSectionType = name_code("GENSEC");
// The tube's catalogue reference; CGETOD answers when it is unset.
inline constexpr int32_t kTubeCatalogueReference = name_code("LSTU");
// The catalogue type replaced by its catalogue reference when drawn.
inline constexpr int32_t kSpecificationComponentType = name_code("SPCO");
inline constexpr int32_t kCatalogueReference = name_code("CATR");
// The element's own reference, which names its segment, and the
// specification reference whose absence draws a section dashed.
inline constexpr int32_t kOwnReference = name_code("REF");
inline constexpr int32_t kSpecificationReference = name_code("SPRE");

// Element model building.
// Top types whose own segment lies inside their tube-piece segment; the
// second list only when the type is a list top.
inline constexpr std::array<int32_t, 9> kStructureListTypes = {
    name_code("ELBO"), name_code("TEE"),  name_code("FLAN"), name_code("VALV"), name_code("GASK"),
    name_code("REDU"), name_code("FTUB"), name_code("PJOI"), name_code("SJOI")};
inline constexpr std::array<int32_t, 2> kStructureListTopTypes = {name_code("PNOD"), name_code("SNOD")};
// Data sets hold no geometry of their own.
inline constexpr std::array<int32_t, 2> kNeverModelledTypes = {name_code("DATA"), name_code("DDSE")};
// Placed by its transform alone.
inline constexpr int32_t kTransformOnlyType = name_code("TMPL");
inline constexpr std::array<int32_t, 2> kLineStyleTwoTypes = {name_code("SPINE"), name_code("CURVE")};
inline constexpr int32_t kForcedLineStyleTwoType = name_code("POINSP");
// Types whose faceted bodies are never drawn.
inline constexpr std::array<int32_t, 4> kUnfacetedTypes = {name_code("DATU"), name_code("BOUN"), name_code("DRAW"),
                                                           name_code("PVOL")};

// Construction aids (aids/).
// The kinds of the current-element arrow: at the arrive point, at the leave
// point, and at the element's origin along its leave direction (the start).
inline constexpr std::array<int32_t, 3> kCeArrowKinds = {name_code("ARRI"), name_code("LEAV"), name_code("FLOW")};
// The two owner types of the arrow's table (their members, then themselves)
// and its further type; markers and highlighting share the owner types.
inline constexpr std::array<int32_t, 2> kCeArrowOwnerTypes = kBranchLikeTypes;
inline constexpr int32_t kCeArrowFurtherType = kNozzleLikeType;
// Where the arrow stands and points, by kind (rows) and element (a member
// type of an owner type, an owner type, the further type); 0 takes the
// default: the position, or words 7 to 9 (the Z axis) of the transform.
struct CeArrowSource {
    int32_t position = 0;
    int32_t direction = 0;
};
inline constexpr int32_t kCeArrowDefaultPosition = name_code("POS");
inline constexpr int32_t kCeArrowDefaultFrame = name_code("TRANS");
inline constexpr std::array<std::array<CeArrowSource, 3>, 3> kCeArrowSources{{
    {{{name_code("APOS"), name_code("ADIR")}, {kHeadPosition, kHeadDirection}, {name_code("APOS"), name_code("ADIR")}}},
    {{{name_code("LPOS"), name_code("LDIR")}, {kTailPosition, kTailDirection}, {name_code("LPOS"), name_code("LDIR")}}},
    {{{0, name_code("LDIR")}, {kHeadPosition, kHeadDirection}, {0, 0}}},
}};
// Highlighting and the clip box.
// The identified-item highlight takes hanger-list owners with HANGER given,
// branches without; a branch whose head is not connected has no head tube
// to show.
inline constexpr int32_t kRestrictedItemOwnerType = name_code("HANG");
inline constexpr int32_t kItemOwnerType = name_code("BRAN");
inline constexpr int32_t kUnfitItemType = name_code("BRAN");
inline constexpr int32_t kUnfitItemLogical = name_code("LHEA");
// The tube at a component's connection: the element its connection
// reference names, the branch there whose head reference is the component,
// then that element's first member of the connected type.
inline constexpr int32_t kItemConnectionReference = name_code("CREF");
inline constexpr int32_t kItemConnectedBranchType = name_code("BRAN");
inline constexpr int32_t kItemConnectedBranchReference = name_code("HREF");
inline constexpr int32_t kItemConnectedMemberType = name_code("ELBO");
// The tube after a branch's first member of this type.
inline constexpr int32_t kItemFirstMemberType = name_code("TEE");
// The names of the clip box's three sides, for the message of a side too
// small.
inline constexpr std::array<int32_t, 3> kClipSideNames = {name_code("XLEN"), name_code("YLEN"), name_code("ZLEN")};

// The update after changes (change/).
// The attribute code of a change of anything (undo, redo, getting work and
// new members) and the attribute whose change concerns the adjacent member.
inline constexpr int32_t kAnyAttribute = name_code("ALL");
inline constexpr int32_t kAdjacentMemberAttribute = name_code("LEAV");
// The attribute properties: the change kind and the p-line flag.
inline constexpr int32_t kChangeKindProperty = name_code("GRKD");
inline constexpr int32_t kPlineChangeProperty = name_code("GRPL");
// A structure member whose changes reach the elements joined to it, and the
// three reference relations followed then: connection array to joint
// references, joint reference to section ends, section ends to joints.
inline constexpr int32_t kStructureType = name_code("STRU");
inline constexpr int32_t kConnectionArrayAttribute = name_code("CRFA");
inline constexpr int32_t kJointReferenceAttribute = name_code("CREF");
inline constexpr std::array<int32_t, 2> kSectionEndAttributes = {name_code("JOIS"), name_code("JOIE")};
// Owners whose shape their members give: a member's change rebuilds them.
inline constexpr std::array<int32_t, 3> kShapeOwnerTypes = {name_code("EXTR"), name_code("NXTR"), name_code("PANE")};
// Outline members drawn in their drawing owner's model.
inline constexpr std::array<int32_t, 4> kOutlineMemberTypes = {name_code("LOOP"), name_code("VERT"),
                                                               name_code("PLOO"), name_code("PAVE")};
// A point of a spine, which rebuilds rather than moves.
inline constexpr int32_t kSpinePointType = kForcedLineStyleTwoType;
// A spine draws in the model of its owner's drawing owner.
inline constexpr int32_t kSpineType = name_code("SPINE");
// Beside equipment, the owner whose negative members are re-evaluated.
inline constexpr int32_t kNegativeOwnerType = kStraightSectionType;
// A drawing owner's grouping member: moving it rebuilds the owner.
inline constexpr int32_t kGroupingType = name_code("SUBE");
// Changes of these rebuild the whole draw list.
inline constexpr std::array<int32_t, 3> kRebuildAllTypes = {name_code("SPEC"), kSpecificationComponentType,
                                                            kTransformOnlyType};
// Node classes 1 and 2 take their colours from the representation settings.
inline constexpr int32_t kNodeClassOneType = name_code("PNOD");
inline constexpr std::array<int32_t, 2> kNodeClassTwoTypes = {name_code("SNOD"), name_code("PALJ")};
// Catalogue-like types coloured through the catalogue picture.
inline constexpr std::array<int32_t, 6> kCataloguePictureTypes = {
    name_code("SPCO"), name_code("CATE"), name_code("SCOM"), name_code("SECT"), name_code("GMSS"), name_code("PTSS")};
// A current element whose owner is highlighted in its place.
inline constexpr int32_t kOwnerHighlightType = name_code("VERT");

template <std::size_t N>
constexpr bool is_one_of(const std::array<int32_t, N>& types, int32_t type) {
    for (const int32_t each : types) {
        if (each == type) return true;
    }
    return false;
}

}  // namespace krv::drawlist_names
