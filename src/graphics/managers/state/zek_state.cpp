// The macro-language object type STATE: modify mode read, set, allowed or
// forbidden, and feature highlighting switched. A receiver that holds no
// object makes every method but the constructor and ASSIGN do nothing.
#include <array>
#include <memory>
#include <span>
#include <string_view>

#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/state/gfx_undo_observer.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable/object_definition.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/object_layer_entries.h"

namespace krv {
namespace {

using StateArguments = std::span<ZEKVariable* const>;

// A null object fails the cast as well, so this one test covers both an empty receiver and an
// object of another type.
bool is_state(ZEKBaseObject* object) { return dynamic_cast<ZEKState*>(object) != nullptr; }

// Gives null when no variable could be made; the methods below pass that on as their result, the
// same as having no value.
ZEKVariable* state_boolean(bool value) {
    ZEKVariable* result = zek_new_variable("BOOLEAN");
    if (result != nullptr) result->setBool(value);
    return result;
}

// arguments[0] is the receiver, so the method's own argument sits at index 1 and needs a count of
// at least 2. With a count of 1, or a null entry, the answer is false, which the setters below
// treat as switching off.
bool state_argument(StateArguments arguments, int32_t count) {
    return count > 1 && arguments[1] != nullptr && arguments[1]->boolValue();
}

ZEKVariable* destroy_state(ZEKBaseObject* object, StateArguments /*arguments*/, int32_t /*count*/) {
    // Takes ownership of the object and deletes it on return; a null object is harmless to the
    // unique_ptr.
    const std::unique_ptr<ZEKBaseObject> owned(object);
    return nullptr;
}

ZEKVariable* construct_state(ZEKBaseObject* /*object*/, StateArguments arguments, int32_t /*count*/) {
    // Constructing again starts the variable afresh; the state it held goes.
    const std::unique_ptr<ZEKBaseObject> replaced(is_state(arguments[0]->getObject()) ? arguments[0]->getObject() : nullptr);
    // The old state is held by the unique_ptr until the function returns, so it is deleted after
    // the variable already points at the new one. An object that is not a ZEKState is not deleted
    // here.
    arguments[0]->setObject(new ZEKState());
    return arguments[0];
}

ZEKVariable* assign_state(ZEKBaseObject* object, StateArguments arguments, int32_t /*count*/) {
    // A state holds no data, so there is nothing to copy from the source: it is enough that the
    // receiver ends up with a state of its own. One that already has a state keeps it.
    if (!is_state(object)) arguments[0]->setObject(new ZEKState());
    return nullptr;
}

ZEKVariable* valid_state(ZEKBaseObject* object, StateArguments, int32_t) {
    return is_state(object) ? state_boolean(object->isValid()) : nullptr;
}

ZEKVariable* modify_mode(ZEKBaseObject* object, StateArguments, int32_t) {
    return is_state(object) ? state_boolean(GFX_InteractionManager::instance()->isModifyMode()) : nullptr;
}

ZEKVariable* set_modify_mode(ZEKBaseObject* object, StateArguments arguments, int32_t count) {
    if (is_state(object)) GFX_InteractionManager::instance()->setModifyMode(state_argument(arguments, count));
    return nullptr;
}

ZEKVariable* enable_modify_mode(ZEKBaseObject* object, StateArguments arguments, int32_t count) {
    if (!is_state(object)) return nullptr;
    const bool enabled = state_argument(arguments, count);
    GFX_InteractionManager* interaction = GFX_InteractionManager::instance();
    // The result is made before the manager is told, so it carries the answer
    // setEnableModifyMode() gave, while the manager receives the requested value.
    ZEKVariable* result = state_boolean(interaction->setEnableModifyMode(enabled));
    // Told whatever the answer.
    if (GFX_GraphicsManager* manager = interaction->currentManager()) manager->modifyModeEnabledChanged(enabled);
    return result;
}

ZEKVariable* modify_mode_enabled(ZEKBaseObject* object, StateArguments, int32_t) {
    return is_state(object) ? state_boolean(GFX_InteractionManager::instance()->isModifyModeEnabled()) : nullptr;
}

ZEKVariable* feature_highlight(ZEKBaseObject* object, StateArguments arguments, int32_t count) {
    if (!is_state(object)) return nullptr;
    GFX_FeatureManager::instance().setHighlight(state_argument(arguments, count));
    // Runs after the highlight is switched, so that the settings commands are updated from the new
    // value.
    GFX_CommandTable::instance().updateSettingsStates();
    return nullptr;
}

struct StateMethod {
    std::string_view name;
    std::string_view argument;
    ZEKMethodCallback callback;
};

// A name may stand twice, told apart by its argument type: MODIFYMODE without an argument reads
// the mode, with a BOOLEAN it sets it. The callbacks rely on this table for what they find at
// index 1.
constexpr std::array kStateMethods{
    StateMethod{"STATE", "", construct_state},
    StateMethod{"ASSIGN", "STATE", assign_state},
    StateMethod{"VALID", "", valid_state},
    StateMethod{"MODIFYMODE", "", modify_mode},
    StateMethod{"MODIFYMODE", "BOOLEAN", set_modify_mode},
    StateMethod{"ENABLEMODIFYMODE", "BOOLEAN", enable_modify_mode},
    StateMethod{"ENABLEMODIFYMODE", "", modify_mode_enabled},
    StateMethod{"FEATUREHIGHLIGHT", "BOOLEAN", feature_highlight},
};

}  // namespace

void gfx_register_state_object() {
    // A second start of the module finds the type defined.
    if (ZEKSDX("STATE") || zek_define_object("STATE", kZekObjectLayerKind) != 0) return;
    zek_set_destructor(destroy_state);
    zek_end_object();
    for (const StateMethod& method : kStateMethods) {
        zek_define_method(method.name, method.callback);
        // The receiver is declared first, which is why the callbacks find it at index 0.
        // ENABLEMODIFYMODE with BOOLEAN thus declares two arguments, STATE and BOOLEAN, and its
        // reading form just STATE.
        zek_define_argument("STATE");
        if (!method.argument.empty()) zek_define_argument(method.argument);
        zek_end_method();
    }
}

}  // namespace krv
