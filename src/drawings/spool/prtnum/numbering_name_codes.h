#pragma once
// The element types, attributes and words part numbering reads and writes,
// by the roles the numbering gives them.
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv::numbering_names {

// The elements a numbering may be run on.
inline constexpr int32_t kBranch = name_code("BRAN");
inline constexpr int32_t kPipe = name_code("PIPE");
// The list elements: the members of the member type name pipes or branches
// by their text.
inline constexpr int32_t kListElement = name_code("GPWL");
inline constexpr int32_t kListGroup = name_code("GROU");
inline constexpr int32_t kMemberText = name_code("STEX");
// The spool drawing, its branch list, the logical that records the
// classification it was numbered with.
inline constexpr int32_t kSpoolDrawing = name_code("SPLDRG");
inline constexpr int32_t kSpoolBranchList = name_code("SPLPAR");
inline constexpr int32_t kDeliveryUsed = name_code("DELFLG");
inline constexpr int32_t kMaxSpoolBranches = 500;
// The spool reference of an element, the spool element and its number.
inline constexpr int32_t kSpoolReference = name_code("SPLREF");
inline constexpr int32_t kSpoolElement = name_code("SPOOL");
inline constexpr int32_t kSpoolNumber = name_code("SPLNUM");
// Tubes are qualified by this type where the spool store or a spool
// reference is asked about one.
inline constexpr int32_t kTubeType = name_code("TUBE");
// The spool store lists the implied tube of a component under this type.
inline constexpr int32_t kImpliedTube = name_code("TUBI");
// The attachment kinds under which the spool store keeps bolt and extra
// numbers.
inline constexpr int32_t kStoreBoltNumbers = name_code("BOLTPA");
inline constexpr int32_t kStoreExtraNumbers = name_code("MTOPAR");

// The number attributes.
inline constexpr int32_t kComponentNumber = name_code("PTNO");
inline constexpr int32_t kTubeNumber = name_code("PTNT");
inline constexpr int32_t kHeadTubeNumber = name_code("PTNH");
inline constexpr int32_t kBoltNumbers = name_code("PTNB");
inline constexpr int32_t kExtraNumbers = name_code("PTNX");
inline constexpr int32_t kHighestNumber = name_code("PMAX");
inline constexpr int32_t kHighestSpool = name_code("SMAX");

// The spool-number texts and the spool break marker.
inline constexpr int32_t kHeadSpoolText = name_code("SPLH");
inline constexpr int32_t kComponentSpoolText = name_code("SPLN");
inline constexpr int32_t kTubeSpoolText = name_code("SPLT");
inline constexpr int32_t kSpoolBreak = name_code("SPSP");

// The classification: the shop logical, or the delivery word with the words
// of shop delivery (class 1) and offshore delivery (class 3).
inline constexpr int32_t kShop = name_code("SHOP");
inline constexpr int32_t kDelivery = name_code("DELDSG");
inline constexpr int32_t kDeliveryShop = name_code("SHOP");
inline constexpr int32_t kDeliveryYes = name_code("YES");
inline constexpr int32_t kDeliveryOffshore = name_code("OFFSHO");
inline constexpr int32_t kDeliveryOffshoreShort = name_code("OFFSH");

// The material take-off settings of a component, of its leave tube and of a
// branch's head tube; the normal setting and the three kept as they stand.
inline constexpr int32_t kComponentMto = name_code("MTOC");
inline constexpr int32_t kTubeMto = name_code("MTOT");
inline constexpr int32_t kHeadTubeMto = name_code("MTOH");
inline constexpr int32_t kMtoNormal = name_code("ON");
inline constexpr int32_t kMtoOff = name_code("OFF");
inline constexpr int32_t kMtoDotted = name_code("DOTD");
inline constexpr int32_t kMtoDottedUp = name_code("DOTU");
// The extra material items of a component.
inline constexpr int32_t kExtraItems = name_code("MTOX");

// The elements numbering passes by: attachments of six kinds and the
// ignored component type.
inline constexpr int32_t kAttachment = name_code("ATTA");
inline constexpr int32_t kAttachmentKind = name_code("ATTY");
inline constexpr int32_t kIgnoredKinds[] = {name_code("ANCI"), name_code("HANG"), name_code("REST"),
                                            name_code("GUID"), name_code("LOAD"), name_code("NOTE")};
inline constexpr int32_t kIgnoredComponent = name_code("PCLA");

// The component groups by element type (group 1 is the tubes, 5 the bolts).
inline constexpr int32_t kGroup2Types[] = {name_code("TEE"),  name_code("OLET"), name_code("CROS"), name_code("REDU"),
                                           name_code("VTWA"), name_code("VFWA"), name_code("INST"), name_code("FILT"),
                                           name_code("TRAP"), name_code("VENT"), name_code("CAP"),  name_code("UNIO"),
                                           name_code("COUP")};
inline constexpr int32_t kGroup3Types[] = {name_code("ELBO"), name_code("BEND"), name_code("WELD")};
inline constexpr int32_t kGasket = name_code("GASK");  // group 4
inline constexpr int32_t kGroup6Types[] = {name_code("FLAN"), name_code("FBLI"), name_code("VALV"),
                                           name_code("LJSE"), name_code("CLOS"), name_code("FTUB")};
inline constexpr int32_t kNamedItem = name_code("PCOM");  // group 7
inline constexpr int32_t kGroupTube = 1;
inline constexpr int32_t kGroupBolt = 5;
inline constexpr int32_t kGroupNamedItem = 7;
inline constexpr int32_t kGroupAttachment = 8;
inline constexpr int32_t kTee = name_code("TEE");
inline constexpr int32_t kOlet = name_code("OLET");
inline constexpr int32_t kCross = name_code("CROS");
// The special two-point type.
inline constexpr int32_t kCoupling = name_code("COUP");

}  // namespace krv::numbering_names
