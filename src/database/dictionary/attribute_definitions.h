#pragma once
// Attribute definitions as the layers below the dictionary see them: one
// exported definition object per attribute, compared by identity.
// Implemented in pending.cpp.
#include <cstdint>

class DB_Attribute {
public:
    explicit constexpr DB_Attribute(int32_t code) : code_(code) {}
    DB_Attribute(const DB_Attribute&) = delete;
    DB_Attribute& operator=(const DB_Attribute&) = delete;

    // The attribute's name code.
    constexpr int32_t code() const { return code_; }

private:
    int32_t code_;
};

// NAMTYP: the text that names an element together with its type.
extern const DB_Attribute ATT_NAMTYP;
