#pragma once
// Every failure of the spool engine is thrown as one of these and caught by
// the guarded operations, which hand back its code. The constructors put
// their message inserts (the elements concerned, the constraint) into the
// message the routine layer prints, so the message printed later names
// them. Thrown by value, caught by reference.
// Implemented in spool_exceptions.cpp.
#include <cstdint>

#include "database/objects/db_ref.h"

class SpoolItem;

class SPOOL_Exception {
public:
    virtual ~SPOOL_Exception() = default;
    virtual int32_t code() const = 0;

protected:
    SPOOL_Exception() = default;
    SPOOL_Exception(const SPOOL_Exception&) = default;
    SPOOL_Exception& operator=(const SPOOL_Exception&) = default;
};

class SPOOL_InternalError final : public SPOOL_Exception {
public:
    int32_t code() const override { return 499; }
};

class SPOOL_MorbeckError final : public SPOOL_Exception {
public:
    int32_t code() const override { return 2; }
};

// A status of the attribute library, stored as status + 2000.
class SPOOL_VenquorError final : public SPOOL_Exception {
public:
    explicit SPOOL_VenquorError(int32_t stored) : stored_(stored) {}
    int32_t code() const override { return -2; }
    int32_t storedCode() const { return stored_; }

private:
    int32_t stored_;
};

class SPOOL_MultiwriteError final : public SPOOL_Exception {
public:
    int32_t code() const override { return 0; }
};

class SPOOL_CheckFailed final : public SPOOL_Exception {
public:
    explicit SPOOL_CheckFailed(const DB_Ref& drawing);
    int32_t code() const override { return 6; }
};

class SPOOL_WeldCheckFailed final : public SPOOL_Exception {
public:
    explicit SPOOL_WeldCheckFailed(const DB_Ref& drawing);
    int32_t code() const override { return 15; }
};

class SPOOL_JointCheckFailed final : public SPOOL_Exception {
public:
    explicit SPOOL_JointCheckFailed(const DB_Ref& drawing);
    int32_t code() const override { return 15; }
};

class SPOOL_NoPath final : public SPOOL_Exception {
public:
    SPOOL_NoPath(const SpoolItem& start, const DB_Ref& drawing, int32_t constraint);
    int32_t code() const override { return 4; }
};

class SPOOL_CantRemove final : public SPOOL_Exception {
public:
    // A null drawing when the piece has none.
    SPOOL_CantRemove(const DB_Ref& piece, const DB_Ref& drawing);
    int32_t code() const override { return 5; }
};

class SPOOL_DependantSPLDRG final : public SPOOL_Exception {
public:
    explicit SPOOL_DependantSPLDRG(const DB_Ref& drawing);
    int32_t code() const override { return 14; }
};

class SPOOL_CantUpdate final : public SPOOL_Exception {
public:
    explicit SPOOL_CantUpdate(const DB_Ref& drawing);
    int32_t code() const override { return 17; }
};

class SPOOL_NotInSPLDRG final : public SPOOL_Exception {
public:
    explicit SPOOL_NotInSPLDRG(const SpoolItem& item);
    int32_t code() const override { return 11; }
};

class SPOOL_AlreadyInSPLDRG final : public SPOOL_Exception {
public:
    // A null drawing when the item's piece has none.
    SPOOL_AlreadyInSPLDRG(const SpoolItem& item, const DB_Ref& drawing);
    int32_t code() const override { return 3; }
};

class SPOOL_OfflineBreaksSpool final : public SPOOL_Exception {
public:
    explicit SPOOL_OfflineBreaksSpool(const SpoolItem& item);
    int32_t code() const override { return 19; }
};

// The value when true, else SPOOL_InternalError.
bool spoolAssert(bool value);
// The value when true, else SPOOL_MorbeckError.
bool spoolCheckDatabase(bool value);
// A non-zero status of the attribute library as SPOOL_VenquorError.
[[noreturn]] void spoolThrowLibraryError(int32_t status);
// SPOOL_MultiwriteError when the element may not be modified by the
// operation (or for the attribute) named by the code; the current element is
// kept.
void spoolCheckModifiable(const DB_Ref& element, int32_t operation);

// The code a guarded operation hands back for a caught exception: the stored
// code of a library error, else the class's code.
int32_t spoolExceptionCode(const SPOOL_Exception& failure);
// A code of the engine printed as the command's error: nothing for 0,
// (code / 1000, code mod 1000) from 1000 on, else (83, code); the inserts
// the exception set are still in place.
void spoolReportCode(int32_t code);
