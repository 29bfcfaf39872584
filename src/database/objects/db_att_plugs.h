#pragma once
// Pseudo attributes that the object layer answers: a plugger object answers
// one attribute, registered by attribute in one of two registries, one for
// attributes with a text value and one for attributes whose value is a list
// of elements. The attribute getters and the checked text put ask a registry
// when the attribute's definition marks it as plugged (OBJPLG 1).
//
// A registry is made on first use with the built-in pluggers that the
// project layer installs when the library loads; pluggers are never owned or
// deleted by it. A lookup tries (attribute, the element's type) first, then
// (attribute, any type).
// Implemented in db_att_plugs.cpp.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "database/objects/db_element.h"
#include "runtime/messages/mr_message.h"

class DB_Attribute;
class DB_Noun;

// The error argument belongs to the caller; a plugger sets it only on failure.
template <typename T>
class DB_BaseAttPlugger {
public:
    virtual ~DB_BaseAttPlugger() = default;
    // (2, 206) unless overridden.
    virtual bool put(const DB_Element& element, const T& value, MR_Message& error);
    // The get with the qualifier dropped unless overridden.
    virtual bool getQualified(const DB_Element& element, int qualifier, T& value, MR_Message& error);
    // (2, 206) unless overridden.
    virtual bool get(const DB_Element& element, T& value, MR_Message& error);
};

extern template class DB_BaseAttPlugger<std::string>;
extern template class DB_BaseAttPlugger<std::vector<DB_Element>>;

template <typename T>
class DB_AttPlugs {
public:
    DB_AttPlugs(const DB_AttPlugs&) = delete;
    DB_AttPlugs& operator=(const DB_AttPlugs&) = delete;

    // Registers the plugger for the attribute on any element type, in place
    // of one registered before.
    void add(const DB_Attribute* attribute, DB_BaseAttPlugger<T>* plugger);
    // The plugger that answers the attribute of an element of the type;
    // null when none does.
    DB_BaseAttPlugger<T>* find(const DB_Attribute* attribute, const DB_Noun* type) const;

    // False with the reason in returnError: (2, 201) when no plugger answers.
    bool get(const DB_Element& element, const DB_Attribute* attribute, int qualifier, T& value);
    bool put(const DB_Element& element, const DB_Attribute* attribute, const T& value);
    const MR_Message& returnError() const { return error_; }

protected:
    DB_AttPlugs() = default;

private:
    // The plugger for the element's attribute with the error emptied, or
    // null with (2, 201) in it.
    DB_BaseAttPlugger<T>* answering(const DB_Element& element, const DB_Attribute* attribute);

    // Keyed by the attribute's and the element type's name codes.
    std::map<std::pair<int, int>, DB_BaseAttPlugger<T>*> plugs_;
    MR_Message error_;
};

extern template class DB_AttPlugs<std::string>;
extern template class DB_AttPlugs<std::vector<DB_Element>>;

class DB_StringAttPlugs : public DB_AttPlugs<std::string> {
public:
    static DB_StringAttPlugs& instance();

private:
    DB_StringAttPlugs() = default;
};

class DB_ElementListAttPlugs : public DB_AttPlugs<std::vector<DB_Element>> {
public:
    static DB_ElementListAttPlugs& instance();

private:
    DB_ElementListAttPlugs() = default;
};

class DB_AttPluggerHelper {
public:
    // For callers outside the module: the plugger answers the text attribute
    // on every element type from now on; it must live as long as the process.
    static void AddStringPlug(const DB_Attribute* attribute, DB_BaseAttPlugger<std::string>* plugger);
};

// The built-in pluggers, registered into each registry as it is made.
struct DB_AttPlugBuiltins {
    void (*strings)(DB_StringAttPlugs& plugs);
    void (*lists)(DB_ElementListAttPlugs& plugs);

    static void install(const DB_AttPlugBuiltins& builtins);
};
