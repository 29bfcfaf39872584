#pragma once
// The element types by whose kind element p-points are computed, and the
// attributes each kind reads.
#include <array>
#include <cstdint>

#include "database/changes/type_roles.h"
#include "system/text/name_codes.h"

namespace krv::element_ppoint_roles {

using type_roles::kUnboundRole;
using type_roles::one_of;

// Own-geometry primitives.
inline constexpr std::array<int32_t, 2> kCylinders = {name_code("CYLI"), kUnboundRole};
inline constexpr int32_t kDish = name_code("DISH");
inline constexpr std::array<int32_t, 2> kOffsetPrisms = {name_code("SNOU"), name_code("PYRA")};
inline constexpr int32_t kBox = name_code("BOX");
inline constexpr std::array<int32_t, 2> kCircularSegments = {name_code("CTOR"), name_code("RTOR")};
inline constexpr int32_t kSlopedCylinder = name_code("SLCY");
inline constexpr std::array<int32_t, 5> kLoopTypes = {name_code("EXTR"), name_code("PANE"), kUnboundRole,
                                                      kUnboundRole, kUnboundRole};
// The loop types and one more are counted by their loops.
inline constexpr std::array<int32_t, 6> kCountedLoopTypes = {kLoopTypes[0], kLoopTypes[1], kLoopTypes[2],
                                                             kLoopTypes[3], kLoopTypes[4], kUnboundRole};
inline constexpr int32_t kSpine = name_code("SPINE");
inline constexpr int32_t kGenericSection = name_code("GENSEC");
inline constexpr std::array<int32_t, 1> kWithoutPpoints = {kUnboundRole};
inline constexpr std::array<int32_t, 3> kWithoutPpointsReported = {kUnboundRole, kUnboundRole, kUnboundRole};

// Counts: the box and its negative have seven p-points; circular segments
// and the two types related to them four.
inline constexpr std::array<int32_t, 2> kSevenPoints = {kBox, name_code("NBOX")};
inline constexpr std::array<int32_t, 4> kFourPoints = {kCircularSegments[0], kCircularSegments[1], kUnboundRole,
                                                       kUnboundRole};

inline constexpr int32_t kHeight = name_code("HEIG");
inline constexpr int32_t kXOffset = name_code("XOFF");
inline constexpr int32_t kYOffset = name_code("YOFF");
inline constexpr std::array<int32_t, 3> kBoxLengths = {name_code("XLEN"), name_code("YLEN"), name_code("ZLEN")};
inline constexpr int32_t kInsideRadius = name_code("RINS");
inline constexpr int32_t kOutsideRadius = name_code("ROUT");
inline constexpr int32_t kAngle = name_code("ANGL");
// The x and y slopes of end 1 (the top) and of end 2.
inline constexpr std::array<int32_t, 4> kSlopes = {name_code("XTSH"), name_code("YTSH"), name_code("XBSH"),
                                                   name_code("YBSH")};
inline constexpr int32_t kPosition = name_code("POS");

// Panel vertices: the first is owned by the panel, the second by a loop of
// the panel. Panels of the two height kinds take their height, those of the
// two sloped kinds their angle, the justified kind its height and its
// justification.
inline constexpr int32_t kPanelVertex = name_code("PAVE");
inline constexpr int32_t kLoopVertex = name_code("VERT");
inline constexpr std::array<int32_t, 2> kHeightPanels = {name_code("PANE"), name_code("EXTR")};
inline constexpr std::array<int32_t, 2> kSlopedPanels = {kUnboundRole, kUnboundRole};
inline constexpr int32_t kJustifiedPanel = kUnboundRole;
inline constexpr int32_t kJustification = name_code("JUSL");
inline constexpr int32_t kEdgeOffset = name_code("DELT");
inline constexpr std::array<int32_t, 3> kBottomJustifications = {name_code("BOT"), name_code("BOTT"),
                                                                 name_code("BOS")};
inline constexpr std::array<int32_t, 3> kCentreJustifications = {name_code("CEN"), name_code("CENT"),
                                                                 name_code("NA")};
inline constexpr std::array<int32_t, 3> kTopJustifications = {name_code("TOP"), name_code("TOS"),
                                                              name_code("UPPE")};

// The sources of element p-points.
inline constexpr int32_t kBranch = name_code("BRAN");
inline constexpr int32_t kHanger = name_code("HANG");
inline constexpr int32_t kCatalogueFixed = name_code("NOZZ");
// The p-line-placed types: those of the origin types, group A and group B;
// on the first two the position attribute is taken off the derived shift.
inline constexpr std::array<int32_t, 10> kPlinePlaced = {
    name_code("FITT"), name_code("PFIT"), name_code("COFI"), name_code("SBFI"), name_code("CMFI"),
    name_code("SUBJ"), name_code("SCOJ"), name_code("PJOI"), name_code("SJOI"), name_code("PCOJ")};
inline constexpr std::array<int32_t, 2> kPlinePlacedByOffset = {kPlinePlaced[0], kPlinePlaced[1]};
// The third type of the flat rule of element frames: the panel.
inline constexpr int32_t kFlatPanel = name_code("PANE");
inline constexpr int32_t kSpecReference = name_code("SPRE");
inline constexpr int32_t kCatalogueReference = name_code("CATR");

inline constexpr std::array<int32_t, 4> kHeadAttributes = {name_code("HPOS"), name_code("HDIR"), name_code("HBOR"),
                                                           name_code("HCON")};
inline constexpr std::array<int32_t, 4> kTailAttributes = {name_code("TPOS"), name_code("TDIR"), name_code("TBOR"),
                                                           name_code("TCON")};

// Module 42's messages of element p-points.
inline constexpr int32_t kMessageModule = 42;
inline constexpr int32_t kStoredPpointNotFound = 30;
inline constexpr int32_t kNoPpointsForType = 56;
inline constexpr int32_t kNoSuchHeadOrTail = 57;
inline constexpr int32_t kOwnGeometryFailed = 58;
inline constexpr int32_t kNumberOutOfRange = 59;
inline constexpr int32_t kPrimitiveWithoutPpoints = 60;
inline constexpr int32_t kCataloguePpointFailed = 94;

}  // namespace krv::element_ppoint_roles
