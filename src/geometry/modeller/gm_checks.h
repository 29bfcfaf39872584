#pragma once
// Id arguments checked against the kind a function expects. A check answers
// the object, or sends message 2000 (prefix " - Invalid " kind " id") and
// answers none.
#include <cstdint>
#include <string>
#include <string_view>

#include "geometry/modeller/gm_output_streams.h"

class GM_UserObject;

struct GM_Kind {
    int32_t code;
    std::string_view name;
};

inline constexpr GM_Kind gm_kind_object{0, "User Object"};
inline constexpr GM_Kind gm_kind_item{1, "Item"};
inline constexpr GM_Kind gm_kind_3d_item{3, "3-D Item"};
inline constexpr GM_Kind gm_kind_aggregate_combination{5, "Aggregate Combination"};
inline constexpr GM_Kind gm_kind_swept_solid{18, "Swept Solid"};
inline constexpr GM_Kind gm_kind_polyhedron{32, "Polyhedron"};
inline constexpr GM_Kind gm_kind_cut_surface{46, "Cut Surface"};
inline constexpr GM_Kind gm_kind_profile{47, "Profile"};
inline constexpr GM_Kind gm_kind_transform{48, "Transformation"};
inline constexpr GM_Kind gm_kind_iterator{49, "Iterator"};

// The object under id of any kind, or none, without a message.
GM_UserObject* gm_find_object(int32_t id);
// The object under id when it is of the kind, else message 2000 and none.
GM_UserObject* gm_check_kind(int32_t id, std::string_view prefix, const GM_Kind& kind);
GM_UserObject* gm_check_object(int32_t id, std::string_view prefix);

// The object's name, or " BAD_ID" and the id as an unsigned number and a blank.
std::string gm_object_name_or_bad_id(int32_t id);
// The same and an object's own name as parts of a journal line, worked out
// only when the line is written.
inline auto gm_journal_name(int32_t id) {
    return gm_journal_part([id] { return gm_object_name_or_bad_id(id); });
}
template <class Object>
auto gm_journal_name_of(const Object& object) {
    return gm_journal_part([&object] { return object.name(); });
}

// The checks of the kinds built so far, answering the kind itself.
class GM_Item;
class GM_3DItem;
class GM_Transform;
class GM_Iterator;
class GM_Profile;
GM_Item* gm_check_item(int32_t id, std::string_view prefix);
GM_3DItem* gm_check_3d_item(int32_t id, std::string_view prefix);
GM_Transform* gm_check_transform(int32_t id, std::string_view prefix);
GM_Iterator* gm_check_iterator(int32_t id, std::string_view prefix);
GM_Profile* gm_check_profile(int32_t id, std::string_view prefix);
// Kinds whose classes come later answer the object itself.
GM_UserObject* gm_check_aggregate_combination(int32_t id, std::string_view prefix);
GM_UserObject* gm_check_swept_solid(int32_t id, std::string_view prefix);
GM_UserObject* gm_check_polyhedron(int32_t id, std::string_view prefix);
GM_UserObject* gm_check_cut_surface(int32_t id, std::string_view prefix);
