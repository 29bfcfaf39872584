#pragma once
// The spool engine and the spool store write what the database protection
// would refuse; the protection is off for the length of one call and on
// again afterwards, whatever the call did.
#include "database/changes/modification_checks.h"

namespace krv {

class ProtectionOff {
public:
    ProtectionOff() { PROTST(0); }
    ~ProtectionOff() { PROTST(1); }
    ProtectionOff(const ProtectionOff&) = delete;
    ProtectionOff& operator=(const ProtectionOff&) = delete;
};

}  // namespace krv
