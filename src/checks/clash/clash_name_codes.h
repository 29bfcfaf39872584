#pragma once
// The element types, attributes and properties of the schema by which the
// spatial map and the clash facility know the model: the map table, the map
// state records, the class property of each type, and the types that the
// map's walks treat in a way of their own.
#include <array>
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv::clash_codes {

// The map table: entries 1 (element) and 2 (tube), one key and seven data
// words each.
inline constexpr int32_t kMapTable = name_code("SPAMAP");
// How the map treats an element type (0 to 8).
inline constexpr int32_t kMapClass = name_code("IMAP");
// The geometry kind of a primitive: 1 soft, 2 hard, 0 neither.
inline constexpr int32_t kGeometryKind = name_code("OBST");

// The map state: the element "/**" (and the older "/***") with the stored
// session vector and the extract and session of the map; on the world the
// reference-table word and the date of the last build.
inline constexpr int32_t kStoredSessions = name_code("MAPCSV");
inline constexpr int32_t kMapSession = name_code("MAPEXS");
inline constexpr int32_t kReferenceTables = name_code("RTAB");
inline constexpr int32_t kMapDate = name_code("MAPDAT");
inline constexpr int32_t kMapStateType = name_code("MNUM");

// The world's members that a build visits, the one whose elements take part
// in clash checks, and the type at which the climb for it stops.
inline constexpr int32_t kSiteType = name_code("SITE");
inline constexpr int32_t kGroupWorldType = name_code("GPWL");
inline constexpr int32_t kSpecWorldType = name_code("SPWL");
inline constexpr int32_t kWorldType = name_code("WORL");

// Branch-like owners of component lists, the marker member and its logical,
// and the element type that stands for an implied tube.
inline constexpr int32_t kBranchType = name_code("BRAN");
inline constexpr int32_t kHangerType = name_code("HANG");
inline constexpr int32_t kMarkerType = name_code("ATTA");
inline constexpr int32_t kMarkerIsReal = name_code("ATTY");
inline constexpr int32_t kTubeType = name_code("TUBI");

// The anchors whose frame structural members take their boxes in.
inline constexpr int32_t kPanelType = name_code("PANE");
inline constexpr int32_t kStructureType = name_code("STRU");

// The representations of a structural member are placed by its nearest
// owner with a position; a panel, a generic section (also by its type word)
// and a copied fitting keep their own frame, the copy the frame its
// reference names.
inline constexpr int32_t kPositionAttribute = name_code("POS");
inline constexpr int32_t kGenericSectionType = name_code("GENSEC");
inline constexpr int32_t kCopiedFittingType = name_code("COFI");
inline constexpr int32_t kCopiedFrameAttribute = name_code("FREF");

// The clash facility's types: the two containers whose members are sought,
// the groups a check expands, the significant flag, and the noun property
// that names the type a command's type word stands for.
inline constexpr int32_t kZoneType = name_code("ZONE");
inline constexpr int32_t kPipeType = name_code("PIPE");
inline constexpr int32_t kEquipmentType = name_code("EQUI");
inline constexpr int32_t kSubEquipmentType = name_code("SUBE");
inline constexpr int32_t kTemplateType = name_code("TMPL");
inline constexpr int32_t kSignificantFlag = name_code("SIGF");
inline constexpr int32_t kClashTypeProperty = name_code("CLASW");

// The element types whose clashes are ignored within them at start-up.
inline constexpr std::array<int32_t, 4> kIgnoreWithinAtStart{kEquipmentType, name_code("STRU"), kSubEquipmentType,
                                                             kTemplateType};
// The element types significant for reporting unless the user says others.
inline constexpr std::array<int32_t, 13> kSignificantTypes{
    kSiteType,         kZoneType,          kEquipmentType,      kPipeType,          kBranchType,
    kStructureType,    name_code("FRMW"), name_code("SUBS"),  kHangerType,        name_code("SCTN"),
    kPanelType,        name_code("GENSEC"), name_code("NOZZ")};

}  // namespace krv::clash_codes
