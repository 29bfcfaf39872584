// ---- The approvals, the report and the clash file ---------------------------------------
// Until they are built no clash has a number or an approval, a report writes
// nothing and no template can be read.
#include "checks/clash/clx_clash/approvals.h"
#include "checks/clash/clx_report/clash_report.h"

namespace krv {


void CLAPP(std::span<const int32_t, 2> /*reference1*/, bool /*tube1*/, std::span<const int32_t, 2> /*reference2*/,
           bool /*tube2*/, int32_t /*code*/, bool /*boxes_given*/, std::span<const float, 6> /*box1*/,
           std::span<const float, 6> /*box2*/, int32_t& status) {
    status = 4;
}

void CLENUM(int32_t /*number*/, std::span<int32_t, 2> /*reference1*/, bool& /*tube1*/,
            std::span<int32_t, 2> /*reference2*/, bool& /*tube2*/, int32_t& /*code*/, int32_t& not_found) {
    not_found = 1;
}

void CLAPP2(int32_t /*number*/, int32_t& not_found) { not_found = 1; }

void CLAREA() {}

void CLARM2() {}

void CLARM3(int32_t /*number*/, int32_t& not_found) { not_found = 1; }

void CLATES(std::span<const std::array<int32_t, 2>> /*keys1*/, std::span<const std::array<int32_t, 2>> /*keys2*/,
            std::span<bool, 30> approved) {
    std::fill(approved.begin(), approved.end(), false);
}

void CLAREM(std::span<const int32_t, 2> /*reference1*/, bool /*tube1*/, std::span<const int32_t, 2> /*reference2*/,
            bool /*tube2*/, int32_t& not_found) {
    not_found = 1;
}

void CLAOUT(int32_t& /*last*/, std::span<int32_t, 2> /*reference1*/, bool& /*tube1*/,
            std::span<int32_t, 2> /*reference2*/, bool& /*tube2*/, int32_t& /*code*/, std::span<float, 6> /*box1*/,
            std::span<float, 6> /*box2*/, bool& end) {
    end = true;
}

void CLRPT(int32_t /*items*/, int32_t /*count*/, int32_t /*mode*/, std::span<int32_t, 21> /*totals*/) {}

void CRRDMT(std::span<const int32_t> name, int32_t& report_template) {
    report_template = 0;
    FLOERM(name);
}

void FLOERM(std::span<const int32_t> /*name*/) {}

}  // namespace krv
