#pragma once
// DB_Attribute: the definition of one attribute (NAME, POS, a user-defined
// :ATT ...), registered under its key (the name code) in one map through
// which every lookup goes. The exported ATT_ definitions exist from load;
// further ones are made when a key that the dictionary defines is looked up.
// The name, kind, type, size, unit and three flags are read once from the
// attribute dictionary (ATA...); every other property on each call.
// Implemented in attribute_objects.cpp, attribute_properties.cpp.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "database/dictionary/dictionary_error.h"
#include "database/dictionary/exported_attribute_names.h"

class DB_Noun;
class MR_Message;
class QU_Buffer;

class DB_Attribute {
public:
    explicit DB_Attribute(int key);
    explicit DB_Attribute(const std::string& name);
    DB_Attribute(const DB_Attribute&) = delete;
    DB_Attribute& operator=(const DB_Attribute&) = delete;

    // By typed name (":NAME" a user-defined attribute); false leaves the
    // result unchanged, the single-result form answers ATT_UNKNOWN.
    static bool findAttribute(const std::string& name, const DB_Attribute*& attribute);
    static const DB_Attribute* findAttribute(const std::string& name);
    // By key, made when the dictionary defines the key.
    static bool findAttribute(int key, const DB_Attribute*& attribute);

    // Deletes the definitions of user-defined attributes (UDADestructor) or
    // every definition made on demand (AttDestructor); the exported ones and
    // ATT_UNKNOWN stay registered and are reset to unread.
    static void UDADestructor();
    static void AttDestructor();

    // The status of the last property read (module 0, number 0 before any).
    const MR_Message& getError() const;
    std::string hashName() const;
    int hashValue() const { return hashValue_; }
    bool isUDA() const { return hashValue_ > 387951929; }
    // True only for the definition of key 0.
    bool isValid() const { return hashValue_ == 0; }

    bool getField(int code, int& value) const;
    bool getField(int code, bool& value) const;
    bool getField(int code, std::string& value) const;  // at most 20 characters
    int getInt(int code) const;
    bool getBool(int code) const;
    std::string getString(int code) const;

    const std::string& fullName() const;
    const std::string& name() const { return fullName(); }

    // Read once.
    int defi() const;
    int type() const {
        if (!initialised_) [[unlikely]] ReadData();
        return type_;
    }
    int size() const;
    int unit() const;
    int visi() const;
    int catpar() const;
    int idref() const;

    int ityp() const;
    int syno() const;
    int itsatt() const;
    int coord() const;
    int itsel() const;
    int dtlatt() const;
    bool defer() const;
    bool qset() const;
    int dtyp() const;
    int dchc() const;
    int plcf() const;
    int dfdp() const;
    bool trun() const;
    bool casc() const;
    bool tube() const;
    int copy() const;
    bool change() const;
    std::string qtxt() const;
    std::string rptx() const;
    std::string pname() const;
    bool qsuppa() const;
    int qual() const;
    bool invis() const;
    bool desrul() const;
    int expsiz() const;
    bool lgspla() const;
    int tbltyp() const;
    int tkeyln() const;
    int tdatln() const;
    bool prtcta() const;
    bool catrul() const;

    // Appends the keys of the attributes this one depends on (at most 10).
    void depend(std::vector<int>& keys) const;
    // Whether changing it on an element of the type needs no claim.
    bool noclaim(const DB_Noun* type) const;
    void printDebug() const;

    static const std::map<int, const DB_Attribute*>& registered();

private:
    ~DB_Attribute();
    friend struct std::default_delete<DB_Attribute>;

    static std::map<int, const DB_Attribute*>& dictionary_();
    bool initialised() const { return initialised_; }
    void ReadData() const;
    void setErrorFromFortran(int status) const;
    void forget() const;
    static void deleteMadeOnDemand(bool uda_only);

    int hashValue_;
    mutable bool initialised_ = false;
    mutable std::string name_;
    mutable int defi_ = 0;
    mutable int type_ = 0;
    mutable int size_ = 0;
    mutable int unit_ = 0;
    mutable bool visi_ = false;
    mutable bool catpar_ = false;
    mutable bool idref_ = false;
    mutable DB_DictionaryError error_;
};

// Routine-layer entries: delete user-defined definitions, all made on demand,
// the element types made on demand; the attribute dictionary's self test.
void ATUDEL();
void ATADEL();
void ATNDEL();
void ATATST();

// Query-buffer output of the debug descriptions; "\n" ends the line.
QU_Buffer& append_text(QU_Buffer& buffer, const char* text);
QU_Buffer& append_string(QU_Buffer& buffer, const std::string& text);
QU_Buffer& append_bool(QU_Buffer& buffer, bool value);
QU_Buffer& append_int(QU_Buffer& buffer, int value);
// Copies the text one character per integer (unsigned bytes) up to the NUL or
// the maximum; answers the number copied.
int chars_to_ints(int* values, int maximum, const char* text);

extern const DB_Attribute* ATT_UNKNOWN;
#define KRV_DECLARE_ATTRIBUTE(NAME) extern const DB_Attribute* const ATT_##NAME;
KRV_EXPORTED_ATTRIBUTES(KRV_DECLARE_ATTRIBUTE)
#undef KRV_DECLARE_ATTRIBUTE
// Exported beyond the list above: the keys of the element's stored
// attributes, which the history of stored values walks.
extern const DB_Attribute* const ATT_ATTDAB;
