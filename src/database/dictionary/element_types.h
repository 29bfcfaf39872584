#pragma once
// DB_Noun: one element type of the schema (SITE, PIPE, BRAN, ...). One object
// per type, registered under its key (the name code) in one map through which
// every lookup goes; the exported NOUN_ objects exist from load, further
// objects are made when a key that the dictionary defines is looked up.
// Properties are read from the attribute dictionary (ATN...) on each call,
// except the name and the navigation words, read once.
// Implemented in element_type_objects.cpp, element_type_properties.cpp,
// element_type_lists.cpp.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "database/dictionary/attlib_memo.h"
#include "database/dictionary/dictionary_error.h"
#include "database/dictionary/exported_noun_names.h"
#include "system/text/name_codes.h"

class DB_Attribute;
class MR_Message;

class DB_Noun {
public:
    explicit DB_Noun(int key);
    explicit DB_Noun(const std::string& name);
    DB_Noun(const DB_Noun&) = delete;
    DB_Noun& operator=(const DB_Noun&) = delete;

    // The objects made on demand are deleted; the exported ones and
    // NOUN_UNKNOWN stay registered and are reset to unread.
    static void NounDestructor();

    // By typed name (abbreviations and synonyms resolved by the dictionary)
    // or by key; false leaves the result unchanged.
    static bool findNoun(const std::string& name, const DB_Noun*& noun);
    static bool findNoun(int key, const DB_Noun*& noun);

    int hashValue() const { return key_; }
    std::string hashName() const;
    const std::string& fullName() const;
    const std::string& name() const { return fullName(); }
    // The status of the last dictionary read (module 0, number 0 before any).
    const MR_Message& getError() const;
    // True only for the type of key 0.
    bool isValid() const { return key_ == 0; }

    bool getField(int code, int& value) const;
    bool getField(int code, bool& value) const;
    bool getField(int code, std::string& value) const;  // at most 20 characters
    bool getField(int code, const DB_Noun*& value) const;
    int getInt(int code) const;
    // Inline: the type's last answer, when it is the one asked for again and
    // the routines trace nothing, costs no call.
    bool getBool(int code) const {
        if (krv::attlib_routines_untraced() && last_answer_.holds(code, krv::kAttlibLogicalKind)) {
            error_.setFromStatus(last_answer_.status);
            return last_answer_.word == 1;
        }
        return readBool(code);
    }
    std::string getString(int code) const;
    // The type the integer property names; NOUN_UNKNOWN when it names none.
    const DB_Noun* getNoun(int code) const;
    // Appends the database types (1 to 13) that may hold the type.
    void databaseTypes(std::vector<int>& types) const;

    int defined() const;
    const DB_Noun* synonym() const;
    bool visible() const { return getBool(krv::name_code("VISI")); }
    bool isProtected() const;
    bool pastrelModifiable() const;
    std::string longName() const;
    const DB_Noun* positiveEquivalent() const;
    int spatialMap() const;
    int changeType() const;
    bool toplevel() const;
    bool primitive() const;
    bool point() const;
    bool extrusion() const;
    bool world() const;
    bool geomset() const;
    bool validc() const;

    // Read once.
    int psNext() const;
    int psOwner() const;
    int psFirstMember() const;
    bool primaryList() const;

    // From the schema of the open databases.
    bool primary() const;
    const DB_Noun* hardType() const;
    void eleTypes(const DB_Attribute* attribute, std::vector<const DB_Noun*>& types) const;
    void eleTypes(const DB_Attribute* attribute, std::set<const DB_Noun*>& types) const;
    void recurseEleTypes(const DB_Attribute* attribute, std::set<const DB_Noun*>& types) const;
    void recurseEleTypes(const DB_Attribute* attribute, std::vector<const DB_Noun*>& types) const;

    void printDebug() const;

    // The registered objects by key.
    static const std::map<int, const DB_Noun*>& registered();

private:
    ~DB_Noun();
    friend struct std::default_delete<DB_Noun>;

    static std::map<int, const DB_Noun*>& dictionary_();
    void ReadData() const;
    void setErrorFromFortran(int status) const;
    bool readBool(int code) const;
    void forget() const;

    int key_;
    mutable bool read_ = false;
    mutable std::string name_;
    mutable int psOwner_ = 0;
    mutable int psNext_ = 0;
    mutable int psFirstMember_ = 0;
    mutable bool primaryList_ = false;
    mutable DB_DictionaryError error_;
    mutable krv::AttlibLastAnswer last_answer_;
};

// The self test: the exported objects and lookups of a few world types,
// written to the debug stream.
void dbNounTests();

extern const DB_Noun* const NOUN_UNKNOWN;
#define KRV_DECLARE_NOUN(NAME) extern const DB_Noun* const NOUN_##NAME;
KRV_EXPORTED_NOUNS(KRV_DECLARE_NOUN)
#undef KRV_DECLARE_NOUN
