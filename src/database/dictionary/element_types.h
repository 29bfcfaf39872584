#pragma once
// Element types as the layers below the dictionary see them: one exported
// definition object per type, compared by identity.
// Implemented in pending.cpp.
#include <cstdint>

class DB_Noun {
public:
    explicit constexpr DB_Noun(int32_t code) : code_(code) {}
    DB_Noun(const DB_Noun&) = delete;
    DB_Noun& operator=(const DB_Noun&) = delete;

    // The type's name code.
    constexpr int32_t code() const { return code_; }

private:
    int32_t code_;
};

// Tube pieces: a pseudo type that marks a two-word reference as a piece of tube.
extern const DB_Noun NOUN_TUBI;
