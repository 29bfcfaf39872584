#pragma once
// The session slots of the communication database.
// Implemented in pending.cpp.
#include <cstdint>
#include <string>

class DB_Communication {
public:
    static DB_Communication* instance();
    // Who works in that slot, for messages (at most 230 characters).
    void userDescription(int32_t slot, std::string& text) const;
};
