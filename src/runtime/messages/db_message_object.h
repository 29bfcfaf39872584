#pragma once
// The element-reference insert of a message: one element, rendered as its
// name (NAMTYP) while it exists, otherwise as its reference.
// Implemented in mr_message.cpp.
#include <memory>
#include <string>

#include "database/objects/db_element.h"
#include "runtime/messages/mr_message.h"

class DB_MessageObject : public MR_ClientObject {
public:
    explicit DB_MessageObject(const DB_Element& element) : element_(element) {}

    std::string NameText() const override;
    std::string ReferenceText() const override;
    std::unique_ptr<MR_ClientObject> Clone() const override;

    const DB_Element& Element() const { return element_; }

private:
    DB_Element element_;
};
