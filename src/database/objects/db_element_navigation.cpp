// Logical navigation: the stored tree as the navigation rules present it, the
// counted and predicate forms on top of it, and creation next to an element
// in its logical owner's list.
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/objects/db_element.h"
#include "database/objects/db_kept_reads.h"
#include "database/objects/db_navigation_registry.h"
#include "database/objects/db_predicate.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace {

// A non-zero navigation code sends the step to the registry; a step nothing
// handles is the stored one.
using RegistryStep = bool (DB_NavigationRegistry::*)(const DB_Element&, DB_Element&) const;
using StoredStep = DB_Element (DB_ElementActual::*)() const;

DB_Element logical_step(const DB_Element& self, krv::DB_KeptRead read, int code, RegistryStep ask, StoredStep stored) {
    if (const krv::DB_KeptElement* kept = krv::db_kept_read(read, self->ref())) return DB_ElementActual::fromKept(*kept);
    const DB_Element found = [&] {
        if (code != 0) {
            DB_Element result;
            if ((DB_NavigationRegistry::instance().*ask)(self, result)) return result;
        }
        return (self.operator->()->*stored)();
    }();
    krv::db_keep_read(read, self->ref(), found->keptForm());
    return found;
}

template <class Step>
DB_Element repeat(DB_Element result, int n, Step step) {
    for (; !result.isNull() && n > 1; --n) result = step(result);
    return result;
}

template <class Step>
DB_Element until_passes(DB_Element result, const DB_Predicate& predicate, Step step) {
    while (!result.isNull() && !predicate(result)) result = step(result);
    return result;
}

}  // namespace

DB_Element DB_ElementActual::owner() const {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::owner");
    return logical_step(DB_Element(this), krv::DB_KeptRead::Owner, type()->psOwner(), &DB_NavigationRegistry::owner, &DB_ElementActual::mrbOwner);
}

DB_Element DB_ElementActual::next() const {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::next");
    return logical_step(DB_Element(this), krv::DB_KeptRead::Next, type()->psNext(), &DB_NavigationRegistry::next, &DB_ElementActual::mrbNext);
}

DB_Element DB_ElementActual::prev() const {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::prev");
    return logical_step(DB_Element(this), krv::DB_KeptRead::Prev, type()->psNext(), &DB_NavigationRegistry::prev, &DB_ElementActual::mrbPrev);
}

DB_Element DB_ElementActual::firstMember() const {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::firstMember");
    return logical_step(DB_Element(this), krv::DB_KeptRead::FirstMember, type()->psFirstMember(), &DB_NavigationRegistry::firstMember, &DB_ElementActual::mrbFirstMember);
}

DB_Element DB_ElementActual::lastMember() const {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::lastMember");
    return logical_step(DB_Element(this), krv::DB_KeptRead::LastMember, type()->psFirstMember(), &DB_NavigationRegistry::lastMember, &DB_ElementActual::mrbLastMember);
}

// ---- Counted steps ----------------------------------------------------------------------

DB_Element DB_ElementActual::next(int n) const {
    return repeat(next(), n, [](const DB_Element& e) { return e->next(); });
}

DB_Element DB_ElementActual::prev(int n) const {
    return repeat(prev(), n, [](const DB_Element& e) { return e->prev(); });
}

DB_Element DB_ElementActual::firstMember(int n) const {
    return repeat(firstMember(), n, [](const DB_Element& e) { return e->next(); });
}

DB_Element DB_ElementActual::lastMember(int n) const {
    return repeat(lastMember(), n, [](const DB_Element& e) { return e->prev(); });
}

// ---- Steps to an element that passes a predicate --------------------------------------------

DB_Element DB_ElementActual::next(const DB_Predicate& predicate) const {
    return until_passes(next(), predicate, [](const DB_Element& e) { return e->next(); });
}

DB_Element DB_ElementActual::prev(const DB_Predicate& predicate) const {
    return until_passes(prev(), predicate, [](const DB_Element& e) { return e->prev(); });
}

DB_Element DB_ElementActual::firstMember(const DB_Predicate& predicate) const {
    return until_passes(firstMember(), predicate, [](const DB_Element& e) { return e->next(); });
}

DB_Element DB_ElementActual::lastMember(const DB_Predicate& predicate) const {
    return until_passes(lastMember(), predicate, [](const DB_Element& e) { return e->prev(); });
}

// Starts at the stored owner, so a predicate holding for it answers it even
// where a rule would give another logical owner.
DB_Element DB_ElementActual::owner(const DB_Predicate& predicate) const {
    return until_passes(mrbOwner(), predicate, [](const DB_Element& e) { return e->owner(); });
}

// ---- Creation next to this element ----------------------------------------------------------
// The logical owner creates; an element without one asks the null element,
// which fails as every creation on it does.

DB_Element DB_ElementActual::createAfter(const DB_Noun* type) const {
    const int sequence = getInt(*ATT_SEQU, 0);
    return owner()->create(sequence + 1, type);
}

DB_Element DB_ElementActual::createBefore(const DB_Noun* type) const {
    const int sequence = getInt(*ATT_SEQU, 0);
    return owner()->create(sequence, type);
}

DB_Element DB_ElementActual::createSamerefAfter(const DB_Noun* type, const DB_Ref& reference) const {
    const int sequence = getInt(*ATT_SEQU, 0);
    return owner()->createSameref(sequence + 1, type, reference);
}
