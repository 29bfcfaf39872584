#pragma once
// The last status of an element type's or an attribute's dictionary read, as
// the message the routine layer raised for it. Made on the first read, so the
// many objects never read keep no message.
#include <memory>

#include "runtime/messages/mr_message.h"

class DB_DictionaryError {
public:
    // An empty message before the first read.
    const MR_Message& get() const;
    // Status 0 keeps the text and clears the number; any other status copies
    // the routine layer's message as module 2's.
    void setFromStatus(int status) {
        if (status == 0 && message_) {
            message_->MessageNumber(0);  // every successful read passes here
            return;
        }
        keep(status);
    }
    void reset() { message_.reset(); }

private:
    void keep(int status);

    std::unique_ptr<MR_Message> message_;
};
