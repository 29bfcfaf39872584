#pragma once
// A connection between two item ends and whether it carries a weld, a joint
// or neither; the context that records old and new welds and joints while a
// drawing's groups are regenerated; and the context of the attachment check.
// Implemented in spool_connection.cpp, spool_generation_context.cpp and
// spool_check_context.cpp.
#include <array>
#include <cstdint>
#include <map>

#include "drawings/spool/engine/spool_item_end.h"
#include "drawings/spool/krv_spool/spool_element_handles.h"

class DB_Object;

class SpoolConnection {
public:
    SpoolConnection() = default;
    // The ends are moved past items that do not count for connection, then
    // the kind is read from the two ends.
    SpoolConnection(const SpoolItemEnd& first, const SpoolItemEnd& second);

    const SpoolItemEnd& first() const { return first_; }
    const SpoolItemEnd& second() const { return second_; }
    int32_t kind() const { return kind_; }
    const std::array<int32_t, 2>& data() const { return data_; }

    bool hasWeldKind() const;
    bool hasJointKind() const;
    bool isCandidate() const;
    bool isWeldConnection() const;
    bool isJointConnection() const;
    static bool endQualifies(const SpoolItemEnd& end);
    void checkAttachments(DB_Object* drawing, DB_Object* component, bool& weld_ok, bool& joint_ok) const;

    static bool less(const SpoolConnection& a, const SpoolConnection& b);
    friend bool operator<(const SpoolConnection& a, const SpoolConnection& b) { return less(a, b); }

private:
    SpoolItemEnd first_;
    SpoolItemEnd second_;
    std::array<int32_t, 2> data_{};
    int32_t kind_ = 0;
};

class SpoolGenerationContext {
public:
    SpoolGenerationContext(DB_Object* weld_owner, DB_Object* joint_owner);

    void addItem(const SpoolItem& item, bool welds, bool joints);
    bool accepts(const SpoolConnection& connection) const;
    void addConnection(const SpoolConnection& connection, bool welds, bool joints);
    void recordExisting(const SpoolItem& item);
    void recordAttachment(const SpoolItem& item, int32_t number);
    void recordWeldReference(const SpoolItem& item);
    // Releases the old elements, gives the new ones their keys and links
    // each new element to the old ones it replaces.
    void finish();

private:
    DB_Object* weld_owner_ = nullptr;
    DB_Object* joint_owner_ = nullptr;
    std::map<SpoolItemEnd, SpoolElementHandle> new_elements_;
    std::map<SpoolItemEnd, SpoolElementHandle> old_attachments_;
    std::map<AttachmentKey, SpoolElementHandle> attachment_handles_;
    std::map<AttachmentKey, DB_Object*> attachment_elements_;
    std::map<SpoolItem, SpoolElementHandle> weld_reference_handles_;
    std::map<SpoolItem, DB_Object*> weld_reference_elements_;
};

class SpoolCheckContext {
public:
    SpoolCheckContext(DB_Object* drawing, DB_Object* component) : drawing_(drawing), component_(component) {}

    DB_Object* drawing() const { return drawing_; }
    DB_Object* component() const { return component_; }
    void checkItem(const SpoolItem& item, bool& weld_ok, bool& joint_ok) const;

private:
    DB_Object* drawing_ = nullptr;
    DB_Object* component_ = nullptr;
};
