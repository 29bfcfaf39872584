/*
 * Turns integer ids into object pointers and rejects ids of the wrong kind. Lookups end in
 * gm_find_object, which asks the one registry and stays silent; gm_check_kind adds the kind test
 * and the message. The checks named after a kind forward to it with their kind constant, so
 * callers have to test only for null.
 */
#include "geometry/modeller/gm_checks.h"

#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_user_object.h"

GM_UserObject* gm_find_object(int32_t id) { return GM_ObjectRegistry::instance().find(id); }

// An unknown id and an object of another kind are treated alike. With prefix "P" and
// gm_kind_transform the message reads "P - Invalid Transformation id".
GM_UserObject* gm_check_kind(int32_t id, std::string_view prefix, const GM_Kind& kind) {
    GM_UserObject* object = gm_find_object(id);
    if (object != nullptr && object->isOfType(kind.code)) return object;
    std::string text(prefix);
    text += " - Invalid ";
    text += kind.name;
    text += " id";
    gm_message(2000, text);
    return nullptr;
}

GM_UserObject* gm_check_object(int32_t id, std::string_view prefix) { return gm_check_kind(id, prefix, gm_kind_object); }

std::string gm_object_name_or_bad_id(int32_t id) {
    if (const GM_UserObject* object = gm_find_object(id)) return object->name();
    // The id is shown unsigned: -1 gives " BAD_ID4294967295 ".
    return " BAD_ID" + std::to_string(static_cast<uint32_t>(id)) + " ";
}

#include "geometry/modeller/gm_3d_item.h"
#include "geometry/modeller/gm_iterator.h"
#include "geometry/modeller/gm_profile.h"
#include "geometry/modeller/gm_transform.h"

// The static_cast tests nothing itself: it relies on the kind constant matching the class, so the
// two must be changed together. Null passes through it as null. The cast also needs the complete
// class, hence the includes above.
GM_Item* gm_check_item(int32_t id, std::string_view prefix) {
    return static_cast<GM_Item*>(gm_check_kind(id, prefix, gm_kind_item));
}

GM_3DItem* gm_check_3d_item(int32_t id, std::string_view prefix) {
    return static_cast<GM_3DItem*>(gm_check_kind(id, prefix, gm_kind_3d_item));
}

GM_Transform* gm_check_transform(int32_t id, std::string_view prefix) {
    return static_cast<GM_Transform*>(gm_check_kind(id, prefix, gm_kind_transform));
}

GM_Iterator* gm_check_iterator(int32_t id, std::string_view prefix) {
    return static_cast<GM_Iterator*>(gm_check_kind(id, prefix, gm_kind_iterator));
}

GM_Profile* gm_check_profile(int32_t id, std::string_view prefix) {
    return static_cast<GM_Profile*>(gm_check_kind(id, prefix, gm_kind_profile));
}

GM_UserObject* gm_check_aggregate_combination(int32_t id, std::string_view prefix) {
    return gm_check_kind(id, prefix, gm_kind_aggregate_combination);
}

GM_UserObject* gm_check_swept_solid(int32_t id, std::string_view prefix) {
    return gm_check_kind(id, prefix, gm_kind_swept_solid);
}

GM_UserObject* gm_check_polyhedron(int32_t id, std::string_view prefix) {
    return gm_check_kind(id, prefix, gm_kind_polyhedron);
}

GM_UserObject* gm_check_cut_surface(int32_t id, std::string_view prefix) {
    return gm_check_kind(id, prefix, gm_kind_cut_surface);
}
