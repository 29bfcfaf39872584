#pragma once
// ZEKdbatt: one assignment to the attribute a DBATT names. The value is
// checked against the attribute's type, written as command text (the
// attribute's name and the formatted values, or LOCKELEMENT and UNLOCK) and run
// with the element current; the current element is restored after.
// Implemented in zek_dbatt.cpp.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "database/objects/db_element.h"

class DB_Attribute;

namespace krv {

class ZEKdbatt {
public:
    // No index given: the whole attribute is set.
    static constexpr int32_t kWholeAttribute = 99999999;

    explicit ZEKdbatt(int32_t token);

    // The value assigned; false once the failure has been reported.
    bool setAtt(int32_t value);

    int32_t getAttHashType() const;
    const DB_Attribute* getDBAttribute() const;
    // REF1 and REF2 of the DBREF, each truncated; true only when both were
    // read (the reference is set either way).
    static bool getDBRef(int32_t dbref, std::array<int32_t, 2>& reference);
    DB_Element getDBElement() const;
    int32_t attributeIndex() const;
    bool arrayAttribute() const;
    int32_t nAttElements() const;
    // The type name a value must have; empty for an attribute type outside
    // the table.
    std::string getExpectedZEKType() const;

    bool setAttViaCommandSyntax(int32_t value);
    bool setLockViaCommandSyntax(int32_t value);
    // The value's tokens (an array's elements in index order), whether the
    // value is an array, and the index the DBATT names.
    bool validateInput(int32_t value, std::vector<int32_t>& values, bool& isArrayValue, int32_t& index) const;
    bool validTokenContents(int32_t value) const;
    // The value's text made fit for the command line, in place.
    bool checkAndReformat(std::string& text) const;
    // A new FORMAT for the values' texts: no decimals for integers, six else.
    int32_t createFormat() const;
    // Runs the command with the attribute's element current; false, with the
    // command's error pending, when it fails.
    bool issueCommand(const std::string& command) const;

private:
    int32_t token_;
    const DB_Attribute* attribute_;
};

// Every occurrence of the one character written twice; nothing when
// character is not one character long.
void zek_double_character(const std::string& character, std::string& text);

}  // namespace krv
