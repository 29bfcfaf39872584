// The object types the store defines itself when the engine starts, and the
// ATTRIBUTES methods it files for a type.
#include <exception>

#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine_data.h"
#include "language/macro/engine_methods.h"
#include "language/macro/variable/object_definition.h"
#include "language/macro/varstore/variable_store.h"

namespace krv {
namespace {

struct MemberSpec {
    std::string_view name;
    std::string_view type;
};

constexpr std::array<MemberSpec, 5> kErrorMembers = {{
    {"MODULE_NAME", "STRING"},
    {"MESSAGE_KEY", "STRING"},
    {"TEXT", "STRING"},
    {"CALL_STACK", "ARRAY"},
    {"NOALERT", "BOOLEAN"},
}};

constexpr std::array<MemberSpec, 2> kPublicErrorMembers = {{
    {"TEXT", "STRING"},
    {"ERRORTOKEN", "REAL"},
}};

}  // namespace

// Each method is opened, given its argument types in order and closed before the next one is
// opened. The type itself comes first in both lists. ATTRIBUTE also takes a STRING, so the two
// differ in name and in number of arguments.
void ZEKVariableStore::addAttributeMethods(std::string_view type_name) {
    defineFunction("ATTRIBUTES", zek_attributes_method);
    addArgumentType(type_name);
    endFunction();
    defineFunction("ATTRIBUTE", zek_attribute_method);
    addArgumentType(type_name);
    addArgumentType("STRING");
    endFunction();
}

void ZEKVariableStore::defineBuiltInTypes(ZekTerminationRoutine termination) {
    ZekEngineData& engine = zek_engine_data();
    // Two tests keep this from running twice. A stored termination routine ends a second call at
    // once. If the first call passed null, the known type ERROR ends it just below, before
    // anything is defined again.
    if (engine.termination != nullptr) return;
    engine.termination = termination;
    if (termination != nullptr) std::set_terminate(termination);
    if (isKnownTypeName("ERROR")) return;

    const auto define = [this](std::string_view name, std::span<const MemberSpec> members) {
        if (beginDefinition(name, kZekProgramKind) != 0) return false;
        bool defined = true;
        // The member is defined before the && is evaluated, so one failure does not keep the later
        // members from being tried. endDefinition is reached either way, which keeps the
        // definition from staying open.
        for (const MemberSpec& member : members) defined = defineMemberChecked(member.name, member.type) && defined;
        endDefinition();
        return defined;
    };

    if (!define("ERROR", kErrorMembers)) zek_fatal_error("ERROR SYSTEM INTERNAL ERROR", 219, "varstore");
    // The lookup needs no test for null, because define has just entered the type under this name.
    engine.error_code = definitionOfName("ERROR")->typeCode();
    defineFunction("STRING", zek_error_string_method);
    addArgumentType("ERROR");
    endFunction();

    if (!define("PUBLIC_ERROR", kPublicErrorMembers)) zek_fatal_error("ERROR SYSTEM INTERNAL ERROR", 245, "varstore");
    engine.public_error_code = definitionOfName("PUBLIC_ERROR")->typeCode();
    zek_set_reported_token(-1);
    defineFunction("ATTRIBUTES", zek_public_error_attributes);
    addArgumentType("PUBLIC_ERROR");
    endFunction();
    defineFunction("ATTRIBUTE", zek_public_error_attribute);
    addArgumentType("PUBLIC_ERROR");
    addArgumentType("STRING");
    endFunction();

    // The type has no members; it is there to carry methods.
    if (!define("ZEK", {})) zek_fatal_error("FAILURE DURING DEFINITION OF ZEKLIB OBJECT", 277, "varstore");
    defineFunction("GETPATHNAME", zek_get_path_name);
    addArgumentType("ZEK");
    addArgumentType("STRING");
    endFunction();
    // The global variable has the same name as its type. It can be created only now, because
    // CreateVariable needs the definition to build the instance.
    if (CreateVariable("ZEK", "ZEK", true) == nullptr) {
        zek_fatal_error("FAILURE DURING DEFINITION OF ZEKLIB OBJECT", 277, "varstore");
    }
}

}  // namespace krv
