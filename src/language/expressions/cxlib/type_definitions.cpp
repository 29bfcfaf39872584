// The plant value types of the macro language, defined once at module
// registration with their members and methods, and the current element's
// variable CE that every macro sees.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "language/expressions/expression_start.h"
#include "language/expressions/plant_value_methods.h"
#include "language/expressions/plant_value_services.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/macro/varstore/object_layer_entries.h"
#include "language/values/expression_library.h"
#include "language/values/object_callbacks.h"
#include "runtime/messages/mr_message.h"
#include "runtime/output/query_buffer.h"

namespace krv {
namespace {

// Registers the plant value types with the macro engine and attaches their methods. Each
// definition is opened, given its members and perhaps a destructor, closed, and, where flagged,
// registered for comparison by members; the methods are bound only after their types exist. CXINI
// drives this and takes the presence of BORE as the sign that it has been done. The variable CE is
// checked separately at each start.
struct Member {
    std::string_view name;
    std::string_view type;
};

// Holds views and an initializer list, which own nothing, so a definition is to be used where it
// is written and not stored for later.
struct TypeDefinition {
    std::string_view name;
    std::initializer_list<Member> members;
    // Positions, directions and orientations are compared by their EQ
    // method, which first brings both into one frame.
    bool compared_member_by_member;
};

void define_type(const TypeDefinition& type) {
    // The member and destructor calls below carry no type name: they apply to the type opened here
    // and must come before ZEKEDO closes it.
    ZEKDFO(type.name);
    for (const Member& member : type.members) ZEKDMB(member.name, member.type);
    // A destructor found by type name wins; failing that a callback under the derived destructor
    // name is tried, and with neither the type has none.
    if (ObjectDestructor destructor = object_destructor(type.name)) {
        zek_set_destructor(destructor);
    } else if (ObjectCallback* routine = object_callback(object_destructor_name(type.name))) {
        ZEKSDS(routine);
    }
    ZEKEDO();
    if (type.compared_member_by_member) NXRGTY(type.name, static_cast<int32_t>(type.name.size()));
}

void define_value_types() {
    // Types used as members stand in earlier rows, as ORIENTATION and POSITION do before PLANE.
    // The array size must follow the rows: too large a number would leave empty definitions, which
    // the loop would register as well.
    const std::array<TypeDefinition, 17> types{{
        {"BORE", {{"SIZE", "REAL"}}, true},
        {"DBATT", {{"REF", "DBREF"}, {"HASH", "REAL"}, {"QUALIFIER", "REAL"}, {"INDEX", "REAL"}}, true},
        {"DBARRATT",
         {{"REF", "DBREF"}, {"HASH", "REAL"}, {"QUALIFIER", "REAL"}, {"INDEXBEG", "REAL"}, {"INDEXEND", "REAL"}},
         true},
        {"DBATTQUALINT", {{"REF", "DBREF"}, {"HASH", "REAL"}}, true},
        {"DBATTQUALWORD", {{"REF", "DBREF"}, {"HASH", "REAL"}}, true},
        {"DIRECTION", {{"EAST", "REAL"}, {"NORTH", "REAL"}, {"UP", "REAL"}, {"ORIGIN", "DBREF"}}, false},
        {"POSITION", {{"EAST", "REAL"}, {"NORTH", "REAL"}, {"UP", "REAL"}, {"ORIGIN", "DBREF"}}, false},
        {"ORIENTATION", {{"ALPHA", "REAL"}, {"BETA", "REAL"}, {"GAMMA", "REAL"}, {"ORIGIN", "DBREF"}}, false},
        {"XYPOSITION", {{"X", "REAL"}, {"Y", "REAL"}}, true},
        {"DESTRUCTASSIGNTEST", {{"DCOUNT", "REAL"}, {"ACOUNT", "REAL"}}, false},
        {"PLANE", {{"ORIENTATION", "ORIENTATION"}, {"POSITION", "POSITION"}}, true},
        {"LINE", {{"STARTPOSITION", "POSITION"}, {"ENDPOSITION", "POSITION"}}, true},
        {"POINTVECTOR", {{"DIRECTION", "DIRECTION"}, {"POSITION", "POSITION"}}, true},
        {"ARC",
         {{"ORIENTATION", "ORIENTATION"}, {"POSITION", "POSITION"}, {"RADIUS", "REAL"}, {"STARTANGLE", "REAL"},
          {"ENDANGLE", "REAL"}, {"SENSE", "BOOLEAN"}},
         true},
        {"LINEARGRID",
         {{"ORIENTATION", "ORIENTATION"}, {"POSITION", "POSITION"}, {"XSPACING", "REAL"}, {"YSPACING", "REAL"}},
         true},
        {"PLANTGRID",
         {{"ORIENTATION", "ORIENTATION"}, {"POSITION", "POSITION"}, {"XSPACINGS", "ARRAY"}, {"YSPACINGS", "ARRAY"}},
         true},
        {"RADIALGRID",
         {{"ORIENTATION", "ORIENTATION"}, {"POSITION", "POSITION"}, {"RADII", "ARRAY"}, {"ANGLES", "ARRAY"}}, true},
    }};
    for (const TypeDefinition& type : types) define_type(type);
}

// A method of the geometry objects that they do not carry out yet.
int32_t geometry_method_not_available(std::span<const int32_t> /*tokens*/, int32_t& /*count*/,
                                      int32_t& /*error*/) {
    QU_Buffer name;
    // One routine serves all such methods and is not told which was called, so the text is
    // general.
    name.Append("geometry method");
    mr_routine_message()->Text(1, name);
    return ZEKCEO(61, 899, true);
}

void bind(std::span<const CxBinding> bindings) {
    for (const CxBinding& binding : bindings) {
        CxMethod* routine = binding.routine;
        // The binding's own routine comes first, then a callback looked up by owner, method and
        // arguments, and last the routine that answers with an error. Each binding is therefore
        // defined, and calling one without an implementation gives message 899.
        if (routine == nullptr) routine = object_callback(object_method_name(binding.owner, binding.method, binding.arguments));
        if (routine == nullptr) routine = geometry_method_not_available;
        zek_define_method(binding.method, binding.owner, binding.arguments, routine);
    }
}

void create_current_element_variable() {
    constexpr std::string_view kName = "CE";
    std::array<char, 64> type{};
    // A non-zero answer means CE already exists; creating it again is avoided.
    if (ZEKGTO(kName, static_cast<int32_t>(kName.size()), true, type) != 0) return;
    ZEKCV(kName, static_cast<int32_t>(kName.size()), "DBREF", 5, true);
}

}  // namespace

void CXINPR() {
    // PROFILE has a POINTER member, so POINTER must be defined before this runs, as CXINI does.
    define_type({"PROFILE", {{"ORIENTATION", "ORIENTATION"}, {"POSITION", "POSITION"}, {"POINTER", "POINTER"}}, true});
    bind(cx_profile_bindings());
}

void CXINI() {
    // The engine keeps definitions for good: a second start of the library
    // in one process finds them there.
    if (!ZEKSDX("BORE")) {
        // BORE is the first row of the table, so its presence skips the whole block, including
        // POINTER, PROFILE and the class types. A type added outside this block would be defined
        // again on a second start.
        define_value_types();
        bind(cx_method_bindings());
        define_type({"POINTER", {{"TOP", "REAL"}, {"BOTTOM", "REAL"}}, true});
        CXINPR();
        // The hook is optional, and runs last so that class types can refer to the types defined
        // above.
        if (const auto register_class_types = plant_value_services().register_class_types) register_class_types();
    }
    create_current_element_variable();
}

}  // namespace krv
