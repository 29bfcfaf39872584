/*
 * Walks over forms and their members one step a call, with the whole position held in the caller's
 * variables. Forms come from the words of a root element, last to first; the members of a form
 * come from its first child on through the siblings. A walk starts with the flag false, and ends
 * by setting it false again with the handles 0.
 */
#include "system/memory/memory_areas.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmutils/forms_walks.h"

namespace krv {
namespace {

// One step down a list of handles held in a root's words, from the last to
// the first; with skip_empty, words holding 0 are passed by.
void step_down(int32_t root, bool skip_empty, int32_t& index, bool& flag, int32_t& form) {
    const int32_t count = HQEXST(root) ? HQLNIR(root) : 0;
    // A walk starts with its flag false or its index 0.
    index = flag && index > 0 ? index - 1 : count;
    // The list may have become shorter since the last step: after index 5, with only 2 words left,
    // the walk goes on at 2.
    if (index > count) index = count;
    while (skip_empty && index > 0 && HGETI1(root, index) == 0) --index;
    if (index <= 0) {
        index = 0;
        form = 0;
        flag = false;
        return;
    }
    form = HGETI1(root, index);
    flag = true;
}

bool member_of(int32_t element, int32_t kind) {
    const int32_t k = HQTYPE(element);
    // Kind 0 takes the whole range from G2D to USER, so it depends on the order of the kind
    // numbers.
    return kind == 0 ? k >= forms_kind::G2D && k <= forms_kind::USER : k == kind;
}

// The members of the kind of every form a form walk gives.
template <typename FormWalk>
void walk_members(int32_t kind, bool& flag, int32_t& member, int32_t& index, int32_t& form, FormWalk next_form) {
    // A separate flag for the form walk, since flag may only become true once a member is found.
    bool form_flag = flag;
    int32_t candidate = 0;
    bool found = false;
    if (!flag) {
        member = 0;
        next_form(index, form_flag, form);
        if (form_flag) found = HQTREE(form, forms_tree::kFirstChild, candidate);
    } else if (member != 0 && HQEXST(member)) {
        found = HQTREE(member, forms_tree::kNextSibling, candidate);
    }
    // If the last member no longer exists, found is still false here, and the walk goes on with
    // the next form.
    while (form_flag) {
        while (found && !member_of(candidate, kind)) found = HQTREE(candidate, forms_tree::kNextSibling, candidate);
        if (found) {
            member = candidate;
            flag = true;
            return;
        }
        next_form(index, form_flag, form);
        found = form_flag && HQTREE(form, forms_tree::kFirstChild, candidate);
    }
    member = 0;
    form = 0;
    flag = false;
}

}  // namespace

void FZNXFM(int32_t& index, bool& flag, int32_t& form) {
    step_down(forms_record().forms_root, false, index, flag, form);
}

void FZNXSF(int32_t& index, bool& flag, int32_t& form) {
    step_down(forms_record().shown_forms, true, index, flag, form);
}

void FZNXVW(int32_t kind, bool& flag, int32_t& member, int32_t& index, int32_t& form) {
    walk_members(kind, flag, member, index, form, FZNXFM);
}

void FZNXDV(int32_t kind, bool& flag, int32_t& member, int32_t& index, int32_t& form) {
    walk_members(kind, flag, member, index, form, FZNXSF);
}

bool FQUDGV() {
    // The walk variables are set anew for each kind, so each search starts again at the last shown
    // form.
    for (const int32_t kind : {forms_kind::G2D, forms_kind::G3D, forms_kind::GM3D}) {
        bool flag = false;
        int32_t member = 0;
        int32_t index = 0;
        int32_t form = 0;
        FZNXDV(kind, flag, member, index, form);
        if (flag) return true;
    }
    return false;
}

}  // namespace krv
