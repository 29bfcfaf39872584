/*
 * Turns the short words of the database into integer constants, so that types, attributes and
 * keywords can be compared, passed to the read and put routines and used as case labels. The codes
 * are fixed at compile time; there is no state and no order of calls. All of them are plain
 * int32_t values, so the compiler does not notice a type passed where an attribute is wanted. The
 * text inside name_code decides the value, and the constant's name is only for the reader.
 */
#pragma once
// The element types and attributes the structural commands read and write:
// sections and their ends, joints and fittings, the members that stand along
// a section, and the heads and tails of branches and hangers.
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv::section_names {

// ---- Element types ------------------------------------------------------------------
inline constexpr int32_t kSection = name_code("SCTN");
// Distinct from kSection: code that tests for kSection alone, as squared_end does, does not take a
// generic section for one.
inline constexpr int32_t kGenericSection = name_code("GENSEC");
inline constexpr int32_t kSpine = name_code("SPINE");
inline constexpr int32_t kSpinePoint = name_code("POINSP");
inline constexpr int32_t kBranch = name_code("BRAN");
inline constexpr int32_t kHanger = name_code("HANG");
// In fitting_frame a structure or a template ends the climb through the owners and becomes the
// frame itself.
inline constexpr int32_t kStructure = name_code("STRU");
inline constexpr int32_t kTemplate = name_code("TMPL");
// The world also ends that climb, so the search does not try to go above it.
inline constexpr int32_t kWorld = name_code("WORL");
inline constexpr int32_t kPrimaryNode = name_code("PNOD");
inline constexpr int32_t kSecondaryNode = name_code("SNOD");
inline constexpr int32_t kPrimaryJoint = name_code("PJOI");
inline constexpr int32_t kSecondaryJoint = name_code("SJOI");
inline constexpr int32_t kSubJoint = name_code("SUBJ");
inline constexpr int32_t kFixing = name_code("FIXING");
inline constexpr int32_t kFitting = name_code("FITT");
inline constexpr int32_t kCompoundFitting = name_code("CMFI");
inline constexpr int32_t kSubFitting = name_code("SBFI");
inline constexpr int32_t kPrimaryCompoundJoint = name_code("PCOJ");
inline constexpr int32_t kSecondaryCompoundJoint = name_code("SCOJ");
inline constexpr int32_t kPanelFitting = name_code("PFIT");
inline constexpr int32_t kSectionVertex = name_code("SEVE");
inline constexpr int32_t kPanelVertex = name_code("PAVE");
// A point load has one distance, kDistance, while a distributed load has two, kStartDistance and
// kEndDistance. member_distances therefore gives one entry for the first and up to two for the
// second.
inline constexpr int32_t kPointLoad = name_code("SPLO");
inline constexpr int32_t kDistributedLoad = name_code("SDLO");
// A joint list gives no distance of its own in member_distances; the kSectionVertex members below
// it do.
inline constexpr int32_t kJointList = name_code("SELJ");
inline constexpr int32_t kRelease = name_code("RELE");
// The three drawing types are accepted by the start step of the structural end command without a
// frame being looked up for them.
inline constexpr int32_t kDrawingPolicy = name_code("DPCY");
inline constexpr int32_t kDrawingCategory = name_code("DPCA");
inline constexpr int32_t kDrawingSpecification = name_code("DPSP");

// ---- Own attributes -----------------------------------------------------------------
inline constexpr int32_t kReference = name_code("REF");
inline constexpr int32_t kType = name_code("TYPE");
inline constexpr int32_t kOwner = name_code("OWNER");

// ---- Section ends -------------------------------------------------------------------
inline constexpr int32_t kStartPosition = name_code("POSS");
inline constexpr int32_t kEndPosition = name_code("POSE");
// Besides naming the attribute, this code chooses the sign in squared_end: the start direction
// runs towards the end, and any other attribute gets the reverse.
inline constexpr int32_t kStartDirection = name_code("DRNS");
inline constexpr int32_t kEndDirection = name_code("DRNE");
inline constexpr int32_t kSpineDirection = name_code("YDIR");
// structural_references.cpp declares its own constants for JOIS, JOIE and TREF, so a change of one
// of these words has to be made in both places.
inline constexpr int32_t kStartJoint = name_code("JOIS");
inline constexpr int32_t kEndJoint = name_code("JOIE");
inline constexpr int32_t kStartConnection = name_code("CTYS");
inline constexpr int32_t kEndConnection = name_code("CTYE");
inline constexpr int32_t kStartRelease = name_code("SREL");
inline constexpr int32_t kEndRelease = name_code("EREL");
inline constexpr int32_t kNodeRelease = name_code("NREL");

// ---- Heads and tails ----------------------------------------------------------------
inline constexpr int32_t kHeadPosition = name_code("HPOS");
inline constexpr int32_t kTailPosition = name_code("TPOS");
inline constexpr int32_t kHeadDirection = name_code("HDIR");
inline constexpr int32_t kTailDirection = name_code("TDIR");
inline constexpr int32_t kHeadReference = name_code("HREF");
inline constexpr int32_t kTailReference = name_code("TREF");
inline constexpr int32_t kHeadConnected = name_code("LHEA");
inline constexpr int32_t kTailConnected = name_code("LTAI");

// ---- Joints, fittings and members ---------------------------------------------------
inline constexpr int32_t kPosition = name_code("POS");
inline constexpr int32_t kOrientation = name_code("ORI");
inline constexpr int32_t kNodePosition = name_code("NPOS");
inline constexpr int32_t kOffset = name_code("DELP");
// Read as well as written: the cutting direction of a primary joint or a subjoint is copied from
// it.
inline constexpr int32_t kOpeningDirection = name_code("OPDI");
inline constexpr int32_t kCuttingDirection = name_code("CUTP");
// Holds two reals, not three, when written by plane_offsets.
inline constexpr int32_t kPlaneOffsets = name_code("OFFS");
inline constexpr int32_t kDrawingDirection = name_code("DDIR");
inline constexpr int32_t kConnectedElement = name_code("CREF");
inline constexpr int32_t kJointFree = name_code("JFRE");
inline constexpr int32_t kSectionReference = name_code("SPRE");
inline constexpr int32_t kCatalogueComponent = name_code("SPCO");
inline constexpr int32_t kCatalogueReference = name_code("CATR");
inline constexpr int32_t kJointConnection = name_code("CTYA");
inline constexpr int32_t kJointLine = name_code("JLIN");
inline constexpr int32_t kPositionLine = name_code("POSL");
inline constexpr int32_t kDistance = name_code("ZDIS");
inline constexpr int32_t kStartDistance = name_code("SZDI");
inline constexpr int32_t kEndDistance = name_code("EZDI");
inline constexpr int32_t kJointDatumProportion = name_code("PKDI");

// ---- Words --------------------------------------------------------------------------
inline constexpr int32_t kNullWord = name_code("NULL");
inline constexpr int32_t kFirstMember = name_code("FIRST");
inline constexpr int32_t kLastMember = name_code("LAST");
inline constexpr int32_t kNextMember = name_code("NEXT");
// The keywords of a section's two sides in deferred-change records.
inline constexpr int32_t kStartSide = name_code("STAR");
inline constexpr int32_t kEndSide = name_code("END");
// Minus one, not 1: a C++ bool converted to an integer gives 1 and would not compare equal to
// this.
inline constexpr int32_t kTrue = -1;

}  // namespace krv::section_names
