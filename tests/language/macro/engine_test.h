#pragma once
// The macro engine around each test: the build's message texts, the lines
// the engine puts out collected, its built-in types defined (with the module's
// fatal-error routine), and a check that every variable a test made was
// released again.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "language/macro/current_store.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_data.h"
#include "language/macro/macro_errors.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"
#include "module/muvosp/fatal_engine_error.h"
#include "runtime/messages/message_routines.h"
#include "runtime/messages/mr_message.h"
#include "runtime/output/streams_fixture.h"

namespace krv::testing {

inline int32_t live_variables() {
    const BlockPool<ZEKVariable>& pool = zek_engine_data().variables;
    return pool.usable() - pool.free();
}

class EngineTest : public OutputTest {
protected:
    void SetUp() override {
        OutputTest::SetUp();
        // These tests run before the engine starts: errors wait as texts.
        zek_drop_scopes();
        MR_Message::Close();
        int32_t status = -1;
        MROPEN("/" KRV_MESSAGE_FILE, status);
        ASSERT_EQ(status, 0);
        zek_report_pending_error();
        collect(kCommandStream, lines_);
        store().defineBuiltInTypes(FATZEK);
        live_at_start_ = live_variables();
    }
    void TearDown() override {
        store().clearTemporaries();
        EXPECT_EQ(live_variables(), live_at_start_) << "every variable a test makes is released";
        zek_report_pending_error();
        MR_Message::Close();
        OutputTest::TearDown();
    }

    static ZEKLocalVariableStore& store() { return zek_current_store(); }
    // An unnamed temporary of the current store.
    static ZEKVariable* temporary(std::string_view type) { return store().CreateVariable("", type, false); }
    static ZEKVariable* real(double value) {
        ZEKVariable* variable = temporary("REAL");
        variable->setReal(value);
        return variable;
    }
    static ZEKVariable* text(const std::string& value) {
        ZEKVariable* variable = temporary("STRING");
        variable->setValue(value);
        return variable;
    }

    // What the engine put out since the last call (errors included).
    std::string output() {
        zek_report_pending_error();
        std::string text;
        for (const std::string& line : lines_.lines) text += line + "\n";
        lines_.lines.clear();
        return text;
    }
    bool raised(std::string_view text) { return output().find(text) != std::string::npos; }

private:
    RegisteredCollector lines_;
    int32_t live_at_start_ = 0;
};

}  // namespace krv::testing
