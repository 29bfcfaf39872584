#pragma once
// The codes of the modelling family's references and identified-element
// lists, and the fixed kinds, selectors and codes their rows pass on.
#include <array>
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv::reference_names {

// References.
inline constexpr int32_t kCatalogueComponent = name_code("CATREF");
inline constexpr int32_t kDataSet = name_code("DTREF");
// The component's p-point set, negative and positive geometry sets, asked of
// the catalogue by their own codes; the first two may be absent.
inline constexpr std::array<int32_t, 3> kCatalogueSets{name_code("PTRE"), name_code("NGMR"), name_code("GMRE")};
inline constexpr int32_t kPortElement = name_code("POTA");
inline constexpr int32_t kLinks = name_code("LINKS");
inline constexpr int32_t kInsulationComponent = name_code("ISCO");
inline constexpr int32_t kTracingComponent = name_code("TSCO");
inline constexpr int32_t kInsulationGeometry = name_code("IGMR");
inline constexpr int32_t kTracingGeometry = name_code("TGMR");
inline constexpr int32_t kInsulationOwn = name_code("ICAT");
inline constexpr int32_t kTracingCatalogue = name_code("TCAT");
inline constexpr std::array<int32_t, 2> kTubeRunEnds{name_code("MTBE"), name_code("MTEN")};
inline constexpr int32_t kPpointElement = name_code("PPREF");
inline constexpr int32_t kPlineElement = name_code("PLREF");
inline constexpr int32_t kSpool = name_code("SPLREF");
inline constexpr std::array<int32_t, 2> kWelds{name_code("HWRF"), name_code("TWRF")};
inline constexpr int32_t kWeldDataOwners = name_code("WDREF");
// Model-data properties of data kinds 4, 1 and 3, evaluated to references.
inline constexpr std::array<int32_t, 3> kPropertyElements{name_code("PRPREF"), name_code("PRPRFE"),
                                                          name_code("PRPRFC")};
inline constexpr std::array<int32_t, 3> kPropertyKinds{4, 1, 3};
inline constexpr int32_t kLineSequence = name_code("RSEQ");
inline constexpr int32_t kCrossReferences = name_code("DOCXRF");
inline constexpr int32_t kBoltTable = name_code("BLTR");
inline constexpr int32_t kRoutingRules = name_code("ROBRRU");

// Identified-element lists.
inline constexpr int32_t kConnected = name_code("CONLST");
inline constexpr int32_t kComponentMembers = name_code("CMEMB");
inline constexpr int32_t kBranchNeighbours = name_code("BRCON");
inline constexpr int32_t kLegNeighbours = name_code("BRLEG");

// Fixed kinds, selectors and codes passed on.
inline constexpr int32_t kFirstKind = name_code("CATR");
inline constexpr int32_t kSecondKind = name_code("DTRE");
inline constexpr int32_t kFirstSelector = name_code("ISCO");
inline constexpr int32_t kSecondSelector = name_code("TSCO");
// Types of either class have tube runs around them.
inline constexpr std::array<int32_t, 2> kTubeRunClasses{name_code("PIPC"), name_code("HNGC")};
inline constexpr int32_t kCrossReferenceTable = name_code("XRTAB");
// The identified-element list of every database type that the catalogue
// component's members are read with (from the first, of any type).
inline constexpr int32_t kMemberList = name_code("MEMB");
inline constexpr int32_t kComponentType = name_code("SCOM");

}  // namespace krv::reference_names
