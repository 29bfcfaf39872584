/*
 * Keeps the list of attached observers and tells them of changes, guarding against observers that
 * detach or notify again while being told. The module's single observable is made on first use and
 * reached through a kept pointer. Its Notify tracks running updates on a stack, pushing before
 * each Update call and popping after it, so nested notifications skip whoever is already busy.
 * Beside that it stores changed elements and a draw-list flag until someone takes them, which
 * empties the store.
 */
#include "graphics/drawlist/krv_observable.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "database/objects/db_element.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "runtime/trace/mtr_entry.h"

namespace {

constexpr int kObserverChannel = 19;

// The observable of the module, kept from first use until it is destroyed.
KRV_Observable*& kept_observable() {
    static KRV_Observable* observable = nullptr;
    return observable;
}

}  // namespace

KRV_Observable* KRV_Observable::instance() {
    KRV_Observable*& kept = kept_observable();
    if (kept == nullptr) {
        // Lives to the end of the process; its destructor clears the pointer.
        static KRV_KorvalObservable module_observable;
        kept = &module_observable;
    }
    return kept;
}

KRV_Observable::~KRV_Observable() {
    // Only the kept observable clears the pointer; the end of another one leaves it alone.
    if (kept_observable() == this) kept_observable() = nullptr;
}

void KRV_Observable::attach(KRV_Observer* observer) {
    // Removing first keeps an observer in the list at most once, so it is not told twice: with A,
    // B attached, attaching A again gives B, A.
    detach(observer);
    if (observer != nullptr) observers_.push_back(observer);
}

void KRV_Observable::detach(KRV_Observer* observer) { std::erase(observers_, observer); }

bool KRV_Observable::isAttached(const KRV_Observer* observer) const {
    return std::find(observers_.begin(), observers_.end(), observer) != observers_.end();
}

void KRV_Observable::Notify(KRV_Observer* source) {
    const MTR_Entry trace(kObserverChannel, "KRV_Observable::Notify");
    // An observer may detach itself or another while it is told.
    const std::vector<KRV_Observer*> told = observers_;
    for (KRV_Observer* observer : told) {
        // The loop runs over the copy, but the live list decides. An observer that detached during
        // an earlier Update is skipped by comparing pointers, without touching the object.
        if (observer == source || !isAttached(observer)) continue;
        observer->Update(this, source);
    }
}

KRV_KorvalObservable::~KRV_KorvalObservable() = default;

void KRV_KorvalObservable::Notify(KRV_Observer* source) {
    const MTR_Entry trace(kObserverChannel, "DKRV_KorvalObservable::Notify");
    // With the source on the stack, the updating test in the loop passes over it, so it is not
    // told before the others.
    updating_.push_back(source);
    const std::vector<KRV_Observer*> told = observers_;
    for (KRV_Observer* observer : told) {
        if (updating(observer) || !isAttached(observer)) continue;
        updating_.push_back(observer);
        observer->Update(this, source);
        updating_.pop_back();
    }
    updating_.pop_back();
    // The source may still be on the stack from an outer Notify. If A calls Notify(A) from its own
    // Update, the stack is S, A, then S, A, A during the loop and S, A after the pop; A is found
    // there and is not entered again.
    if (source == nullptr || updating(source)) return;
    updating_.push_back(source);
    source->Update(this, source);
    updating_.pop_back();
}

bool KRV_KorvalObservable::isOnUpdatingStack(const KRV_Observer* observer) const {
    const MTR_Entry trace(kObserverChannel, "KRV_KorvalObservable::isOnUpdatingStack");
    return observer == nullptr || updating(observer);
}

bool KRV_KorvalObservable::updating(const KRV_Observer* observer) const {
    return std::find(updating_.begin(), updating_.end(), observer) != updating_.end();
}

void KRV_KorvalObservable::StoreChangeRef(KRV_Observer* /*observer*/, int32_t /*type*/,
                                          std::span<const int32_t, 2> reference) {
    const MTR_Entry trace(kObserverChannel, "DKRV_KorvalObservable::StoreChangeRef");
    const DB_Element element{DB_Ref(reference[0], reference[1])};
    MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
    if (element.isNull() || factory == nullptr) return;
    std::unique_ptr<MUVO_Element> wrapper(factory->asMUVOElement(element));
    // On this return the unique_ptr deletes the new wrapper, so an element already listed leaves
    // no second one behind.
    if (wrapper == nullptr || changes_.isObjectInList(wrapper.get())) return;
    // release gives the wrapper up to the list; without it the unique_ptr would delete an object
    // the list still holds.
    changes_.addObjectToList(wrapper.release());
}

void KRV_KorvalObservable::takeChanges(MUVO_ElementList& list) {
    // The changes are added to what the caller's list already has, and must be added before the
    // stored list is cleared.
    list.addList(changes_);
    changes_.clear();
}

void KRV_KorvalObservable::setDrawListChanged(KRV_Observer* /*observer*/) { draw_list_changed_ = true; }

// Reads and resets in one step: after a change the first call returns true and the next one false.
bool KRV_KorvalObservable::takeDrawListChanged() { return std::exchange(draw_list_changed_, false); }
