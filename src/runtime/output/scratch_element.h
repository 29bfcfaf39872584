#pragma once
// QU_ScratchElement: the object layer's hold on one memory-area element of
// the routine layer (attribute reads through the routine layer, error lists
// turned into messages). Releasing it, or destroying it, deletes the element.
#include <cstdint>

class QU_ScratchElement {
public:
    QU_ScratchElement() = default;
    explicit QU_ScratchElement(int32_t handle) : handle_(handle) {}
    ~QU_ScratchElement() { release(); }
    QU_ScratchElement(const QU_ScratchElement&) = delete;
    QU_ScratchElement& operator=(const QU_ScratchElement&) = delete;
    QU_ScratchElement(QU_ScratchElement&& other) noexcept : handle_(other.handle_) { other.handle_ = 0; }
    QU_ScratchElement& operator=(QU_ScratchElement&& other) noexcept;

    int32_t handle() const { return handle_; }
    // The word itself, for routines that create the element into it.
    int32_t& word() { return handle_; }

    // Deletes the held element and empties the holder; true when an element
    // was deleted, false when none was held or it was already gone.
    bool release();

private:
    int32_t handle_ = 0;
};
