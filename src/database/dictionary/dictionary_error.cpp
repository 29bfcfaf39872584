/*
 * Keeps one message in step with the latest status, creating it only when there is something to
 * record.
 */
#include "database/dictionary/dictionary_error.h"

const MR_Message& DB_DictionaryError::get() const {
    // Shared by all objects that have no message yet, so get() can return a reference without
    // allocating.
    static const MR_Message none;
    return message_ ? *message_ : none;
}

void DB_DictionaryError::keep(int status) {
    if (!message_) message_ = std::make_unique<MR_Message>();
    if (status != 0) {
        message_->CopyFromRoutineLayer();
        message_->ModuleNumber(2);
    }
    // Set after the copy, so the status passed in replaces whatever number the copied message
    // carried.
    message_->MessageNumber(status);
}
