/*
 * Fixes glibc's mmap threshold at 1048576 bytes for the whole process.
 */
#include "platform/HeapPolicy.h"

#include <malloc.h>

bool HeapPolicy::returnLargeBlocksOnFree()
{
    return mallopt(M_MMAP_THRESHOLD, int(LARGE_BLOCK_BYTES)) == 1;
}
