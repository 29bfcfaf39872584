// Wrappers: handles, navigation through the current factory, comparisons,
// attribute values, the world and the validity test.
#include "model/elements/wrappers/muvo_element.h"

#include <array>
#include <memory>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/control/kernel_shortcuts.h"
#include "database/project/files/db_db.h"
#include "database/project/session/db_mdb.h"
#include "model/elements/wrappers/muvo_attr_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/wrapper_trace.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

// Gives the upper layers a view of one database element through a handle that each wrapper holds.
// Navigation asks the handle for a neighbour, owner or member and passes the answer to the current
// factory, which chooses the wrapper class. That factory is one static pointer shared by all
// wrappers, so setFactory has to run before navigation or objectCopy can give anything but null.
// Attribute reads, comparisons and getWorld do without it.
MUVO_ElementFactory* MUVO_Element::s_currentFactory = nullptr;

namespace {

// The factory's wrapper of the element, or null.
MUVO_Element* wrapped(const DB_Element& element) {
    MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
    // Covers both ends of a walk: no factory installed, and no neighbour, owner or member in that
    // direction. The caller sees null for either and cannot tell them apart.
    if (factory == nullptr || element.isNull()) return nullptr;
    return factory->asMUVOElement(element);
}

}  // namespace

MUVO_Element::MUVO_Element() = default;

MUVO_Element::MUVO_Element(const MUVO_Element& other) : element_(other.element_) {}

MUVO_Element::MUVO_Element(const DB_Element& element) : element_(element) {
    const WrapperTrace trace("MUVO_Element::MUVO_Element");
}

MUVO_Element& MUVO_Element::operator=(const MUVO_Element& other) {
    element_ = other.element_;
    error_ = other.error_;
    return *this;
}

MUVO_Element::~MUVO_Element() { const WrapperTrace trace("MUVO_Element::~MUVO_Element"); }

std::string MUVO_Element::getDBName() const {
    const WrapperTrace trace("MUVO_Element::getDBName");
    return element_->getString(*ATT_FLNM);
}

MUVO_Element* MUVO_Element::nextElement() const {
    const WrapperTrace trace("MUVO_Element::nextElement");
    return wrapped(element_->next());
}

MUVO_Element* MUVO_Element::prevElement() const {
    const WrapperTrace trace("MUVO_Element::prevElement");
    return wrapped(element_->prev());
}

MUVO_Element* MUVO_Element::firstMember() const {
    const WrapperTrace trace("MUVO_Element::firstMember");
    return wrapped(element_->firstMember());
}

MUVO_Element* MUVO_Element::lastMember() const {
    const WrapperTrace trace("MUVO_Element::lastMember");
    return wrapped(element_->lastMember());
}

MUVO_Element* MUVO_Element::owner() const {
    const WrapperTrace trace("MUVO_Element::owner");
    return wrapped(element_->owner());
}

// Asks the handle directly and makes no wrapper, so the answer does not depend on a factory being
// installed.
bool MUVO_Element::hasChildren() const { return element_->firstMember().isOK(); }

MUVO_Element* MUVO_Element::objectCopy() const {
    const WrapperTrace trace("MUVO_Element::objectCopy");
    if (s_currentFactory == nullptr) return nullptr;
    // The copy is made afresh by the factory current now, so its class may differ from this
    // object's if the mode has changed since. The error text is not carried over.
    return s_currentFactory->asMUVOElement(element_);
}

bool MUVO_Element::operator==(const DB_Element& element) const { return element_ == element; }

// A point of the element held in an attribute is not the element.
bool MUVO_Element::operator==(const MUVO_Element& other) const {
    return other.element_ == element_ && dynamic_cast<const MUVO_AttrElement*>(&other) == nullptr;
}

bool MUVO_Element::operator!=(const DB_Element& element) const { return element_ != element; }

// Built on the virtual comparison, so a class that overrides operator== for wrappers changes this
// one with it. The overload for a DB_Element compares handles directly and does not follow such a
// change.
bool MUVO_Element::operator!=(const MUVO_Element& other) const { return !(*this == other); }

// Orders by handle alone. Two wrappers with equal handles are neither less than the other, even
// where operator== calls them different, so an ordered container would keep just one of them.
bool MUVO_Element::operator<(const MUVO_Element& other) const { return element_ < other.element_; }

std::string MUVO_Element::getAttribAsString(const std::string& name) {
    const DB_Attribute* attribute = nullptr;
    // An unknown name gives the same empty string as an empty value; getIntAttrib reports the
    // difference through its result.
    if (!DB_Attribute::findAttribute(name, attribute) || attribute == nullptr) return {};
    return element_->getString(*attribute);
}

const DB_Noun* MUVO_Element::getDBType() const { return element_->type(); }

std::string MUVO_Element::getType() const {
    const DB_Noun* type = getDBType();
    // An element without a type gives an empty name instead of a null dereference.
    return type == nullptr ? std::string() : type->hashName();
}

void MUVO_Element::getDBRefCopy(int32_t words[2]) const {
    const WrapperTrace trace("MUVO_Element::getDBRefCopy");
    words[0] = getRef()[0];
    words[1] = getRef()[1];
}

MUVO_Element* MUVO_Element::getWorld(int32_t database_type) {
    const WrapperTrace trace("MUVO_Element::getWorld");
    // Neither this wrapper's element nor the factory plays a part: the same database type gives
    // the same world whichever wrapper is asked.
    const DB_DB* database = DB_MDB::instance()->first(database_type);
    if (database == nullptr) return nullptr;
    const DB_Element world = database->getWorld();
    if (world.isNull()) return nullptr;
    // Ownership passes to the caller, who must delete the wrapper.
    return std::make_unique<MUVO_Element>(world).release();
}

// Tests the element that the two reference words name. The wrapper's own handle may answer only if
// it has that same reference, the kernel shortcuts are on and database access is not being traced;
// otherwise a fresh handle does the check.
bool MUVO_Element::Valid() const {
    const DB_Ref reference(getRef()[0], getRef()[1]);
    // The wrapper's own handle keeps the type the check reads for the
    // wrapper's own reads after it; the traces show each read, so while one
    // is on a handle of its own reads it again.
    if (element_->ref() == reference && krv::db_kernel_shortcuts_taken() &&
        !MTR_Entry::TestFlag(krv::kDatabaseAccessFlag)) {
        return element_->isValid();
    }
    const DB_Element plain(reference);
    return plain->isValid();
}

bool MUVO_Element::getIntAttrib(const std::string& name, int& value) {
    const DB_Attribute* attribute = nullptr;
    if (!DB_Attribute::findAttribute(name, attribute) || attribute == nullptr) return false;
    // Read into a local first, so that the caller's value stays unchanged when the read fails.
    int read = 0;
    if (!element_->getAtt(*attribute, 0, read)) return false;
    value = read;
    return true;
}

// Clears the list, so an empty list is the answer and entries from an earlier call are gone.
void MUVO_Element::getConnected(MUVO_ElementList& list) { list.clear(); }

// Leaves the list as it is; only the false result says that nothing was added.
bool MUVO_Element::getAssociatedObjects(MUVO_ElementList& /*list*/) { return false; }

// Stores the bare pointer without taking ownership, so the factory must outlive its time as the
// current one. Wrappers that already exist use the new factory from their next navigation on; null
// switches navigation off.
void MUVO_Element::setFactory(MUVO_ElementFactory* factory) { s_currentFactory = factory; }
