#include "platform/HeapPolicy.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <malloc.h>

namespace {

[[maybe_unused]] std::size_t mappedBlocks()
{
    return mallinfo2().hblks;
}

// Volatile, so that the compiler keeps the allocation it could otherwise drop.
[[maybe_unused]] void* allocate(std::size_t bytes)
{
    void* volatile block = std::malloc(bytes);
    return block;
}

} // namespace

// Without the policy, freeing the big block would lift the threshold above
// the smaller one, and the smaller one would come from the heap.
TEST(HeapPolicyTest, aLargeBlockAfterALargerFreedOneIsMappedOnItsOwn)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps its own rules";
#else
    ASSERT_TRUE(HeapPolicy::returnLargeBlocksOnFree());
    std::free(allocate(20 * HeapPolicy::LARGE_BLOCK_BYTES));
    const std::size_t before = mappedBlocks();
    void* block = allocate(2 * HeapPolicy::LARGE_BLOCK_BYTES);
    EXPECT_EQ(mappedBlocks(), before + 1);
    std::free(block);
    EXPECT_EQ(mappedBlocks(), before);
#endif
}
