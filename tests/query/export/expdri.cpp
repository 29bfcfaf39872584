// A test export driver: one text line per call, into the file that open
// names (lines of calls before open wait for it), or into the file that
// EXPDRI_LOG names from the first call on. EXPDRI_REFUSE names one
// operation (declare, open, header, group, primitive, count) that fails
// with status 189; EXPDRI_ACCEPT=1 lets the failures pass.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "query/export/export_driver.h"

namespace {

// The status that refused stores for last_error and that primitive puts in its error word; both
// use 0 when nothing was refused.
constexpr int32_t kRefusedStatus = 189;

// Eight significant digits hide the tail that a float gains as a double: 0.1f prints as 0.1, not
// 0.10000000149. Adding 0.0 turns a negative zero into a plain one, so a log never shows "-0".
std::string real(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.8g", static_cast<double>(value) + 0.0);
    return text;
}

// Each operation writes its line before it asks refused, so a refused call still shows in the log.
// All operations share one stream, one queue of waiting lines and one status.
class TestDriver final : public krv::ExportDriver {
public:
    explicit TestDriver(krv::ExportCallback* callback) : callback_(callback) {
        if (const char* log = std::getenv("EXPDRI_LOG"); log != nullptr && *log != '\0') out_.open(log, std::ios::app);
    }

    bool declare_element(std::string_view name, int32_t type, std::string_view group_name) override {
        write("declare " + std::string(name) + " " + std::to_string(type) + " " + std::string(group_name));
        return !refused("declare");
    }
    bool open(std::string_view file, int32_t mode, bool replace, float tolerance, int32_t trace_flag,
              int32_t& out_word, bool, bool) override {
        out_word = 0;
        // A stream opened earlier stays in use, so with EXPDRI_LOG set the file name only appears
        // in the line and no such file is created.
        if (!out_.is_open()) {
            out_.open(std::string(file), replace ? std::ios::trunc : std::ios::app);
            // The waiting lines go out ahead of the open line, which keeps the log in call order.
            for (const std::string& line : waiting_) out_ << line << '\n';
            waiting_.clear();
        }
        int32_t first = 0;
        int32_t second = 0;
        // Both words start at zero and are printed after the call, so the open line shows what the
        // callback left in them.
        callback_->header_record("HEAD", first, second);
        write("open " + std::string(file) + " mode " + std::to_string(mode) + " replace " +
              std::to_string(replace ? 1 : 0) + " tolerance " + real(tolerance) + " trace " +
              std::to_string(trace_flag) + " encoding " + std::to_string(callback_->encoding()) + " head " +
              std::to_string(first) + " " + std::to_string(second));
        return !refused("open");
    }
    bool header(std::string_view header_text, std::string_view date, std::string_view user, std::string_view,
                std::string_view project, std::span<const int32_t, 2> model) override {
        write("header '" + std::string(header_text) + "' date '" + std::string(date) + "' user '" +
              std::string(user) + "' project '" + std::string(project) + "' model " + std::to_string(model[0]) +
              " " + std::to_string(model[1]));
        return !refused("header");
    }
    bool begin_group(std::span<const int32_t, 2>, int32_t type, std::string_view name,
                     std::span<const float, 3> position, int32_t colour) override {
        write("begin group " + std::string(name) + " " + std::to_string(type) + " at " + real(position[0]) + " " +
              real(position[1]) + " " + real(position[2]) + " colour " + std::to_string(colour));
        return !refused("group");
    }
    bool end_group() override {
        write("end group");
        return !refused("group");
    }
    bool finish() override {
        write("finish");
        out_.flush();
        return false;
    }
    // Gives the outcome of the latest operation that asked refused. A later operation that
    // succeeds sets it back to 0, so the status has to be fetched before the next call.
    bool last_error(int32_t& status) override {
        status = status_;
        const char* accept = std::getenv("EXPDRI_ACCEPT");
        return accept != nullptr && std::string(accept) == "1";
    }
    int32_t primitive(const krv::ExportPrimitive& p, int32_t& error_word) override {
        std::ostringstream line;
        line << "primitive " << p.kind;
        if (!p.aux.empty()) {
            line << " [";
            for (std::size_t i = 0; i < p.aux.size(); ++i) line << (i == 0 ? "" : " ") << p.aux[i];
            line << "]";
        }
        for (const float value : p.data) line << " " << real(value);
        // Only entries 9 to 11 of the transform are logged; a change in the others does not show.
        line << " @ " << real(p.transform[9]) << " " << real(p.transform[10]) << " " << real(p.transform[11]);
        line << " ref " << p.reference[0] << " " << p.reference[1] << " '" << p.text << "' type " << p.type
             << " colour " << p.colour;
        write(line.str());
        // Success is 0 here, where the other operations return true: a refusal gives error word
        // 189 and result 1.
        error_word = refused("primitive") ? kRefusedStatus : 0;
        return error_word == 0 ? 0 : 1;
    }
    bool representation(int32_t slot, int32_t count) override {
        write("count " + std::to_string(slot) + " " + std::to_string(count));
        return !refused("count");
    }

private:
    void write(const std::string& line) {
        // Flushed line by line, because the tests read the file while the driver still exists and
        // holds it open.
        if (out_.is_open()) {
            out_ << line << '\n';
            out_.flush();
        } else {
            waiting_.push_back(line);
        }
    }
    // The variable is read at each call, so a test can change it while the library stays loaded.
    // The match is on the whole word, and "group" stands for both begin_group and end_group.
    bool refused(std::string_view operation) {
        const char* refuse = std::getenv("EXPDRI_REFUSE");
        const bool failed = refuse != nullptr && operation == refuse;
        status_ = failed ? kRefusedStatus : 0;
        return failed;
    }

    // Borrowed: the driver never deletes it, and it must still exist when open is called.
    krv::ExportCallback* callback_;
    std::ofstream out_;
    std::vector<std::string> waiting_;
    int32_t status_ = 0;
};

}  // namespace

extern "C" [[gnu::visibility("default")]] krv::ExportDriver* expdriFunctionality(krv::ExportCallback* callback) {
    // One driver a load: a library loaded again starts a fresh log.
    static std::unique_ptr<TestDriver> driver;
    // The static keeps ownership, so the caller must not delete the pointer, and a further call
    // destroys the driver handed out before.
    driver = std::make_unique<TestDriver>(callback);
    return driver.get();
}
