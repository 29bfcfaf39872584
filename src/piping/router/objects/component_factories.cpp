/*
 * Turns a database element into a new router object by first sorting the element's type code into
 * a kind and then switching on that kind. The two general factories share one helper for the
 * ordinary piping kinds and differ in how they treat welds, stub ends, gaskets, flanges, branches
 * and nozzles. A type without a class in the factory asked ends in a debug line and a null result,
 * so callers must test what they get. The factories for branches, routing planes and plane groups
 * skip the sorting and wrap whatever element they are given.
 */
#include "piping/router/objects/component_factories.h"

#include <memory>
#include <string>
#include <string_view>

#include "piping/autorouter/branch.h"
#include "piping/autorouter/report_output.h"
#include "piping/router/objects/router_components.h"
#include "system/text/name_codes.h"

namespace {

using krv::name_code;

// Several element types can share a kind, and so a class; none stands for codes that kind_of does
// not list.
enum class Kind { none, multiport, principal, attachment, weld, bend, stub_end, gasket, flange, branch, elbow, reducer, nozzle };

Kind kind_of(int code) {
    switch (code) {
        // Case labels must be compile-time constants and differ from one another, so name_code has
        // to be constexpr and give each name listed here its own value.
        case name_code("TEE"): case name_code("VFWA"): case name_code("VTWA"):
        case name_code("PCOM"): case name_code("CROS"): case name_code("OLET"):
            return Kind::multiport;
        case name_code("CAP"): case name_code("SHU"): case name_code("FTUB"): case name_code("FBLI"):
        case name_code("UNIO"): case name_code("TRAP"): case name_code("COUP"): case name_code("CLOS"):
        case name_code("DUCT"): case name_code("FILT"): case name_code("VENT"): case name_code("INST"):
        case name_code("VALV"):
            return Kind::principal;
        case name_code("ATTA"): return Kind::attachment;
        case name_code("WELD"): return Kind::weld;
        case name_code("BEND"): return Kind::bend;
        case name_code("LJSE"): return Kind::stub_end;
        case name_code("GASK"): return Kind::gasket;
        case name_code("FLAN"): return Kind::flange;
        case name_code("BRAN"): return Kind::branch;
        case name_code("ELBO"): return Kind::elbow;
        case name_code("REDU"): return Kind::reducer;
        case name_code("NOZZ"): return Kind::nozzle;
        default: return Kind::none;
    }
}

void unknown_type(std::string_view factory, int code) {
    krv::rr_debugLine(krv::kDebugProgress,
                      std::string(factory) + ": got unknown component type hash value: " + std::to_string(code));
}

// The piping kinds both switching factories make alike; null for the rest.
RR_PipingComponent* piping_of(Kind kind, const DB_Element& element) {
    switch (kind) {
        case Kind::multiport: return new RR_MultiPort(element);
        case Kind::principal: return new RR_PrincipalPipingComponent(element);
        case Kind::attachment: return new RR_AttachmentPoint(element);
        case Kind::bend: return new RR_Bend(element);
        case Kind::elbow: return new RR_Elbow(element);
        case Kind::reducer: return new RR_Reducer(element);
        default: return nullptr;
    }
}

}  // namespace

RR_MUVOComponent* RRconstructForRouter(const DB_Element& element) {
    if (element.isNull()) return nullptr;
    const int code = element->hashValue();
    const Kind kind = kind_of(code);
    // piping_of has no case for these kinds, so one left out here would be reported as unknown.
    switch (kind) {
        case Kind::weld: return new RR_Weld(element);
        case Kind::stub_end: return new RR_LapJointStubEnd(element);
        case Kind::gasket: return new RR_Gasket(element);
        case Kind::flange: return new RR_Flange(element);
        case Kind::branch: return new RR_Branch(element);
        case Kind::nozzle: return new RR_Nozzle(element);
        default: break;
    }
    if (RR_PipingComponent* piping = piping_of(kind, element)) return piping;
    unknown_type("RRconstructForRouter", code);
    return nullptr;
}

// Expects a real element: createAdjacentComponent tests for null before calling. Branches and
// nozzles are not made as piping components, so they are answered with null and the debug line.
RR_PipingComponent* RRconstructPipingComponentForRouter(const DB_Element& element) {
    const int code = element->hashValue();
    const Kind kind = kind_of(code);
    switch (kind) {
        case Kind::weld: case Kind::stub_end: case Kind::gasket: case Kind::flange:
            return new RR_ConnectionComponent(element);
        default: break;
    }
    if (RR_PipingComponent* piping = piping_of(kind, element)) return piping;
    unknown_type("RRconstructPipingComponentForRouter", code);
    return nullptr;
}

// Types known elsewhere count as unknown here: a valve has a kind of its own but gets null and the
// debug line.
RR_BendOrElbow* RRconstructBendOrElbowForRouter(const DB_Element& element) {
    const int code = element->hashValue();
    switch (kind_of(code)) {
        case Kind::bend: return new RR_Bend(element);
        case Kind::elbow: return new RR_Elbow(element);
        default: break;
    }
    unknown_type("RRconstructBendOrElbowForRouter", code);
    return nullptr;
}

RR_RoutingPlane* RRconstructRoutingPlaneForRouter(const DB_Element& element) { return new RR_RoutingPlane(element); }

RR_RoutingPlaneGroup* RRconstructRoutingPlaneGroupForRouter(const DB_Element& element) {
    return new RR_RoutingPlaneGroup(element);
}

RR_Branch* RRconstructBranchForRouter(const DB_Element& element) { return new RR_Branch(element); }
