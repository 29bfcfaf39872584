#pragma once
// The name codes the consistency checker compares: element types, attributes
// and connection words, written as the names they encode.
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv::datacon {

// The message module of the checker's reports and warnings.
inline constexpr int32_t kCheckModule = 15;
// The run's warning that more was found than its lists hold.
inline constexpr int32_t kTooManyErrors = 11;
// An element of a walk whose type cannot be read.
inline constexpr int32_t kUnreadableElement = 6;

// Element types that pick the letter of an error line or the form of a title.
inline constexpr int32_t kComponent = name_code("COMP");
inline constexpr int32_t kBranch = name_code("BRAN");
inline constexpr int32_t kHanger = name_code("HANG");
inline constexpr int32_t kSpecComponent = name_code("SPCO");
inline constexpr int32_t kCatalogueComponent = name_code("SCOM");
inline constexpr int32_t kBoltSet = name_code("BTSE");
inline constexpr int32_t kSingleBolt = name_code("SBOL");
inline constexpr int32_t kBoltTable = name_code("BLTP");
inline constexpr int32_t kBoreTable = name_code("NBRWLD");
inline constexpr int32_t kBoreRow = name_code("NOMINB");
inline constexpr int32_t kHead = name_code("HEAD");
inline constexpr int32_t kTail = name_code("TAIL");
inline constexpr int32_t kGenericSection = name_code("GENSEC");
inline constexpr int32_t kSection = name_code("SCTN");
inline constexpr int32_t kPrimaryJoint = name_code("PJOI");
inline constexpr int32_t kSecondaryJoint = name_code("SJOI");
inline constexpr int32_t kFitting = name_code("FITT");
inline constexpr int32_t kNull = name_code("NULL");
inline constexpr int32_t kAttachment = name_code("ATTA");
inline constexpr int32_t kFlange = name_code("FLAN");
inline constexpr int32_t kTube = name_code("TUBE");
inline constexpr int32_t kBolt = name_code("BOLT");
inline constexpr int32_t kGroup = name_code("GROU");
// The connection type a structural element shares with what it meets.
inline constexpr int32_t kStructuralConnection = name_code("CTYA");
inline constexpr int32_t kGroupWorld = name_code("GPWL");
inline constexpr int32_t kPipeWorld = name_code("PWLI");
inline constexpr int32_t kWorld = name_code("WORL");
inline constexpr int32_t kText = name_code("TEXT");
inline constexpr int32_t kPipe = name_code("PIPE");
inline constexpr int32_t kDrawing = name_code("DRAW");
inline constexpr int32_t kNozzle = name_code("NOZZ");
inline constexpr int32_t kCatalogueSpec = name_code("SPEC");
inline constexpr int32_t kSpecSelector = name_code("SELE");
// Spool-drawing kinds: the drawing group, the spool drawing, the spool or
// branch holders, and the kinds whose owner holds the branches.
inline constexpr int32_t kDrawingGroup = name_code("ISODEP");
inline constexpr int32_t kSpoolDrawing = name_code("ISOREG");
inline constexpr int32_t kSpoolHolder = name_code("SPLDRG");
inline constexpr int32_t kSpool = name_code("SPOOL");
inline constexpr int32_t kField = name_code("FIELD");
inline constexpr int32_t kSpoolItems = name_code("AITEMS");
inline constexpr int32_t kJointGroup = name_code("JNTGRP");
inline constexpr int32_t kWeldGroup = name_code("WLDGRP");
inline constexpr int32_t kSpoolTemplate = name_code("SPLTMP");

// Attributes.
inline constexpr int32_t kOwnReference = name_code("REF");
inline constexpr int32_t kComponentReference = name_code("CMPR");
// A structural element's catalogue, which is also what a fitting or joint is
// attached to; what hangs from a fitting or what a joint hangs from; a load
// element; the angle of a section or joint; a component's specification.
inline constexpr int32_t kCatalogueReference = name_code("CATR");
inline constexpr int32_t kHangsFrom = name_code("CREF");
inline constexpr int32_t kLoad = name_code("LOAP");
inline constexpr int32_t kBeta = name_code("BANG");
inline constexpr int32_t kSpecificationReference = name_code("SPRE");
inline constexpr int32_t kGeometryReference = name_code("GMRE");
inline constexpr int32_t kSpoolBreak = name_code("SPKBRK");
inline constexpr int32_t kSpoolParts = name_code("SPLPAR");
inline constexpr int32_t kTextName = name_code("STEX");
inline constexpr int32_t kDetail = name_code("DETA");
inline constexpr int32_t kSymbolKey = name_code("SKEY");
inline constexpr int32_t kQuestion = name_code("QUES");
inline constexpr int32_t kAngle = name_code("ANGL");
inline constexpr int32_t kMaximumAnswer = name_code("MAXA");
inline constexpr int32_t kAnswer = name_code("ANSW");

// Value kinds of the expression reader.
inline constexpr int32_t kDistanceKind = name_code("DIST");
inline constexpr int32_t kBoreKind = name_code("BORE");

}  // namespace krv::datacon
