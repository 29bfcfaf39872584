#pragma once
// Forms, gadgets, menus and input modes as reference objects of the macro
// language: the object check and its reference-check switch, the makers of
// reference and member objects, and the methods on references (members,
// owner, names, comparison, copying, deletion). Every method routine has
// the engine's routine protocol: the argument tokens (the object first) and
// their count; it answers 0, the token of a local result variable, or an
// ERROR object of module 61.
// Implemented in reference_checks.cpp, reference_makers.cpp,
// member_methods.cpp, name_methods.cpp and reference_copies.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// The forms object store's switch: whether objects are checked before use;
// and the button whose press interrupts a macro's long work.
struct FormsObjectsRecord {
    bool check_references = true;
    int32_t interrupt_gadget = 0;
};
FormsObjectsRecord& forms_objects_record();

// Set and read the switch.
void FZCHKS(bool check);
bool FZCHKQ();

// 0 when the object may be used, else an ERROR object: 615 for an object
// whose REFER is unset, 113 for a bound object whose form is gone.
int32_t FZOBOK(int32_t token);
// FZOBOK, then the object's element: 0 with the element, or the refusal.
int32_t checked_element(int32_t token, int32_t& element);
// Tests only: off, checked_element reads the members through the entries
// alone, as it did before it read them directly.
void forms_set_members_read_directly(bool on);
// A new local reference object of the type (FORM, GADGET, MENU or INMODE)
// for the element; element 0 leaves its members unset.
int32_t FZCFMO(int32_t element, std::string_view type);
// The object or variable for the element's dictionary entry of that kind:
// an FMPROP for a property, a reference object for a gadget, input mode or
// menu, the variable's own token for a form variable; 0 for another kind.
int32_t FZCUNO(int32_t element, int32_t entry, int32_t kind, std::string_view name);

int32_t FGTATT(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMOALA(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FGTOWN(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FGTNAM(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMGFLN(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FZFMEQ(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMOSET(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FASFMO(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t FMFDEL(std::span<const int32_t> tokens, int32_t& count, int32_t& error);

}  // namespace krv
