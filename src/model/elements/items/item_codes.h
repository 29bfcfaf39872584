#pragma once
// The name codes the item classes compare element types and attributes
// with.
#include <cstdint>

namespace krv::item_codes {

inline constexpr int32_t kOwner = 10206636;
// A template: its items get no member items; as a member it stands in for
// the element's own geometry set.
inline constexpr int32_t kTemplate = 779672;
// The catalogue references of an element, tried in this order.
inline constexpr int32_t kCatalogueReference = 643429;
inline constexpr int32_t kSpecificationReference = 900345;
// The geometry-source type that makes representation mode 9 into 3.
inline constexpr int32_t kModeThreeSource = 931843;
// The owner type under which a template source is found again among the
// current element's members, by their template reference.
inline constexpr int32_t kTemplateHolder = 886835;
inline constexpr int32_t kTemplateReference = 663162;
// Item types building from their own element without a source.
inline constexpr int32_t kOwnNegativeGeometry = 915098;
inline constexpr int32_t kOwnPositiveGeometry = 644065;
inline constexpr int32_t kOwnPositiveGeometry2 = 919627;
inline constexpr int32_t kMemberLinesOnly = 919825;
// Item types whose set is reached through the catalogue component.
inline constexpr int32_t kSection = 821683;
inline constexpr int32_t kGenericSection = 46619692;
inline constexpr int32_t kComponentSet = 900835;
inline constexpr int32_t kMemberLineSet = 900844;
inline constexpr int32_t kMemberLine = 813904;
inline constexpr int32_t kMemberLineKey = 1027474;
// Members passed over when looking for sub-primitives.
inline constexpr int32_t kPassedOver1 = 837961;
inline constexpr int32_t kPassedOver2 = 837964;
inline constexpr int32_t kPassedOver3 = 857721;
inline constexpr int32_t kFixing = 108608856;
// The members of a section that buildSectionAttachments visits.
inline constexpr int32_t kAttachment = 939930;
inline constexpr int32_t kPanelFitting = 713316;
inline constexpr int32_t kPanelFittingMember = 713035;
inline constexpr int32_t kJointGroup = 621505;
inline constexpr int32_t kSecondaryJoint = 719812;
inline constexpr int32_t kSecondaryComplexJoint = 739306;
inline constexpr int32_t kSubJoint = 730315;
// The element types of the spine items.
inline constexpr int32_t kSpine = 3471220;
inline constexpr int32_t kPointOnSpine = 240493876;
inline constexpr int32_t kPosition = 545713;
// A generic section's attributes: its connections at the start and end,
// its member line's p-line key, mirror flag and bangle (hundredths of a
// degree).
inline constexpr int32_t kStartConnection = 912394;
inline constexpr int32_t kEndConnection = 636832;
inline constexpr int32_t kMemberLineNumber = 777262;
inline constexpr int32_t kMirror = 10458597;
inline constexpr int32_t kBangle = 679457;
inline constexpr int32_t kCurve = 3635364;
// The catalogue profiles a generic section sweeps: general, rectangular,
// annular.
inline constexpr int32_t kGeneralProfile = 840259;
inline constexpr int32_t kRectangularProfile = 594640;
inline constexpr int32_t kAnnularProfile = 817255;
// Panel fittings: plate, copied and compound plate fittings; the copied
// fitting's reference to what it copies; the panel.
inline constexpr int32_t kPlateFitting = 931840;
inline constexpr int32_t kCopiedFitting = 713370;
inline constexpr int32_t kCompoundPlateFitting = 661557;
inline constexpr int32_t kCopiedElement = 643156;
inline constexpr int32_t kPanel = 640105;
// Representation attributes.
inline constexpr int32_t kLevels = 646041;
inline constexpr int32_t kCentreLineFlag = 772338;
inline constexpr int32_t kTubeFlag = 772598;

}  // namespace krv::item_codes
