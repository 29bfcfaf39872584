#pragma once
// The pipe-routing operations the quick routing and component modification
// modes share, and that the feature manager asks about pipe ends: one
// module-wide instance. So far no bore is known and no p-point is a pipe
// end, so pipe-connection features add nothing.
// Implemented in graphics/managers/pipe_editing/pending.cpp.
#include <cstdint>

class MUVO_Element;

namespace krv {

class MUVO_QPR_Operations {
public:
    static MUVO_QPR_Operations& instance();
    // The bore of p-point index (from 0) of a pipe element; false when it is
    // not known.
    bool getPPointBore(const MUVO_Element& element, int32_t index, double& bore) const;
    // The bore of a nozzle; false for another element or an unset bore.
    bool getNozzleBore(const MUVO_Element& element, double& bore) const;
    // 0 a free pipe end, 1 a connected one; any other answer is no pipe end.
    int32_t isElementPipeEndConnection(const MUVO_Element& element, int32_t index) const;

private:
    MUVO_QPR_Operations() = default;
};

}  // namespace krv
