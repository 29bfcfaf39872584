#pragma once
// The dictionary names through which the catalogue reaches its data, by role.
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv::catalogue_names {

// Element types.
inline constexpr int32_t kSpecComponent = name_code("SPCO");
inline constexpr int32_t kSpecification = name_code("SPEC");
inline constexpr int32_t kComponent = name_code("SCOM");  // the catalogue component types
inline constexpr int32_t kProfile = name_code("SPRF");
inline constexpr int32_t kFitting = name_code("SFIT");
inline constexpr int32_t kGeometrySet = name_code("GMSE");
inline constexpr int32_t kNegativeGeometrySet = name_code("NGMS");
inline constexpr int32_t kNozzle = name_code("NOZZ");   // holds its catalogue reference itself
inline constexpr int32_t kBranch = name_code("BRAN");   // the two branch types
inline constexpr int32_t kHanger = name_code("HANG");
inline constexpr int32_t kImpliedTube = name_code("TUBI");  // the branch-context type word

// Reference attributes.
inline constexpr int32_t kSpecReference = name_code("SPRE");
inline constexpr int32_t kCatalogueReference = name_code("CATR");
inline constexpr int32_t kGeometrySetReference = name_code("GMRE");
inline constexpr int32_t kNegativeGeometrySetReference = name_code("NGMR");
inline constexpr int32_t kOwnReference = name_code("REF");
inline constexpr int32_t kElementType = name_code("TYPE");
// The four references that lead a branch context to its specification data:
// components, branches, hangers and every other type.
inline constexpr int32_t kComponentTube = name_code("LSTU");
inline constexpr int32_t kBranchTube = name_code("HSTU");
inline constexpr int32_t kHangerTube = name_code("HSRO");
// The request answered by climbing to the owning specification.
inline constexpr int32_t kOwningSpecification = name_code("OSPE");

// The insulation and tracing components of an element, chosen from its
// insulation or tracing specification by its bore and temperature; the
// tracing component may also be held by the element itself.
inline constexpr int32_t kInsulationComponent = name_code("ISCO");
inline constexpr int32_t kTracingComponent = name_code("TSCO");
inline constexpr int32_t kInsulationSpec = name_code("ISPE");
inline constexpr int32_t kTracingSpec = name_code("TSPE");
inline constexpr int32_t kTemperature = name_code("TEMP");

// Component data.
inline constexpr int32_t kComponentKind = name_code("GTYP");
inline constexpr int32_t kTubeKind = name_code("TUBE");
inline constexpr int32_t kStoredVector = name_code("PTDV");     // three reals when there is no expression

// Parameter lists.
inline constexpr int32_t kParam = name_code("PARA");
inline constexpr int32_t kParamAlias = name_code("PARAM");
inline constexpr int32_t kDesignParam = name_code("DESP");
inline constexpr int32_t kIparam = name_code("IPARA");
inline constexpr int32_t kAparam = name_code("APARA");
inline constexpr int32_t kDesignAparam = name_code("DAPARA");
inline constexpr int32_t kOparam = name_code("OPARA");
inline constexpr int32_t kDesignOparam = name_code("DOPARA");

// Design data of the design element.
inline constexpr int32_t kDesignRadius = name_code("RADI");
inline constexpr int32_t kDesignAngle = name_code("ANGL");
inline constexpr int32_t kDesignHeight = name_code("HEIG");

// Bolting values: three reals, one integer and the bolt-type word.
inline constexpr int32_t kBoltDiameter = name_code("BDIA");
inline constexpr int32_t kBoltLength = name_code("BLEN");
inline constexpr int32_t kBoltThickness = name_code("BTHK");
inline constexpr int32_t kBoltCount = name_code("NOFF");
inline constexpr int32_t kBoltType = name_code("BTYP");

}  // namespace krv::catalogue_names
