#pragma once
// The built-in pluggers of the object layer's registries: the stored codes of
// the transaction records shown and set as names (module, operation,
// command, the three states), a record's state summary and its type, and
// three element lists: an element's connections, and the area definitions
// that meet it, by the spatial map and exactly.
// Implemented in transaction_pluggers.cpp and element_list_pluggers.cpp; the
// registries take them in builtin_pluggers.cpp.
#include <string>
#include <vector>

#include "database/objects/db_att_plugs.h"

class DB_Attribute;

using DB_StringPlugger = DB_BaseAttPlugger<std::string>;
using DB_ElementListPlugger = DB_BaseAttPlugger<std::vector<DB_Element>>;

class DB_PseudoTRMODU : public DB_StringPlugger {
public:
    bool put(const DB_Element& element, const std::string& value, MR_Message& error) override;
    bool get(const DB_Element& element, std::string& value, MR_Message& error) override;
};

class DB_PseudoTRONUM : public DB_StringPlugger {
public:
    bool put(const DB_Element& element, const std::string& value, MR_Message& error) override;
    bool get(const DB_Element& element, std::string& value, MR_Message& error) override;
};

class DB_PseudoTRCNUM : public DB_StringPlugger {
public:
    bool put(const DB_Element& element, const std::string& value, MR_Message& error) override;
    bool get(const DB_Element& element, std::string& value, MR_Message& error) override;
};

// The command name of a command record, else the operation name of an
// operation record.
class DB_PseudoTRTYPE : public DB_StringPlugger {
public:
    bool get(const DB_Element& element, std::string& value, MR_Message& error) override;
};

// What the state pluggers share: a state code is the first entry of an
// integer table attribute, shown and set as the state's name.
class DB_PseudoTransState : public DB_StringPlugger {
public:
    bool putState(const DB_Element& element, const DB_Attribute& attribute, const std::string& value,
                  MR_Message& error) const;
    bool getStateName(const DB_Element& element, const DB_Attribute& attribute, std::string& value,
                      MR_Message& error) const;
    // The code, 0 when the table holds none; (2, 201) when it cannot be read.
    bool readState(const DB_Element& element, const DB_Attribute& attribute, int& code, MR_Message& error) const;
};

class DB_PseudoINCSTA : public DB_PseudoTransState {
public:
    bool put(const DB_Element& element, const std::string& value, MR_Message& error) override;
    bool get(const DB_Element& element, std::string& value, MR_Message& error) override;
};

class DB_PseudoOUTSTAT : public DB_PseudoTransState {
public:
    bool put(const DB_Element& element, const std::string& value, MR_Message& error) override;
    bool get(const DB_Element& element, std::string& value, MR_Message& error) override;
};

class DB_PseudoOPSTAT : public DB_PseudoTransState {
public:
    bool put(const DB_Element& element, const std::string& value, MR_Message& error) override;
    bool get(const DB_Element& element, std::string& value, MR_Message& error) override;
};

// The summary of the state of a command (incoming or outgoing) or operation
// record; "Undefined" when the state cannot be read.
class DB_PseudoTSTATE : public DB_PseudoTransState {
public:
    bool get(const DB_Element& element, std::string& value, MR_Message& error) override;
};

class DB_PseudoCONNCH : public DB_ElementListPlugger {
public:
    bool get(const DB_Element& element, std::vector<DB_Element>& value, MR_Message& error) override;
};

class DB_PseudoAREAS : public DB_ElementListPlugger {
public:
    bool get(const DB_Element& element, std::vector<DB_Element>& value, MR_Message& error) override;
};

// The areas of GTAREA whose geometry clashes with the element's.
class DB_PseudoExactlyAREAS : public DB_ElementListPlugger {
public:
    bool get(const DB_Element& element, std::vector<DB_Element>& value, MR_Message& error) override;
};
