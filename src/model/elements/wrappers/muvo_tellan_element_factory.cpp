// The forwarding factory of Tellan mode: every question goes to the factory
// of the active sub-mode; without one there is no answer.
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/muvo_mode_factories.h"

// Copying duplicates the target_ pointer, so a copy forwards to the same sub-mode factory until
// one of the two is given another.
MUVO_Tellan_ElementFactory::MUVO_Tellan_ElementFactory() = default;
MUVO_Tellan_ElementFactory::MUVO_Tellan_ElementFactory(const MUVO_Tellan_ElementFactory& other) = default;
MUVO_Tellan_ElementFactory& MUVO_Tellan_ElementFactory::operator=(const MUVO_Tellan_ElementFactory& other) = default;
MUVO_Tellan_ElementFactory::~MUVO_Tellan_ElementFactory() = default;

// Only the pointer changes hands: the factory set before is neither deleted nor told, and the new
// one must stay alive for as long as questions may arrive here. Null is accepted and puts every
// query back to its empty answer.
void MUVO_Tellan_ElementFactory::setCurrentFactory(MUVO_ElementFactory* factory) { target_ = factory; }

// A null result has two possible causes, no active sub-mode or a null from its factory, and the
// caller can't tell them apart.
MUVO_Element* MUVO_Tellan_ElementFactory::asSignificantElement(const MUVO_Element* wrapper, const MUVO_Element* top) {
    return target_ == nullptr ? nullptr : target_->asSignificantElement(wrapper, top);
}

MUVO_Element* MUVO_Tellan_ElementFactory::asSignificantElement(const MUVO_Element* wrapper, const DB_Noun* stop) {
    return target_ == nullptr ? nullptr : target_->asSignificantElement(wrapper, stop);
}

MUVO_Element* MUVO_Tellan_ElementFactory::asSignificantElement(const int32_t* reference, const MUVO_Element* top) {
    return target_ == nullptr ? nullptr : target_->asSignificantElement(reference, top);
}

MUVO_Element* MUVO_Tellan_ElementFactory::asSignificantElement(const int32_t* reference, const DB_Noun* stop) {
    return target_ == nullptr ? nullptr : target_->asSignificantElement(reference, stop);
}

// The list is the only output, so it is emptied when there is no target; otherwise entries from an
// earlier query would pass for this one's answer. With a target, the list is handed on as it came.
void MUVO_Tellan_ElementFactory::asSignificantElements(const MUVO_Element* wrapper, MUVO_ElementList& list) {
    if (target_ == nullptr) {
        list.clear();
        return;
    }
    target_->asSignificantElements(wrapper, list);
}

// Both outputs have to agree when there is no target: an empty list goes with the null result.
MUVO_Element* MUVO_Tellan_ElementFactory::asSignificantElements(const int32_t* reference, const MUVO_Element* top,
                                                                MUVO_ElementList& list) {
    if (target_ == nullptr) {
        list.clear();
        return nullptr;
    }
    return target_->asSignificantElements(reference, top, list);
}

MUVO_Element* MUVO_Tellan_ElementFactory::asSignificantElements(const int32_t* reference, const DB_Noun* stop,
                                                                MUVO_ElementList& list) {
    if (target_ == nullptr) {
        list.clear();
        return nullptr;
    }
    return target_->asSignificantElements(reference, stop, list);
}

// krv::factory_wrapper hands on such a null, and add_if_new drops it, so walks built on those two
// need no test of their own.
MUVO_Element* MUVO_Tellan_ElementFactory::asMUVOElement(const int32_t* reference) {
    return target_ == nullptr ? nullptr : target_->asMUVOElement(reference);
}

MUVO_Element* MUVO_Tellan_ElementFactory::asMUVOElement(const DB_Element& element) {
    return target_ == nullptr ? nullptr : target_->asMUVOElement(element);
}

// The null test comes first and short-circuits, so false also covers the case without a sub-mode.
bool MUVO_Tellan_ElementFactory::isSignificantElement(const DB_Element& element) {
    return target_ != nullptr && target_->isSignificantElement(element);
}

bool MUVO_Tellan_ElementFactory::isSignificantElement(const int32_t* reference) {
    return target_ != nullptr && target_->isSignificantElement(reference);
}

// The wrapper passed in is no fallback: without a target even a valid one gives null.
MUVO_Element* MUVO_Tellan_ElementFactory::findTopSignificantElement(MUVO_Element* wrapper) {
    return target_ == nullptr ? nullptr : target_->findTopSignificantElement(wrapper);
}
