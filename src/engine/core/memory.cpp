/*
 * Asks glibc's allocator to release its free pages; with another C library it does nothing.
 */
#include "engine/core/memory.h"

#include <malloc.h>

namespace gridhold {

void ReturnFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace gridhold
