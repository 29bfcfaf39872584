#pragma once
// Storage for the output layer's shared records. They are built on first use
// and never destroyed: streams, filters, channels and query-buffer texts point
// at one another across records, and destroying them at process end in the
// order of their construction would let a stream flush through a filter, or a
// channel line return its text to a memory area, that is already gone.
namespace krv {

template <typename T>
class LastingRecord {
public:
    // Constant where T's own construction is: such a record can be constinit,
    // asked for without the guard of a first use.
    constexpr LastingRecord() : value_() {}
    ~LastingRecord() {}  // deliberately leaves value_ alive
    LastingRecord(const LastingRecord&) = delete;
    LastingRecord& operator=(const LastingRecord&) = delete;

    T& get() { return value_; }

private:
    union {
        T value_;
    };
};

}  // namespace krv
