// The factory of the object family: one class for each element type it
// knows, chosen by the type's name code.
#include "database/kernel/interface/attribute_calls.h"
#include "model/elements/objects/db_branch_objects.h"
#include "model/elements/objects/db_current_element.h"
#include "model/elements/objects/db_object.h"
#include "model/elements/objects/db_piping_objects.h"
#include "model/elements/objects/db_spool_objects.h"
#include "system/text/name_codes.h"

namespace {

using krv::name_code;

// The spooling types by their codes.
static_assert(name_code("SPLDRG") == 110627659 && name_code("SPOOL") == 7215364 && name_code("FIELD") == 2897295 &&
              name_code("SPLTMP") == 237425545 && name_code("WLDGRP") == 239820935 &&
              name_code("JNTGRP") == 239832640 && name_code("IWELD") == 2897676 && name_code("RWELD") == 2897685 &&
              name_code("AWELD") == 2897668 && name_code("IJOINT") == 295138116 && name_code("RPLG") == 678420);

// Gives each class's constructor the same plain function signature, so builder_of can answer any
// of them as one pointer type. A class named there must have a constructor from a reference and
// must define concrete(); an abstract class fails to compile here.
template <typename Class>
DB_Object* build(const DB_Ref& element) {
    return new Class(element);
}

using Builder = DB_Object* (*)(const DB_Ref&);

// Choosing is kept apart from building: the caller learns whether the type has a class before
// anything is constructed. The labels are compile-time values, so two names with the same code
// would be rejected as duplicate cases.
Builder builder_of(int32_t type) {
    switch (type) {
        case name_code("ATTA"): return build<DB_AttachmentPoint>;
        case name_code("FBLI"): return build<DB_BlindFlange>;
        case name_code("CLOS"): return build<DB_CLOSU>;
        case name_code("CAP"): return build<DB_Cap>;
        case name_code("COUP"): return build<DB_Coupling>;
        case name_code("CROS"): return build<DB_Cross>;
        case name_code("DUCT"): return build<DB_Ducting>;
        case name_code("FILT"): return build<DB_Filter>;
        case name_code("FTUB"): return build<DB_FixedLengthTube>;
        case name_code("VFWA"): return build<DB_FourWayValve>;
        case name_code("INST"): return build<DB_Instrument>;
        case name_code("OLET"): return build<DB_Olet>;
        case name_code("REDU"): return build<DB_Reducer>;
        case name_code("SHU"): return build<DB_SHU>;
        case name_code("PCOM"): return build<DB_SpecialPipingComponent>;
        case name_code("TEE"): return build<DB_Tee>;
        case name_code("VTWA"): return build<DB_ThreeWayValve>;
        case name_code("TRAP"): return build<DB_Trap>;
        case name_code("UNIO"): return build<DB_Union>;
        case name_code("VALV"): return build<DB_Valve>;
        case name_code("VENT"): return build<DB_Vent>;
        case name_code("WELD"): return build<DB_Weld>;
        case name_code("BEND"): return build<DB_Bend>;
        case name_code("ELBO"): return build<DB_Elbow>;
        case name_code("FLAN"): return build<DB_Flange>;
        case name_code("GASK"): return build<DB_Gasket>;
        case name_code("LJSE"): return build<DB_LapJointStubEnd>;
        case name_code("BRAN"): return build<DB_Branch>;
        case name_code("NOZZ"): return build<DB_Nozzle>;
        case name_code("RPLA"): return build<DB_RoutingPlane>;
        case name_code("RPLG"): return build<DB_RoutingPlaneGroup>;
        case name_code("ISODEP"): return build<DB_IsoDepartment>;
        case name_code("ISOREG"): return build<DB_IsoRegister>;
        case name_code("SPOOL"): return build<DB_Spool>;
        case name_code("FIELD"): return build<DB_Field>;
        case name_code("SPLDRG"): return build<DB_SpoolDrawing>;
        case name_code("SPLTMP"): return build<DB_SpoolTemp>;
        case name_code("NETCMP"): return build<DB_NetworkComponent>;
        case name_code("SPLNET"): return build<DB_SpoolNetwork>;
        case name_code("RWELD"): return build<DB_SpoolRealWeld>;
        case name_code("AWELD"): return build<DB_SpoolAdditionalWeld>;
        case name_code("IWELD"): return build<DB_SpoolImpliedWeld>;
        case name_code("IJOINT"): return build<DB_SpoolImpliedJoint>;
        case name_code("WLDGRP"): return build<DB_SpoolWeldGroup>;
        case name_code("JNTGRP"): return build<DB_SpoolJointGroup>;
        // A type without a class is an ordinary outcome, and buildCurrent passes it on as null.
        default: return nullptr;
    }
}

}  // namespace

// Works on whatever element is current, so the caller must have made the given one current first.
// The reference is not used for moving, just handed to the expectation and the constructor.
DB_Object* DB_Object::buildCurrent(const DB_Ref& element) {
    int32_t type = 0;
    krv::DGETI(DB_CurrentElement::kTypeAttribute, type);
    // The type is used only after the error check; a failed read ends here instead of looking up
    // the initial 0.
    if (takeKernelError() != 0) return nullptr;
    const Builder builder = builder_of(type);
    if (builder == nullptr) return nullptr;
    // Set directly before the build, because the construction consumes it, and after the builder
    // test, so that an unsupported type leaves no expectation behind for an object that is never
    // built.
    expectType(element, type);
    return builder(element);
}

// The navigation guard lives until the return value is complete, so the constructor, including any
// member loading it does, runs while this element is current. The saved element comes back
// afterwards.
DB_Object* DB_Object::create(const DB_Ref& element) {
    DB_CurrentElement current;
    return current.gotoElement(element) ? buildCurrent(element) : nullptr;
}
