#pragma once
// Name codes for the object layer: a name as a std::string in, a code out, and
// back again.
#include <string>

class DB_FortranInterface {
public:
    // The code of the first six characters (blank-padded); a character that
    // cannot be encoded, among them every byte above 127, gives 0.
    static int stringToHashValue(const std::string& name);
    // The name of the code without trailing blanks; the empty string for 0 and
    // for every value that is not a name code.
    static std::string hashValueToString(int code);
};
