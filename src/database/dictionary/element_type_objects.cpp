// The element-type objects: the map through which every lookup goes, the
// exported objects made at load, the objects made on demand for keys that the
// dictionary defines, and their end at project end or module switch.
#include <array>
#include <vector>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/dictionary/fortran_interface.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/mtr_entry.h"
#include "support/lasting_record.h"
#include "system/text/name_codes.h"

namespace {

// Objects made by findNoun; the exported ones are never deleted. Neither
// record is destroyed at process end, so late readers still find them.
std::vector<std::unique_ptr<DB_Noun>>& made_nouns() {
    static krv::LastingRecord<std::vector<std::unique_ptr<DB_Noun>>> record;
    return record.get();
}

const DB_Noun* make_exported_noun(const char* name) { return std::make_unique<DB_Noun>(std::string(name)).release(); }

}  // namespace

std::map<int, const DB_Noun*>& DB_Noun::dictionary_() {
    static krv::LastingRecord<std::map<int, const DB_Noun*>> record;
    return record.get();
}

const std::map<int, const DB_Noun*>& DB_Noun::registered() { return dictionary_(); }

DB_Noun::DB_Noun(int key) : key_(key) { dictionary_()[key_] = this; }

DB_Noun::DB_Noun(const std::string& name) : DB_Noun(DB_FortranInterface::stringToHashValue(name)) {}

DB_Noun::~DB_Noun() = default;

void DB_Noun::forget() const {
    read_ = false;
    name_.clear();
    psOwner_ = 0;
    psNext_ = 0;
    psFirstMember_ = 0;
    primaryList_ = false;
    error_.reset();
}

void DB_Noun::NounDestructor() {
    std::map<int, const DB_Noun*>& dictionary = dictionary_();
    for (const std::unique_ptr<DB_Noun>& noun : made_nouns()) {
        const auto found = dictionary.find(noun->key_);
        if (found != dictionary.end() && found->second == noun.get()) dictionary.erase(found);
    }
    made_nouns().clear();
    for (const auto& [key, noun] : dictionary) noun->forget();
}

bool DB_Noun::findNoun(const std::string& name, const DB_Noun*& noun) {
    std::vector<int32_t> text(name.size());
    const int copied = chars_to_ints(text.data(), static_cast<int>(text.size()), name.c_str());
    int32_t key = 0;
    bool found = false;
    krv::ATNSYN(text, copied, key, found);
    return found && findNoun(key, noun);
}

bool DB_Noun::findNoun(int key, const DB_Noun*& noun) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Noun::findNoun");
    const std::map<int, const DB_Noun*>& dictionary = dictionary_();
    if (const auto found = dictionary.find(key); found != dictionary.end()) {
        noun = found->second;
        return true;
    }
    bool visible = false;
    int32_t status = 0;
    krv::ATNLOG(key, krv::name_code("VISI"), visible, status);
    if (status != 0) return false;
    made_nouns().push_back(std::make_unique<DB_Noun>(key));
    noun = made_nouns().back().get();
    return true;
}

std::string DB_Noun::hashName() const { return DB_FortranInterface::hashValueToString(key_); }

const MR_Message& DB_Noun::getError() const { return error_.get(); }

void DB_Noun::setErrorFromFortran(int status) const { error_.setFromStatus(status); }

// ---- The exported objects, made at load in this order ----------------------

const DB_Noun* const NOUN_UNKNOWN = std::make_unique<DB_Noun>(0).release();
#define KRV_DEFINE_NOUN(NAME) const DB_Noun* const NOUN_##NAME = make_exported_noun(#NAME);
KRV_EXPORTED_NOUNS(KRV_DEFINE_NOUN)
#undef KRV_DEFINE_NOUN
