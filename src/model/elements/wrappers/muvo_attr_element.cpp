// Attribute point wrappers: the point's position, and the comparisons that
// keep a point apart from its host.
#include "model/elements/wrappers/muvo_attr_element.h"

#include "database/dictionary/attribute_definitions.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/wrapper_kept_reads.h"
#include "model/elements/wrappers/wrapper_trace.h"

MUVO_AttrElement::MUVO_AttrElement(const DB_Element& host, const DB_Attribute* attribute)
    : MUVO_Element(host), attribute_(attribute) {}

MUVO_AttrElement::MUVO_AttrElement(const MUVO_AttrElement& other) = default;

MUVO_AttrElement& MUVO_AttrElement::operator=(const MUVO_AttrElement& other) = default;

MUVO_AttrElement::~MUVO_AttrElement() = default;

// The copy is made anew by the factory from the host's reference words and the attribute, so its
// class follows from the attribute. The cast also fails when no factory is set.
MUVO_Element* MUVO_AttrElement::objectCopy() const {
    auto* automatic = dynamic_cast<MUVO_Auto_ElementFactory*>(s_currentFactory);
    if (automatic == nullptr) return nullptr;
    return automatic->asMUVOElement(this, attribute_);
}

// The cast gives null for a null argument as well as for a plain wrapper, so both compare unequal.
bool MUVO_AttrElement::isEquivalentObjectTo(const MUVO_Element* other) const {
    const auto* point = dynamic_cast<const MUVO_AttrElement*>(other);
    if (point == nullptr) return false;
    return point->element() == element() && point->attribute_ == attribute_;
}

bool MUVO_AttrElement::operator==(const MUVO_Element& other) const { return isEquivalentObjectTo(&other); }

// Hosts decide first. On the same host a point goes before a wrapper that is no point, and of two
// points just TPOS before HPOS is true; a point is therefore not less than an equal one, as a
// strict order needs.
bool MUVO_AttrElement::operator<(const MUVO_Element& other) const {
    if (element() < other.element()) return true;
    if (other.element() < element()) return false;
    const auto* point = dynamic_cast<const MUVO_AttrElement*>(&other);
    if (point == nullptr) return true;
    return attribute_ == ATT_TPOS && point->attribute_ == ATT_HPOS;
}

D3_Transform MUVO_AttrElement::getHostTransform() const {
    const WrapperTrace trace("MUVO_AttrElement::getHostTransform");
    // A frame is kept under the host's reference. Null hosts and pseudo references, such as those
    // of implied tubes, are left out of the lookup and of the storing below.
    const bool keeps = !element().isNull() && !element()->ref().isPseudo();
    if (krv::WrapperKeptReads* kept = keeps ? krv::wrapper_kept_reads() : nullptr) {
        const auto found = kept->host_frames.find(krv::wrapper_kept_key(element()->ref()));
        if (found != kept->host_frames.end()) return found->second;
    }
    // The base class must be named here: the virtual getPosition of this class calls
    // getHostTransform and would recurse without end.
    const D3_Point shift = MUVO_Element::getPosition();
    const D3_Transform frame(getOrientation(), shift.asVector());
    if (krv::WrapperKeptReads* kept = keeps ? krv::wrapper_kept_reads() : nullptr) {
        kept->host_frames.emplace(krv::wrapper_kept_key(element()->ref()), frame);
    }
    return frame;
}

// The stored point is in the host's frame. With an unrotated host at (10, 0, 0), a stored (1, 0,
// 0) becomes (11, 0, 0).
D3_Point MUVO_AttrElement::getPosition() const { return getHostTransform().apply(getLocalPosition()); }

D3_Point MUVO_AttrElement::getLocalPosition() const {
    D3_Point point;
    // A failed read returns a fresh point, so nothing the read may have left in the variable gets
    // out.
    if (attribute_ == nullptr || !element()->getAtt(*attribute_, 0, point)) return D3_Point();
    return point;
}

bool MUVO_AttrElement::getIsMovable() { return true; }
