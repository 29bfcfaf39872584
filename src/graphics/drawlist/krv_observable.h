#pragma once
// The module's observable: the draw list and the other observers of the
// model attach to it, and whoever changes what they show notifies it.
// Implemented in pending.cpp.
#include <vector>

class KRV_Observable;

class KRV_Observer {
public:
    virtual ~KRV_Observer() = default;
    // Told by the observable; source is the observer that caused the change,
    // or null.
    virtual void Update(KRV_Observable* observable, KRV_Observer* source) = 0;
};

class KRV_Observable {
public:
    // The module's one observable, made on first use.
    static KRV_Observable* instance();

    // Attaching again moves the observer to the end of the list.
    void attach(KRV_Observer* observer);
    void detach(KRV_Observer* observer);
    // Every attached observer but the source, in order of attachment.
    void Notify(KRV_Observer* source);

private:
    std::vector<KRV_Observer*> observers_;
};
