// Branch heads and tails: the end's data read from the host, its neighbours
// in a walk along the branch, and making the neighbouring component current.
#include "model/elements/wrappers/muvo_branch_ends.h"

#include <array>
#include <memory>

#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "model/elements/wrappers/element_type_tests.h"
#include "model/elements/wrappers/muvo_pipe_element.h"
#include "model/elements/wrappers/wrapper_plugs.h"
#include "model/elements/wrappers/wrapper_trace.h"
#include "module/current_element.h"

namespace {

// The branch wrapper of a host that is a branch, else null.
std::unique_ptr<MUVO_PipeElement> branch_of(const DB_Element& host) {
    // Ends can also sit on a hanger. For those this is null, and the neighbour and branch queries
    // below then give null too.
    if (!krv::is_branch_element(host)) return nullptr;
    return std::make_unique<MUVO_PipeElement>(host);
}

// The stored direction is in the host's axes; it is turned by the host's frame and scaled to
// length one. With an unrotated host a stored (0, 0, 2) gives (0, 0, 1). A failed read gives a
// default vector that is not scaled.
D3_Vector end_direction(const MUVO_AttrElement& end, const DB_Attribute& attribute) {
    D3_Vector direction;
    if (!end.element()->getAtt(attribute, 0, direction)) return D3_Vector();
    return end.getHostTransform().applyToVector(direction).unit();
}

// Both are needed: the attribute can be read, and the reference in it names something. A failed
// read counts as not connected.
bool end_connected(const DB_Element& host, const DB_Attribute& reference) {
    DB_Element connected;
    return host->getAtt(reference, 0, connected) && !connected.isNull();
}

// A failed read and a stored 0 look the same to the caller; isFreeEndSet treats both as not set.
int end_connection_type(const DB_Element& host, const DB_Attribute& attribute) {
    int type = 0;
    return host->getAtt(attribute, 0, type) ? type : 0;
}

// The neighbouring component, or the host when there is none, made current
// by its plain words: a tube piece names the component that carries it.
void make_end_current(const MUVO_Element* neighbour, const MUVO_Element& end, bool update) {
    const int32_t* words = neighbour != nullptr ? neighbour->getRef() : end.getRef();
    // Without a neighbour the end's own host is the target, and it must exist. A neighbour is not
    // checked here, as the move below reports failure itself.
    if (words == nullptr || (neighbour == nullptr && !end.exists())) return;
    const std::array<int32_t, 2> plain{krv::magnitude(words[0]), krv::magnitude(words[1])};
    // A result of 0 means the move failed. The error state is cleared so that it does not linger
    // for later calls, and neither NEWCE nor the display step runs.
    if (krv::db_go_to_element(plain) == 0) {
        krv::db_clear_error();
        return;
    }
    krv::NEWCE();
    // The flag governs the display step alone; NEWCE has run in both cases.
    if (!update) return;
    krv::wrapper_show_current_element();
}

}  // namespace

// ---- head

MUVO_HposElement::MUVO_HposElement(const DB_Element& host) : MUVO_AttrElement(host, ATT_HPOS) {}
MUVO_HposElement::MUVO_HposElement(const MUVO_HposElement& other) = default;
MUVO_HposElement& MUVO_HposElement::operator=(const MUVO_HposElement& other) = default;
MUVO_HposElement::~MUVO_HposElement() { const WrapperTrace trace("MUVO_HposElement::~MUVO_HposElement"); }

// The base class is named to get the host's name, which the prefix then marks as the head.
std::string MUVO_HposElement::getDBName() const { return "HPOS of Branch " + MUVO_Element::getDBName(); }

// The step from the head into the branch leads to its first member. The branch wrapper is a
// temporary freed on return, while the member is a new object the caller must delete, as setCE
// does through its unique_ptr. An empty branch leaves the caller without a neighbour.
MUVO_Element* MUVO_HposElement::nextElement() const {
    const WrapperTrace trace("MUVO_HposElement::nextElement");
    const auto branch = branch_of(element());
    return branch == nullptr ? nullptr : branch->firstMember();
}

