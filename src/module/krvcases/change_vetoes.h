#pragma once
// The module's change vetoes, installed by DEMPGI under the change layer's
// veto plugs 1 to 21: before an element is created, copied, moved, deleted
// or given a value they answer 1 to allow and 0 to refuse, printing the
// refusal's message themselves. Two kinds of rule: the permission gate,
// which under the spool engine's module decides which types and attributes
// may be edited there, and the model's own legality rules (nesting, depth,
// owners, value ranges), which hold under every module. The status argument
// is always left 0, and the caller's current element is kept.
// Implemented in permission_gate.cpp, element_vetoes.cpp,
// template_rules.cpp and attribute_vetoes.cpp.
#include <cstdint>
#include <span>

#include "system/text/name_codes.h"

namespace krv {

using VetoElement = std::span<const int32_t, 2>;

// The types and attributes the legality rules single out.
inline constexpr int32_t kNestableType = name_code("SUBE");
inline constexpr int32_t kTemplateType = name_code("TMPL");
// The owner under which a template may have template siblings, and the one
// a template must leave and enter when it moves.
inline constexpr int32_t kTemplateHomeType = name_code("ZONE");
// Both owners hold at most this many nested levels of their type.
inline constexpr int32_t kMostNestedLevels = 2;
// A hierarchy holds fewer levels below its world than this.
inline constexpr int32_t kDeepestHierarchy = 100;
// Templates nest at most this many levels, inside and above together.
inline constexpr int32_t kMostTemplateLevels = 5;

// The gate for the type and the attribute (-1: none): true to allow.
bool change_permitted(int32_t type, int32_t attribute);

// Template rules: check FALSE refuses with message 207. Otherwise, from the
// owner up, no template may lie below a pipe or branch (213) and at most
// four templates stand (209); below the element (when given and reachable)
// every template's levels up to the element are counted. above: the
// templates from the owner up; inside: the deepest count below the
// element. message: the module-41 number of a refusal, 0 for one without a
// message.
bool LGTMPL(bool check, VetoElement owner, VetoElement element, int32_t& above, int32_t& inside, int32_t& message);

// Plug 1: the hierarchy of the source copied below the current element.
int32_t VDELCP(int32_t target_type, VetoElement source, int32_t source_type, int32_t& status);
// Plug 2: an attribute copied from the source to the target.
int32_t VDELCA(int32_t attribute, VetoElement source, int32_t source_type, VetoElement target, int32_t target_type,
               int32_t flags, int32_t& status);
// Plug 3: a new element of the type from the current element.
int32_t VDELCR(int32_t type, int32_t& status);
// Plug 4: the current element, of the type, deleted.
int32_t VDELDL(int32_t type, int32_t& status);
// Plug 5: a new member of the resolved type in an owner of owner_type.
int32_t VDELLT(int32_t owner_type, int32_t resolved_type, int32_t& status);
// Plug 8: the element moved into the current element.
int32_t VDELOR(VetoElement element, int32_t type, int32_t& status);

// Plugs 9 to 21: puts of one value or of an array, by the value's kind.
int32_t VDELF(VetoElement element, int32_t type, int32_t attribute, VetoElement reference, int32_t& status);
int32_t VDELFA(VetoElement element, int32_t type, int32_t attribute, std::span<const int32_t> references,
               int32_t count, int32_t& status);
int32_t VDELI(VetoElement element, int32_t type, int32_t attribute, int32_t value, int32_t& status);
int32_t VDELIA(VetoElement element, int32_t type, int32_t attribute, std::span<const int32_t> values, int32_t count,
               int32_t& status);
int32_t VDELIT(int32_t type, int32_t attribute, int32_t& status);
int32_t VDELL(VetoElement element, int32_t type, int32_t attribute, int32_t value, int32_t& status);
int32_t VDELLA(VetoElement element, int32_t type, int32_t attribute, std::span<const int32_t> values, int32_t count,
               int32_t& status);
int32_t VDELNA(VetoElement element, int32_t type, std::span<const int32_t> name, int32_t length, int32_t& status);
int32_t VDELR(VetoElement element, int32_t type, int32_t attribute, float value, int32_t& status);
int32_t VDELRA(VetoElement element, int32_t type, int32_t attribute, std::span<const float> values, int32_t count,
               int32_t& status);
int32_t VDELTX(VetoElement element, int32_t type, int32_t attribute, std::span<const int32_t> text, int32_t length,
               int32_t& status);
int32_t VDELW(VetoElement element, int32_t type, int32_t attribute, int32_t word, int32_t& status);
int32_t VDELWA(VetoElement element, int32_t type, int32_t attribute, std::span<const int32_t> words, int32_t count,
               int32_t& status);

}  // namespace krv
