// The shared library is assembled from the object libraries of the subsystem
// folders; this file only gives the target a source of its own.
namespace krv {
[[maybe_unused]] static constexpr int library_anchor = 0;
}
