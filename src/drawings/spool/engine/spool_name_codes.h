#pragma once
// The element types, attributes and kinds the spool engine and its records
// compare and write, by the roles the engine gives them. The tables are the
// ones the spooling getters read, so what the engine writes is what the
// getters and the isometric extraction find.
#include <cstdint>

#include "system/text/name_codes.h"

namespace spool_names {

// ---- Element types ----
inline constexpr int32_t kSpoolDrawing = krv::name_code("SPLDRG");
inline constexpr int32_t kSpool = krv::name_code("SPOOL");
inline constexpr int32_t kField = krv::name_code("FIELD");
inline constexpr int32_t kSpoolTemp = krv::name_code("SPLTMP");
inline constexpr int32_t kWeldGroup = krv::name_code("WLDGRP");
inline constexpr int32_t kJointGroup = krv::name_code("JNTGRP");
inline constexpr int32_t kImpliedWeld = krv::name_code("IWELD");
inline constexpr int32_t kRealWeld = krv::name_code("RWELD");
inline constexpr int32_t kAdditionalWeld = krv::name_code("AWELD");
inline constexpr int32_t kImpliedJoint = krv::name_code("IJOINT");
inline constexpr int32_t kSpoolNetwork = krv::name_code("SPLNET");
inline constexpr int32_t kNetworkComponent = krv::name_code("NETCMP");
// The holder of the attachment table under a drawing.
inline constexpr int32_t kAttachmentHolder = krv::name_code("AITEMS");
// An implied tube is passed as this type with its component's reference.
inline constexpr int32_t kImpliedTube = krv::name_code("TUBI");
inline constexpr int32_t kBranch = krv::name_code("BRAN");
inline constexpr int32_t kPipe = krv::name_code("PIPE");
inline constexpr int32_t kTube = krv::name_code("TUBE");
inline constexpr int32_t kAttachment = krv::name_code("ATTA");
inline constexpr int32_t kBend = krv::name_code("BEND");
inline constexpr int32_t kNozzle = krv::name_code("NOZZ");

// ---- Constraint levels (constraint types 1 to 5 of the options command) ----
inline constexpr int32_t kNoConstraint = krv::name_code("WORL");
inline constexpr int32_t kSiteConstraint = krv::name_code("SITE");
inline constexpr int32_t kZoneConstraint = krv::name_code("ZONE");
inline constexpr int32_t kPipeConstraint = krv::name_code("PIPE");
inline constexpr int32_t kBranchConstraint = krv::name_code("BRAN");

// ---- Tables ----
inline constexpr int32_t kSpoolTable = krv::name_code("SPLTBL");
inline constexpr int32_t kImpliedWeldTable = krv::name_code("IWDTBL");
inline constexpr int32_t kImpliedJointTable = krv::name_code("JNTTBL");
inline constexpr int32_t kRealWeldTable = krv::name_code("RWDTBL");
inline constexpr int32_t kAdditionalWeldTable = krv::name_code("AWDTBL");
inline constexpr int32_t kAttachmentTable = krv::name_code("ITMTBL");
// Entries of the spool table hold at most this many items.
inline constexpr int32_t kSpoolTableRoom = 500;
// The data word of every weld and joint entry.
inline constexpr int32_t kEntryMark = 99;
inline constexpr int32_t kAttachmentValues = 20;

// ---- Attachment kinds and their key index (the getters' item kinds) ----
inline constexpr int32_t kBoltAttachment = krv::name_code("BOLTPA");
inline constexpr int32_t kMaterialAttachment = krv::name_code("MTOPAR");
inline constexpr int32_t kBendAttachment = krv::name_code("PBENDN");
inline constexpr int32_t kBoltItemKind = krv::name_code("ABPA");
inline constexpr int32_t kMaterialItemKind = krv::name_code("ABPB");
inline constexpr int32_t kBendItemKind = krv::name_code("ABPC");

// ---- Attributes ----
inline constexpr int32_t kType = krv::name_code("TYPE");
inline constexpr int32_t kOwner = krv::name_code("OWNER");
// The piece of a component (the spool-reference pseudo attribute) and the
// drawing of a piece.
inline constexpr int32_t kPieceReference = krv::name_code("SPLREF");
inline constexpr int32_t kPieceDrawing = krv::name_code("SPLDRG");
// The item connected at a p-point: component, its type, its p-point.
inline constexpr int32_t kConnectedItem = krv::name_code("PCREF");
// Related elements of a piece, its partial flag, the links of a weld or
// joint, the owners a temporary element took pieces from.
inline constexpr int32_t kRelatedElements = krv::name_code("OLDSPL");
inline constexpr int32_t kPartialFlag = krv::name_code("SPLCHG");
inline constexpr int32_t kLinks = krv::name_code("WLDXRF");
inline constexpr int32_t kTakenOwners = krv::name_code("DSPLDG");
inline constexpr int32_t kPieceSetting = krv::name_code("SFLIMI");
// The connection type of a p-point, and of a nozzle's connected branch end.
inline constexpr int32_t kPointConnection = krv::name_code("PPCO");
inline constexpr int32_t kConnectedBranch = krv::name_code("CREF");
inline constexpr int32_t kHeadReference = krv::name_code("HREF");
inline constexpr int32_t kHeadConnection = krv::name_code("HCON");
inline constexpr int32_t kTailReference = krv::name_code("TREF");
inline constexpr int32_t kTailConnection = krv::name_code("TCON");
inline constexpr int32_t kImpliedNumber = krv::name_code("IMPNUM");
// The property of element types that may carry part numbers and
// attachments.
inline constexpr int32_t kNumberable = krv::name_code("PIPC");

// ---- Operation codes of the modify check ----
inline constexpr int32_t kChangeMembers = krv::name_code("MEM");
inline constexpr int32_t kDeletePiece = krv::name_code("DELETE");
inline constexpr int32_t kLastPosition = krv::name_code("LAST");
inline constexpr int32_t kFirstPosition = krv::name_code("FIRST");

// ---- Connection kinds and the item kinds of the weld rules ----
// Compatibility results that form a weld or a joint.
inline constexpr int32_t kWeldKinds[] = {1, 3};
inline constexpr int32_t kJointKinds[] = {2, 4, 5};
inline constexpr int32_t kNoKind = 0;
// The joint of a gasket sits between two flanges; an olet's end always
// qualifies.
inline constexpr int32_t kItemKindX = krv::name_code("GASK");
inline constexpr int32_t kEndKindY = krv::name_code("OLET");

}  // namespace spool_names
