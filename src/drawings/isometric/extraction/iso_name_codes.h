#pragma once
// The element types and attributes that the isometric extraction reads by
// role: the pipe and branch, their head, tail and connection references, the
// branch flag, the revision and the pipe's references and texts.
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv::iso_names {

inline constexpr int32_t kBranch = name_code("BRAN");
inline constexpr int32_t kPipe = name_code("PIPE");
inline constexpr int32_t kTailReference = name_code("TREF");
inline constexpr int32_t kHeadReference = name_code("HREF");
inline constexpr int32_t kConnection = name_code("CREF");
inline constexpr int32_t kConnectionArray = name_code("CRFA");
inline constexpr int32_t kName = name_code("NAME");
inline constexpr int32_t kFullName = name_code("FLNN");
inline constexpr int32_t kBranchFlag = name_code("ISOFLG");
inline constexpr int32_t kRevision = name_code("REV");
// The pipe's three references and its text; the real and word attributes
// read of the first reference's element.
inline constexpr int32_t kPipeReference1 = name_code("PSPE");
inline constexpr int32_t kPipeReference2 = name_code("ISREFB");
inline constexpr int32_t kPipeReference3 = name_code("ISREFC");
inline constexpr int32_t kPipeText = name_code("FUNC");
inline constexpr int32_t kReferenceReal = name_code("DEFA");
inline constexpr int32_t kReferenceWord = name_code("QUES");
// The owner named in the header, and the texts of a component-file run.
inline constexpr int32_t kHeaderOwner = name_code("ZONE");
inline constexpr int32_t kArea = name_code("AREA");
inline constexpr int32_t kDrawingText = name_code("CDRG");
inline constexpr int32_t kDescription = name_code("DESC");

// What the pipe records read of a component: the shop flag, the second and
// third specification references, the p-point of its information word (whose
// presence also asks a part component for its direction text), the
// extra-material references and the specification reference.
inline constexpr int32_t kShop = name_code("SHOP");
inline constexpr int32_t kSecondSpec = name_code("ISPE");
inline constexpr int32_t kThirdSpec = name_code("TSPE");
inline constexpr int32_t kInformationPoint = name_code("ISOSPT");
inline constexpr int32_t kSpecReference = name_code("SPRE");
// End connection types that an end weld treats apart.
inline constexpr int32_t kUnsetConnection = name_code("UNSET");
inline constexpr int32_t kNulConnection = name_code("NUL");
inline constexpr int32_t kNullConnection = name_code("NULL");
inline constexpr int32_t kSlipOnConnection = name_code("FLSO");
inline constexpr int32_t kWeld = name_code("WELD");
inline constexpr int32_t kImpliedTube = name_code("TUBI");

// The material-take-off word, the part-number kind and the extra-material
// references of a component; the specification and specification-component
// types; the bore question of a specification.
inline constexpr int32_t kMaterialTakeOff = name_code("MTOH");
inline constexpr int32_t kPartNumber = name_code("PTNO");
inline constexpr int32_t kExtraMaterial = name_code("XMTREF");
inline constexpr int32_t kSpecification = name_code("SPEC");
inline constexpr int32_t kSpecComponent = name_code("SPCO");
inline constexpr int32_t kBoreQuestion = name_code("PBOR");

// The component types the classification dispatches on and the attributes
// its handlers read by role: the arrive and leave p-point numbers, the
// component's angle (its rounded integer), the bend radius and bend number,
// the spool text, the connected element at a p-point, the spindle p-point,
// the flange's logical and length, the trap's length, the weld's extra length
// and spool reference, the attachment's kind, text and reference.
inline constexpr int32_t kElbow = name_code("ELBO");
inline constexpr int32_t kBend = name_code("BEND");
inline constexpr int32_t kTee = name_code("TEE");
inline constexpr int32_t kOlet = name_code("OLET");
inline constexpr int32_t kValve = name_code("VALV");
inline constexpr int32_t kReducer = name_code("REDU");
inline constexpr int32_t kFlange = name_code("FLAN");
inline constexpr int32_t kLapJoint = name_code("LJSE");
inline constexpr int32_t kBlindFlange = name_code("FBLI");
inline constexpr int32_t kGasket = name_code("GASK");
inline constexpr int32_t kDuct = name_code("DUCT");
inline constexpr int32_t kVent = name_code("VENT");
inline constexpr int32_t kFixedTube = name_code("FTUB");
inline constexpr int32_t kPartComponent = name_code("PCOM");
inline constexpr int32_t kShu = name_code("SHU");
inline constexpr int32_t kCoupling = name_code("COUP");
inline constexpr int32_t kClosure = name_code("CLOS");
inline constexpr int32_t kCap = name_code("CAP");
inline constexpr int32_t kThreeWayValve = name_code("VTWA");
inline constexpr int32_t kFourWayValve = name_code("VFWA");
inline constexpr int32_t kTrap = name_code("TRAP");
inline constexpr int32_t kFilter = name_code("FILT");
inline constexpr int32_t kUnion = name_code("UNIO");
inline constexpr int32_t kInstrument = name_code("INST");
inline constexpr int32_t kAttachment = name_code("ATTA");
inline constexpr int32_t kCross = name_code("CROS");
inline constexpr int32_t kHanger = name_code("HANG");
inline constexpr int32_t kUniversalType = name_code("UNIV");
inline constexpr int32_t kArrivePoint = name_code("ARRI");
inline constexpr int32_t kLeavePoint = name_code("LEAV");
inline constexpr int32_t kComponentAngle = name_code("ANGL");
inline constexpr int32_t kBendRadius = name_code("RADI");
inline constexpr int32_t kBendNumber = name_code("PBENDN");
inline constexpr int32_t kSpoolText = name_code("SPLN");
inline constexpr int32_t kConnectedAtPoint = name_code("PCREF");
inline constexpr int32_t kSpindlePoint = name_code("PSPIN");
inline constexpr int32_t kFlangeLength = name_code("FLLEN");
inline constexpr int32_t kFlangeLengthSet = name_code("FLLSET");
inline constexpr int32_t kTrapLength = name_code("TRLEN");
// The lengths of the implied tubes before and after a component: a weld
// compares both with the length tolerance, and a pulled bend with a tube
// after it takes that tube's part number.
inline constexpr int32_t kArriveTubeLength = name_code("ATLEN");
inline constexpr int32_t kLeaveTubeLength = name_code("LTLEN");
inline constexpr int32_t kWeldExtra = name_code("WLEXTR");
inline constexpr int32_t kWeldSpool = name_code("WLSPRF");
inline constexpr int32_t kAttachmentKind = name_code("ATTY");
inline constexpr int32_t kAttachmentText = name_code("ATTX");
inline constexpr int32_t kAttachmentReference = name_code("ATRF");
// The part-number and spool-text attributes of a head tube (on the branch)
// and of a leave tube (on the component it leaves), and the connection type
// of a fixed open end.
inline constexpr int32_t kHeadTubePart = name_code("PTNH");
inline constexpr int32_t kHeadTubeSpool = name_code("HSTSPL");
inline constexpr int32_t kLeaveTubeSpool = name_code("LSTSPL");
inline constexpr int32_t kOpenEndConnection = name_code("OPEN");

}  // namespace krv::iso_names

