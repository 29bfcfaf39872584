// The wrappers' traces: an entry line per operation on channel 19, named by
// class and operation, and none while the channel's flag is 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/drawlist/krv_observable.h"
#include "model/elements/wrappers/muvo_element.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"
#include "trace_fixture.h"

namespace krv::testing {
namespace {

using Lines = std::vector<std::string>;
using WrapperTraces = TraceTest;

void wrap_and_place() {
    const MUVO_Element wrapper{DB_Element()};
    static_cast<void>(wrapper.getPosition());
    static_cast<void>(wrapper.getLimits());
}

TEST_F(WrapperTraces, EachOperationEntersOnChannel19) {
    wrap_and_place();
    KRV_Observable::instance()->Notify(nullptr);
    EXPECT_EQ(lines(), Lines{});

    MTRSFL(19, 1);
    wrap_and_place();
    KRV_Observable::instance()->Notify(nullptr);
    EXPECT_EQ(lines(), (Lines{".MUVO_Element::MUVO_Element", ".MUVO_Element::getPosition", ".MUVO_Element::getLimits",
                              ".MUVO_Element::~MUVO_Element", ".DKRV_KorvalObservable::Notify"}));
}

}  // namespace
}  // namespace krv::testing
