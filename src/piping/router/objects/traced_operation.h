#pragma once
// A router operation's entry and exit for the routine tracer, so that its
// call stack stays balanced on every return.
#include <string_view>

#include "piping/autorouter/report_output.h"

class RR_TracedOperation {
public:
    explicit RR_TracedOperation(std::string_view name) : name_(name) { krv::rr_traceEnter(name_); }
    ~RR_TracedOperation() { krv::rr_traceExit(name_); }
    RR_TracedOperation(const RR_TracedOperation&) = delete;
    RR_TracedOperation& operator=(const RR_TracedOperation&) = delete;

private:
    std::string_view name_;
};
