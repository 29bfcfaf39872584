#pragma once
// The module's observable: the draw list's refresh object and the
// interaction manager attach to it, and whoever changes what they show
// notifies it. The proxy stands for the routine layer: it collects the
// elements the update after a command changed and tells the others once.
// Implemented in krv_observable.cpp and krv_korval_proxy.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/elements/wrappers/muvo_element_list.h"

class KRV_Observable;
class KRV_KorvalObservable;

class KRV_Observer {
public:
    virtual ~KRV_Observer() = default;
    // Told by the observable; source is the observer that caused the change,
    // or null.
    virtual void Update(KRV_Observable* observable, KRV_Observer* source) = 0;
};

class KRV_Observable {
public:
    // The module's one observable, a KRV_KorvalObservable made on first use.
    static KRV_Observable* instance();

    virtual ~KRV_Observable();
    // Every attached observer but the source, in order of attachment.
    virtual void Notify(KRV_Observer* source);
    // The module observable, or null.
    virtual KRV_KorvalObservable* asKorvalObservable() { return nullptr; }

    // Attaching again moves the observer to the end of the list.
    void attach(KRV_Observer* observer);
    void detach(KRV_Observer* observer);

protected:
    KRV_Observable() = default;
    bool isAttached(const KRV_Observer* observer) const;
    std::vector<KRV_Observer*> observers_;
};

class KRV_KorvalObservable : public KRV_Observable {
public:
    KRV_KorvalObservable() = default;
    ~KRV_KorvalObservable() override;

    // Tells every observer not already updating, and the source last; an
    // observer is never re-entered by a Notify started from its own Update.
    void Notify(KRV_Observer* source) override;
    KRV_KorvalObservable* asKorvalObservable() override { return this; }

    // True for null, else while the observer's Update runs.
    bool isOnUpdatingStack(const KRV_Observer* observer) const;
    // Adds the element's wrapper (made by the current factory) to the
    // changed elements; nothing for a null reference or without a factory.
    void StoreChangeRef(KRV_Observer* observer, int32_t type, std::span<const int32_t, 2> reference);
    // Hands the changed elements over and empties the stored list.
    void takeChanges(MUVO_ElementList& list);
    void setDrawListChanged(KRV_Observer* observer);
    bool takeDrawListChanged();

private:
    bool updating(const KRV_Observer* observer) const;

    MUVO_ElementList changes_;
    bool draw_list_changed_ = false;
    std::vector<KRV_Observer*> updating_;
};

class KRV_KorvalProxy : public KRV_Observer {
public:
    // Made and attached to the module observable on first use.
    static KRV_KorvalProxy* instance();
    ~KRV_KorvalProxy() override;

    // Runs the deferred forms update and updates the views, unless the
    // proxy itself is the source.
    void Update(KRV_Observable* observable, KRV_Observer* source) override;
    // The draw list changed: 1 display settings, 2 membership.
    static void change(int32_t kind);

    // The routine layer's entries: an element changed by the update after a
    // command, and the end of that update.
    void storeChange(int32_t type, std::span<const int32_t, 2> reference);
    void notifyWhenPending();

    bool changePending() const { return change_pending_; }
    bool drawListChanged() const { return draw_list_changed_; }

private:
    KRV_KorvalProxy();
    std::string text_;
    bool change_pending_ = false;
    bool draw_list_changed_ = false;
};
