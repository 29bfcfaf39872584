#pragma once
// The call journal of the modelling library collected in memory while the
// object lives, line by line.
#include <sstream>
#include <string>
#include <vector>

#include "geometry/modeller/gm_output_streams.h"
#include "geometry/modeller/gm_settings.h"

namespace gm_testing {

class JournalCapture {
public:
    JournalCapture() {
        gm_output_streams().journal = &text_;
        gm_settings().journal_on = true;
    }
    JournalCapture(const JournalCapture&) = delete;
    JournalCapture& operator=(const JournalCapture&) = delete;
    ~JournalCapture() {
        gm_settings().journal_on = false;
        gm_output_streams().journal = nullptr;
    }

    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        std::istringstream in(text_.str());
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    void clear() { text_.str(""); }

private:
    std::ostringstream text_;
};

}  // namespace gm_testing
