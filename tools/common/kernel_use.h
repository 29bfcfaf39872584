#pragma once
// The kernel's use by a tool that works on project files, from its
// configuration to its end: the message and attribute files of %MUVOEXE%, a
// junk file in %MUVOWK% named after the tool and its process, the kernel's
// configuration and the schemas. Each step is undone at the end only if it
// was made.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

class KernelUse {
public:
    KernelUse() = default;
    KernelUse(const KernelUse&) = delete;
    KernelUse& operator=(const KernelUse&) = delete;
    ~KernelUse();

    // False with the reasons appended.
    bool start(std::string_view tool, int32_t incore_words, int32_t open_databases, std::vector<std::string>& errors);

private:
    bool messages_ = false;
    bool attributes_ = false;
    bool configured_ = false;
    bool schemas_ = false;
    int32_t junk_ = 0;
};

}  // namespace tools
