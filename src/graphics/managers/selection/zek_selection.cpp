/*
 * Ties the macro language's SELECTION type to selection sets created through GFX_SelectedObjects.
 * Each object owns one set and starts with zone as its scope. Registration defines the type and
 * its destructor, closes it, then defines the methods from the table that selection_methods()
 * returns.
 */
#include "graphics/managers/selection/zek_selection.h"

#include "database/dictionary/element_types.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/selection/zek_selection_methods.h"
#include "language/macro/macro_objects.h"
#include "language/macro/varstore/object_layer_entries.h"

namespace krv {
namespace {

constexpr int32_t kObjectLayerKind = 2;

// The engine gives up the object here: the unique_ptr deletes it on return, and the set goes with
// it.
ZEKVariable* destroy_selection(ZEKBaseObject* object, std::span<ZEKVariable* const> /*arguments*/, int32_t /*count*/) {
    const std::unique_ptr<ZEKBaseObject> owned(object);
    return nullptr;
}

}  // namespace

ZEKSelection::ZEKSelection() : set_(GFX_SelectedObjects::instance().create()), scope_(NOUN_ZONE) {}

ZEKSelection::~ZEKSelection() = default;

void ZEKSelection::renew() { set_.reset(GFX_SelectedObjects::instance().create()); }

void gfx_register_selection_object() {
    // A second start of the module finds the type defined.
    if (ZEKSDX("SELECTION") || zek_define_object("SELECTION", kObjectLayerKind) != 0) return;
    zek_set_destructor(destroy_selection);
    zek_end_object();
    for (const SelectionMethod& method : selection_methods()) {
        zek_define_method(method.name, method.callback);
        // The receiver's type comes first, then the argument if there is one.
        zek_define_argument("SELECTION");
        if (!method.argument.empty()) zek_define_argument(method.argument);
        zek_end_method();
    }
}

}  // namespace krv