// The head starts the walk, so nothing comes before it.
MUVO_Element* MUVO_HposElement::prevElement() const {
    const WrapperTrace trace("MUVO_HposElement::prevElement");
    return nullptr;
}

MUVO_Element* MUVO_HposElement::firstMember() const {
    const WrapperTrace trace("MUVO_HposElement::firstMember");
    return nullptr;
}

MUVO_Element* MUVO_HposElement::lastMember() const {
    const WrapperTrace trace("MUVO_HposElement::lastMember");
    return nullptr;
}

// Copies this object directly, so unlike the base class version it works whatever factory is
// current. The caller owns the copy.
MUVO_Element* MUVO_HposElement::objectCopy() const {
    if (element().isNull()) return nullptr;
    return std::make_unique<MUVO_HposElement>(*this).release();
}

bool MUVO_HposElement::getIsMovable() {
    const WrapperTrace trace("MUVO_HposElement::canMoveObject");
    return true;
}

// The component after the head becomes current; where nextElement gives null, as for a hanger, the
// host itself does.
void MUVO_HposElement::setCE() const {
    const WrapperTrace trace("MUVO_HposElement::setCE");
    const std::unique_ptr<MUVO_Element> neighbour(nextElement());
    make_end_current(neighbour.get(), *this, true);
}

void MUVO_HposElement::setCE_NoUpdate() const {
    const WrapperTrace trace("MUVO_HposElement::setCE_NoUpdate");
    const std::unique_ptr<MUVO_Element> neighbour(nextElement());
    make_end_current(neighbour.get(), *this, false);
}

D3_Point MUVO_HposElement::getHPOS() const {
    const WrapperTrace trace("MUVO_HposElement::getHPOS");
    return getPosition();
}

// The result is in world axes, since end_direction turns the stored value by the host's frame.
D3_Vector MUVO_HposElement::getHDIR() const {
    const WrapperTrace trace("MUVO_HposElement::getHDIR");
    return end_direction(*this, *ATT_HDIR);
}

int MUVO_HposElement::getHCON() const {
    const WrapperTrace trace("MUVO_HposElement::getHCON");
    return end_connection_type(element(), *ATT_HCON);
}

bool MUVO_HposElement::isConnected() const {
    const WrapperTrace trace("MUVO_HposElement::isConnected");
    return end_connected(element(), *ATT_HREF);
}

// True takes a successful read and a set flag, so an end whose flag cannot be read counts as unset
// in isUnset.
bool MUVO_HposElement::isPositioned() const {
    const WrapperTrace trace("MUVO_HposElement::isPositioned");
    bool positioned = false;
    return element()->getAtt(*ATT_LHEA, 0, positioned) && positioned;
}

bool MUVO_HposElement::isUnset() const { return !isPositioned(); }
// Depends on the reference attribute alone, while isFreeEndSet looks at the connection type alone.
// The two are independent: an end can have a type and still be free.
bool MUVO_HposElement::isFreeEnd() const { return !isConnected(); }
bool MUVO_HposElement::isFreeEndSet() const { return getHCON() != 0; }

// Ownership passes to the caller, who must delete the wrapper. The result is null when the host is
// not a branch.
MUVO_PipeElement* MUVO_HposElement::getBranch() const {
    const WrapperTrace trace("MUVO_HposElement::getBranch");
    return branch_of(element()).release();
}

// Callers of pipe editing read the head's size from the branch itself.
double MUVO_HposElement::getLOD() const {
    const WrapperTrace trace("MUVO_HposElement::getLOD");
    return 0.0;
}

// ---- tail

MUVO_TposElement::MUVO_TposElement(const DB_Element& host) : MUVO_AttrElement(host, ATT_TPOS) {}
MUVO_TposElement::MUVO_TposElement(const MUVO_TposElement& other) = default;
MUVO_TposElement& MUVO_TposElement::operator=(const MUVO_TposElement& other) = default;
MUVO_TposElement::~MUVO_TposElement() { const WrapperTrace trace("MUVO_TposElement::~MUVO_TposElement"); }

