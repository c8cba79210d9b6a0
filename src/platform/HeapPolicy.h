#pragma once

#include <cstddef>

// How the process's heap treats large blocks. glibc gives a block above its
// mmap threshold a mapping of its own and unmaps it when it is freed, but it
// raises the threshold to the size of each such block freed, up to 32 MiB.
// After the first atlas has gone, pictures and atlases of a few megabytes
// come from the heap instead, and the pages one of them leaves behind stay
// with the process for as long as anything above it lives: the wizard, which
// loads and drops tens of megabytes of pictures at every stage, kept up to
// 50 MB it had freed. A fixed threshold returns every large block at once.
class HeapPolicy
{
public:
    // Blocks of this size and more are mapped on their own.
    static constexpr std::size_t LARGE_BLOCK_BYTES = std::size_t(1) << 20;

    // Answers false where the allocator keeps its own rules (a sanitizer's).
    static bool returnLargeBlocksOnFree();
};
