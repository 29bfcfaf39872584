// Comparing, testing, copying and deleting reference objects. Only copies
// made by assignment are bound to their form and may be deleted: the
// objects the forms layer hands out stay its own.
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "runtime/trace/routine_trace.h"
#include "ui/gadgets/fmobjects/object_references.h"
#include "ui/gadgets/fmobjects/object_values.h"

namespace krv {
namespace {

// These methods work on three members of a reference object: ELT holds the element, FTKN the token
// of its form's object, and REFER tells who made it. FZCFMO writes REFER as false, FASFMO writes
// it as true on its copies, and an unset REFER means that nothing was assigned yet. Copying a
// member also copies its absence, so a target keeps no old value that its source lacks.
void copy_real_member(int32_t target, int32_t source, std::string_view member) {
    double value = 0.0;
    if (ZEKGOR(source, member, value)) {
        ZEKSOR(target, member, value);
    } else if (const int32_t held = ZEKGSM(target, member); held != 0) {
        ZEKUNS(held);
    }
}

void unset_member(int32_t token, std::string_view member) {
    if (const int32_t held = ZEKGSM(token, member); held != 0) ZEKUNS(held);
}

// False when REFER is unset; refer holds it otherwise.
bool refer_of(int32_t token, bool& refer) { return ZEKGOB(token, "REFER", refer); }

}  // namespace

int32_t FZFMEQ(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FZFMEQ");
    int32_t first = 0;
    int32_t second = 0;
    const bool first_set = object_element(tokens[0], first);
    const bool second_set = object_element(tokens[1], second);
    // Two objects without an element are equal; one with and one without are not.
    if (!first_set || !second_set) return new_local_boolean(first_set == second_set);
    int32_t first_form = 0;
    int32_t second_form = 0;
    const bool first_bound = object_form_token(tokens[0], first_form);
    const bool second_bound = object_form_token(tokens[1], second_form);
    // The form tokens count as well as the elements, so the same element number reached through
    // different form objects is unequal.
    return new_local_boolean(first == second && first_bound == second_bound && first_form == second_form);
}

int32_t FMOSET(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMOSET");
    int32_t element = 0;
    int32_t form_token = 0;
    const bool usable = object_element(tokens[0], element) && object_form_token(tokens[0], form_token) &&
                        ZEKLIV(form_token) && element != 0;
    return new_local_boolean(usable);
}

int32_t FASFMO(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FASFMO");
    const int32_t target = tokens[0];
    const int32_t source = tokens[1];
    const std::string source_type = type_name_of(source);
    const std::string target_type = type_name_of(target);
    if (target_type == "UNTYPED") {
        // An untyped target takes the source's type before its members are written; a typed one
        // must already match it.
        ZEKSTY(target, source_type);
    } else if (target_type != source_type) {
        return forms_object_error(forms_object_message::OTHER_TYPE);
    }
    bool refer = false;
    // Only a REFER that is set and false stops the assignment. A fresh target has none and passes.
    if (refer_of(target, refer) && !refer) return forms_object_error(forms_object_message::MADE_BY_FORMS);
    if (!refer_of(source, refer)) {
        // Assigning an unset object unsets the target, REFER included, so it can be assigned again
        // later.
        for (const std::string_view member : {"ELT", "REFER", "FTKN"}) unset_member(target, member);
        return 0;
    }
    copy_real_member(target, source, "ELT");
    copy_real_member(target, source, "FTKN");
    // REFER is set to true and not copied: a false from the source would exempt the copy from the
    // form check in FZOBOK and keep FMFDEL from deleting it.
    ZEKSOB(target, "REFER", true);
    return 0;
}

int32_t FMFDEL(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMFDEL");
    bool refer = false;
    if (refer_of(tokens[0], refer) && !refer) return forms_object_error(forms_object_message::NOT_DELETABLE);
    static_cast<void>(ZEKDVT(tokens[0]));
    return 0;
}

}  // namespace krv