std::string MUVO_TposElement::getDBName() const { return "TPOS of Branch " + MUVO_Element::getDBName(); }

// The tail closes the walk along the branch; a loop over nextElement ends on this null.
MUVO_Element* MUVO_TposElement::nextElement() const { return nullptr; }

// Mirrors the head's nextElement: the neighbour is the branch's last member, again a new object
// owned by the caller, and null when the host is not a branch.
MUVO_Element* MUVO_TposElement::prevElement() const {
    const WrapperTrace trace("MUVO_TposElement::prevElement");
    const auto branch = branch_of(element());
    return branch == nullptr ? nullptr : branch->lastMember();
}

MUVO_Element* MUVO_TposElement::firstMember() const {
    const WrapperTrace trace("MUVO_TposElement::firstMember");
    return nullptr;
}

MUVO_Element* MUVO_TposElement::lastMember() const {
    const WrapperTrace trace("MUVO_TposElement::lastMember");
    return nullptr;
}

// A direct copy that needs no factory, owned by the caller; a wrapper of the null element gives
// null.
MUVO_Element* MUVO_TposElement::objectCopy() const {
    if (element().isNull()) return nullptr;
    return std::make_unique<MUVO_TposElement>(*this).release();
}

bool MUVO_TposElement::getIsMovable() {
    const WrapperTrace trace("MUVO_TposElement::getIsMovable");
    return true;
}

// The tail looks backwards, so the component before it becomes current, or the host if there is
// none.
void MUVO_TposElement::setCE() const {
    const WrapperTrace trace("MUVO_TposElement::setCE");
    const std::unique_ptr<MUVO_Element> neighbour(prevElement());
    make_end_current(neighbour.get(), *this, true);
}

// Moves to the same element as setCE but leaves out the display step.
void MUVO_TposElement::setCE_NoUpdate() const {
    const WrapperTrace trace("MUVO_TposElement::setCE_NoUpdate");
    const std::unique_ptr<MUVO_Element> neighbour(prevElement());
    make_end_current(neighbour.get(), *this, false);
}

D3_Point MUVO_TposElement::getTPOS() const {
    const WrapperTrace trace("MUVO_TposElement::getTPOS");
    return getPosition();
}

D3_Vector MUVO_TposElement::getTDIR() const {
    const WrapperTrace trace("MUVO_TposElement::getTDIR");
    return end_direction(*this, *ATT_TDIR);
}

// 0 when the attribute cannot be read, which makes isFreeEndSet false.
int MUVO_TposElement::getTCON() const {
    const WrapperTrace trace("MUVO_TposElement::getTCON");
    return end_connection_type(element(), *ATT_TCON);
}

bool MUVO_TposElement::isConnected() const {
    const WrapperTrace trace("MUVO_TposElement::isConnected");
    return end_connected(element(), *ATT_TREF);
}

// Reads the tail's own flag, so head and tail of one branch can differ; a failed read counts as
// not positioned.
bool MUVO_TposElement::isPositioned() const {
    const WrapperTrace trace("MUVO_TposElement::isPositioned");
    bool positioned = false;
    return element()->getAtt(*ATT_LTAI, 0, positioned) && positioned;
}

bool MUVO_TposElement::isUnset() const { return !isPositioned(); }
bool MUVO_TposElement::isFreeEnd() const { return !isConnected(); }
bool MUVO_TposElement::isFreeEndSet() const { return getTCON() != 0; }

// The caller owns the wrapper and gets null for a host that is not a branch.
MUVO_PipeElement* MUVO_TposElement::getBranch() const {
    const WrapperTrace trace("MUVO_TposElement::getBranch");
    return branch_of(element()).release();
}

// The value comes from a temporary branch wrapper that is freed on return. A host that is not a
// branch gives 0.0.
double MUVO_TposElement::getAOD() const {
    const auto branch = branch_of(element());
    return branch == nullptr ? 0.0 : branch->getAOD();
}