namespace krv::iso_names {

// What item generation reads: the catalogue reference, the symbol-key text,
// the drawing texts and the material texts (three styles each) of a
// catalogue component, the spool-code and component-specification
// texts of a component-file run, the question whose answer is an item's
// percentage, the two catalogue parameters of a material item, the detail
// reference and percentage of a scaled element, the three words of a
// material-less component, and the weld's text and number.
inline constexpr int32_t kCatalogueReference = name_code("CATR");
inline constexpr int32_t kSymbolKeyText = name_code("SKEY");
inline constexpr int32_t kDrawingTexts[3] = {name_code("DTXR"), name_code("DTXS"), name_code("DTXT")};
inline constexpr int32_t kMaterialTexts[3] = {name_code("MTXX"), name_code("MTXY"), name_code("MTXZ")};
inline constexpr int32_t kSpoolCode = name_code("SCOD");
inline constexpr int32_t kComponentSpec = name_code("CSPC");
inline constexpr int32_t kPercentQuestion = name_code("PERC");
inline constexpr int32_t kItemCountParameter = name_code("NOFF");
inline constexpr int32_t kItemLengthParameter = name_code("BLEN");
inline constexpr int32_t kDetailReference = name_code("DETA");
inline constexpr int32_t kDetailPercentage = name_code("PERC");
inline constexpr int32_t kNoMaterialWords[3] = {name_code("NOMD"), name_code("NOMU"), name_code("NOMI")};
// The part-number kind of a component's leave tube, which may have none.
inline constexpr int32_t kTubePartNumber = name_code("PTNT");
inline constexpr int32_t kWeldText = name_code("DESC");
inline constexpr int32_t kWeldNumber = name_code("SPLNUM");

}  // namespace krv::iso_names
