// The process's memory as the system sees it.
#pragma once

namespace gridhold {

// Hands the pages that the allocator holds free back to the system. After a burst of freeing, as at the end of a
// loading, the allocator would keep them among the small things made since, and a phone counts them as the game's.
// Takes about a millisecond.
void ReturnFreeMemory();

}  // namespace gridhold
