#pragma once
// The scratch area: one tree area per process from which routine-layer code
// takes short-lived work elements (and deletes them with HDLTEL).
#include <cstdint>

namespace krv {

// The scratch area's number (a shared record); 0 until PCRTAR created it.
struct ScratchAreaRecord {
    int32_t area = 0;
};
ScratchAreaRecord& scratch_area();

// Creates the scratch area when it does not exist yet: a tree area with the
// module's fatal handler, tagged "MUVO Scratch Are" (tags keep 16 characters).
void PCRTAR();

// Creates an element of nwds words and ns strings in the scratch area; elmnt
// is 0 when the scratch area does not exist yet (without a report).
void PCRTEL(int32_t nwds, int32_t ns, int32_t& elmnt);

// A work element of the scratch area (made with it when needed), or of the
// area given, that is deleted when it goes, on every path out of its scope;
// element() is 0 when none could be made (an area of 0 or less makes none).
struct InArea {
    int32_t area = 0;
};
class ScratchElement {
public:
    ScratchElement(int32_t nwds, int32_t ns);
    ScratchElement(InArea area, int32_t nwds, int32_t ns);
    ~ScratchElement();
    ScratchElement(const ScratchElement&) = delete;
    ScratchElement& operator=(const ScratchElement&) = delete;
    int32_t element() const { return element_; }

private:
    int32_t element_ = 0;
};

}  // namespace krv
