#pragma once
// Handles on the spool, field, weld, joint and attachment elements of a
// spool drawing: the common handle the engine keeps in its maps, and typed
// handles that check the element's kind when made and write its records.
// They hold cached objects and own none; copied by value.
// Implemented in spool_element_handle.cpp, spool_weld_handles.cpp and
// spool_implied_handle.cpp.
#include <cstdint>
#include <vector>

#include "database/objects/db_ref.h"
#include "drawings/spool/engine/spool_item_end.h"

class DB_Object;
class SpoolConnection;

class SpoolElementHandle {
public:
    SpoolElementHandle() = default;
    explicit SpoolElementHandle(DB_Object* element) : element_(element) {}

    bool exists() const { return element_ != nullptr; }
    bool isWeld() const;
    bool isJoint() const;
    bool sameElement(const SpoolElementHandle& other) const { return element_ == other.element_; }
    DB_Object* element() const { return element_; }
    void setElement(DB_Object* element) { element_ = element; }
    void clear() { element_ = nullptr; }
    // The element's type.
    int32_t kind() const;
    // The connection kind a new weld or joint was made for.
    int32_t connectionKind() const { return connection_kind_; }
    void setConnectionKind(int32_t kind) { connection_kind_ = kind; }
    DB_Object* drawing() const;
    DB_Object* component() const;

    // What a regeneration does with old and new elements.
    void release();
    void fill(const std::vector<SpoolItemEnd>& ends);
    void fill(const std::vector<AttachmentKey>& attachments);
    void fill(const std::vector<SpoolItem>& items);
    void link(const std::vector<SpoolElementHandle>& old_elements);

    friend bool operator<(const SpoolElementHandle& a, const SpoolElementHandle& b);
    friend bool operator==(const SpoolElementHandle& a, const SpoolElementHandle& b) {
        return a.element_ == b.element_;
    }

protected:
    DB_Object* element_ = nullptr;
    int32_t connection_kind_ = 0;
};

class SPOOL_RealWeldHandle : public SpoolElementHandle {
public:
    SPOOL_RealWeldHandle() = default;
    // A real weld is held; a weld group gets a new one.
    explicit SPOOL_RealWeldHandle(DB_Object* element);

    void setElement(DB_Object* element);
    // SPOOL_InternalError when empty.
    DB_Object* element() const;
    bool isValid() const { return exists(); }
    void link(const SPOOL_RealWeldHandle& other);
    int32_t putAtEnd(const SpoolItemEnd& end);
    int32_t unput();
    SpoolItemEnd end() const;
};

class SPOOL_AdditionalWeldHandle : public SpoolElementHandle {
public:
    SPOOL_AdditionalWeldHandle() = default;
    explicit SPOOL_AdditionalWeldHandle(DB_Object* element);

    void setElement(DB_Object* element);
    DB_Object* element() const;
    bool isValid() const { return exists(); }
    void link(const SPOOL_AdditionalWeldHandle& other);
    int32_t putAt(const SpoolItemEnd& end, int32_t value);
    int32_t unput();
    // The end and the value of the record; an empty end when it names no
    // component.
    void end(SpoolItemEnd& end, int32_t& value) const;
};

class SPOOL_ImpliedHandle : public SpoolElementHandle {
public:
    SPOOL_ImpliedHandle() = default;
    explicit SPOOL_ImpliedHandle(DB_Object* element);
    // A new implied weld or joint at the end of the group.
    SPOOL_ImpliedHandle(DB_Object* group, int32_t kind);

    int32_t impliedKind() const { return implied_kind_; }
    bool isValid() const;
    DB_Object* element() const;
    DB_Object* owner() const;
    int32_t number() const;
    void setNumber(int32_t number);
    void link(const std::vector<SPOOL_ImpliedHandle>& handles);
    int32_t putRecord(const SpoolConnection& connection);
    int32_t unputRecord();
    void deleteElement();
    SpoolConnection connection() const;
    bool isImpliedWeld() const;
    bool isImpliedJoint() const;

    friend bool operator<(const SPOOL_ImpliedHandle& a, const SPOOL_ImpliedHandle& b);
    friend bool operator==(const SPOOL_ImpliedHandle& a, const SPOOL_ImpliedHandle& b) {
        return a.implied_kind_ == b.implied_kind_ && a.element_ == b.element_;
    }

private:
    int32_t implied_kind_ = 0;
};

// A position in millimetres, ordered by x, then y, then z.
struct SPOOL_PositionKey {
    double x = 0;
    double y = 0;
    double z = 0;
    SPOOL_PositionKey() = default;
    SPOOL_PositionKey(double px, double py, double pz) : x(px), y(py), z(pz) {}
    // Three reals held in six words.
    explicit SPOOL_PositionKey(const int32_t* words);
    friend bool operator<(const SPOOL_PositionKey& a, const SPOOL_PositionKey& b);
};
