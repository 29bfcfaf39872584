// The attribute definitions: the map through which every lookup goes, the
// exported definitions made at load, those made on demand for keys the
// dictionary defines (user-defined ones among them), and their deletion.
#include <vector>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/dictionary/fortran_interface.h"
#include "database/dictionary/user_attributes.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/mtr_entry.h"
#include "support/lasting_record.h"
#include "system/text/name_codes.h"

namespace {

// Definitions made by findAttribute; the exported ones are never deleted.
std::vector<std::unique_ptr<DB_Attribute>>& made_attributes() {
    // A static inside a function is built on first use, so the record is ready for whichever
    // caller comes first, even one that runs during load.
    static krv::LastingRecord<std::vector<std::unique_ptr<DB_Attribute>>> record;
    return record.get();
}

// The constructor has already entered the object in the map. release() gives up ownership on
// purpose: nothing deletes an exported definition, so a pointer to one may be kept for the life of
// the process.
const DB_Attribute* make_exported_attribute(const char* name) {
    return std::make_unique<DB_Attribute>(std::string(name)).release();
}

}  // namespace

// The constructors of the exported definitions write here during load, before main runs. The map
// must therefore be reached through this function and not be a global of its own, whose
// construction might come too late.
std::map<int, const DB_Attribute*>& DB_Attribute::dictionary_() {
    static krv::LastingRecord<std::map<int, const DB_Attribute*>> record;
    return record.get();
}

const std::map<int, const DB_Attribute*>& DB_Attribute::registered() { return dictionary_(); }

// Every definition registers itself, so making one is enough for lookups to find it. A second
// object with the same key takes over the map entry while the first stays alive, out of reach of
// findAttribute.
DB_Attribute::DB_Attribute(int key) : hashValue_(key) { dictionary_()[hashValue_] = this; }

DB_Attribute::DB_Attribute(const std::string& name)
    : DB_Attribute(DB_FortranInterface::stringToHashValue(name)) {}

DB_Attribute::~DB_Attribute() = default;

// Returns the object to its unread state without touching its key or its place in the map.
// Pointers to it stay valid, and the next getter of a kept field runs ReadData again.
void DB_Attribute::forget() const {
    initialised_ = false;
    name_.clear();
    defi_ = type_ = size_ = unit_ = 0;
    visi_ = catpar_ = idref_ = false;
    error_.reset();
}

// A name that starts with ':' is looked up as user-defined without the colon, so ":SIZE" passes
// the four characters of SIZE to LXNAME; any other name goes to ATASYN. Both yield a key, and the
// key lookup finds or makes the object. On failure the caller's pointer is left as it was.
bool DB_Attribute::findAttribute(const std::string& name, const DB_Attribute*& attribute) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Attribute::findAttribute");
    std::vector<int32_t> text(name.size());
    const int copied = chars_to_ints(text.data(), static_cast<int>(text.size()), name.c_str());
    int32_t key = 0;
    bool found = false;
    if (!name.empty() && name.front() == ':') {
        int32_t definition_type = 0;
        // A lone ':' has copied equal to 1 and fails here, before LXNAME is asked for an empty
        // name.
        found = copied > 1 && krv::LXNAME(std::span<const int32_t>(text).subspan(1), copied - 1, definition_type, key);
    } else {
        int32_t data_type = 0;
        krv::ATASYN(text, copied, key, data_type, found);
    }
    return found && findAttribute(key, attribute);
}

const DB_Attribute* DB_Attribute::findAttribute(const std::string& name) {
    // The lookup leaves this untouched when it fails, so callers get the unknown definition and
    // not a null pointer.
    const DB_Attribute* attribute = ATT_UNKNOWN;
    findAttribute(name, attribute);
    return attribute;
}

bool DB_Attribute::findAttribute(int key, const DB_Attribute*& attribute) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Attribute::findAttribute");
    const std::map<int, const DB_Attribute*>& dictionary = dictionary_();
    // The map is asked first, so while an object lives, its key leads to the same one and
    // definitions can be compared by pointer.
    if (const auto found = dictionary.find(key); found != dictionary.end()) {
        attribute = found->second;
        return true;
    }
    int32_t size = 0;
    int32_t status = 0;
    // The size itself is not used. The read only shows whether the dictionary defines the key, so
    // an undefined key fails without leaving an object behind.
    krv::ATAINT(key, krv::name_code("SIZE"), size, status);
    if (status != 0) return false;
    // The constructor adds the map entry and the vector holds the ownership. The object is on the
    // heap, so its address survives the growth of the vector.
    made_attributes().push_back(std::make_unique<DB_Attribute>(key));
    attribute = made_attributes().back().get();
    return true;
}

// Each map entry is removed before its object is destroyed, so no lookup can return a deleted
// definition. Pointers that callers kept to these objects are invalid afterwards.
void DB_Attribute::deleteMadeOnDemand(bool uda_only) {
    std::map<int, const DB_Attribute*>& dictionary = dictionary_();
    std::vector<std::unique_ptr<DB_Attribute>>& owned = made_attributes();
    std::erase_if(owned, [&](const std::unique_ptr<DB_Attribute>& attribute) {
        if (uda_only && !attribute->isUDA()) return false;
        const auto found = dictionary.find(attribute->hashValue_);
        // The entry is erased only if it still points to this object, since a later object with
        // the same key may have replaced it.
        if (found != dictionary.end() && found->second == attribute.get()) dictionary.erase(found);
        return true;
    });
}

void DB_Attribute::UDADestructor() {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Attribute::UDADestructor");
    deleteMadeOnDemand(true);
}

void DB_Attribute::AttDestructor() {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Attribute::AttDestructor");
    deleteMadeOnDemand(false);
    // After the deletion the objects left in the map are emptied, not destroyed, because the ATT_
    // pointers go on referring to them.
    for (const auto& [key, attribute] : dictionary_()) attribute->forget();
}

const MR_Message& DB_Attribute::getError() const { return error_.get(); }

void DB_Attribute::setErrorFromFortran(int status) const { error_.setFromStatus(status); }

std::string DB_Attribute::hashName() const { return DB_FortranInterface::hashValueToString(hashValue_); }

void ATUDEL() { DB_Attribute::UDADestructor(); }
void ATADEL() { DB_Attribute::AttDestructor(); }
void ATNDEL() { DB_Noun::NounDestructor(); }

// Stops at the terminator or at maximum, whichever comes first, and writes no terminator, so the
// caller must use the returned count. The cast keeps bytes above 127 positive: 0xE9 becomes 233
// and not -23.
int chars_to_ints(int* values, int maximum, const char* text) {
    int n = 0;
    for (; n < maximum && text[n] != '\0'; ++n) values[n] = static_cast<unsigned char>(text[n]);
    return n;
}

// ---- The exported definitions, made at load in this order ---------------

const DB_Attribute* ATT_UNKNOWN = std::make_unique<DB_Attribute>(0).release();
// One row of the list gives both the variable and the name it is looked up by: REF makes ATT_REF
// from the text "REF".
#define KRV_DEFINE_ATTRIBUTE(NAME) const DB_Attribute* const ATT_##NAME = make_exported_attribute(#NAME);
KRV_EXPORTED_ATTRIBUTES(KRV_DEFINE_ATTRIBUTE)
#undef KRV_DEFINE_ATTRIBUTE
const DB_Attribute* const ATT_ATTDAB = make_exported_attribute("ATTDAB");
