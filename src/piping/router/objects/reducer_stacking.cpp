// Two reducers either side of a short straight piece are placed as one: each
// knows the other and the length of the three.
#include "piping/router/objects/router_components.h"

void RR_Reducer::stack() {
    if (stackPartner != nullptr) return;
    stackedLength = RR_PipingComponent::getLength();
    DB_RouterObject* middle_object = nextObject();
    if (middle_object == nullptr || !middle_object->isPipingComponent()) return;
    auto* middle = static_cast<RR_PipingComponent*>(middle_object);
    if (middle->hasConnectedBranches() || !middle->isStraight()) return;
    auto* other = dynamic_cast<RR_Reducer*>(middle->nextObject());
    if (other == nullptr || getArriveBore() != other->getLeaveBore()) return;
    stackPartner = other;
    other->stackPartner = this;
    const double length = other->RR_PipingComponent::getLength() + middle->getLength() + stackedLength;
    stackedLength = length;
    other->stackedLength = length;
}

RR_Reducer* RR_Reducer::unstack() {
    RR_Reducer* partner = stackPartner;
    stackPartner = nullptr;
    if (partner == nullptr) return this;
    partner->stackPartner = nullptr;
    return partner;
}
