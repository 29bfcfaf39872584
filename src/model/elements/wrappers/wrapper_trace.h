#pragma once
// The trace of the wrappers and factories: an entry per operation on the
// channel of the element wrappers, named by class and operation.
#include "runtime/trace/mtr_entry.h"

inline constexpr int kWrapperTraceChannel = 19;

class WrapperTrace {
public:
    explicit WrapperTrace(const char* name) : entry_(kWrapperTraceChannel, name) {}

private:
    MTR_Entry entry_;
};
