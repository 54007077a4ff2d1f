// Watches the software renderer's fences from inside the game, for tools/probe/check-fences.
//
// Preloaded into a release program, it counts:
// - batches: the fences of batches that the renderer's drawing threads finished, and of those the ones handed over
//   with no sync of the game's own made on them. The driver frees such a fence as soon as it reads it finished, while
//   its last drawing thread may still be unlocking it.
// - the game's syncs alive at once, at most, which stays small when old ones are let go.
// - fences destroyed while another thread holds their lock, and unlocks of a lock after it was destroyed: the harm
//   itself. FENCE_PROBE_DELAY_US holds one drawing thread in FENCE_PROBE_EVERY that long before it wakes a fence's
//   waiters, as a busy machine does, which widens the window from a few instructions to milliseconds.
// At exit, and in a forked worker that leaves with _exit, it prints one line that begins "fence probe:".
//
// A batch is told by its fence: the driver makes one for every batch it starts, a lock and then a condition side by
// side, and each drawing thread wakes the condition's waiters when it is through the batch. A batch is counted as kept
// when the game made a sync after its fence and before the next batch's, for a sync holds the latest batch's fence.
#define _GNU_SOURCE
#include <GLES3/gl3.h>
#include <dlfcn.h>
#include <errno.h>
#include <pthread.h>
#include <stdatomic.h>
#include <stdbool.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int (*realMutexInit)(pthread_mutex_t*, const pthread_mutexattr_t*);
static int (*realMutexDestroy)(pthread_mutex_t*);
static int (*realMutexUnlock)(pthread_mutex_t*);
static int (*realCondInit)(pthread_cond_t*, const pthread_condattr_t*);
static int (*realCondDestroy)(pthread_cond_t*);
static int (*realCondBroadcast)(pthread_cond_t*);
static GLsync (*realFenceSync)(GLenum, GLbitfield);
static void (*realDeleteSync)(GLsync);

// Points `function` at the next library's `name`. The condition calls have two versions in glibc; the driver uses the
// newer one.
static void Find(void* function, const char* name) {
    void* symbol = dlvsym(RTLD_NEXT, name, "GLIBC_2.3.2");
    if (symbol == NULL) symbol = dlsym(RTLD_NEXT, name);
    memcpy(function, &symbol, sizeof symbol);
}

static void Resolve(void) {
    if (realCondBroadcast != NULL) return;
    Find(&realMutexInit, "pthread_mutex_init");
    Find(&realMutexDestroy, "pthread_mutex_destroy");
    Find(&realMutexUnlock, "pthread_mutex_unlock");
    Find(&realCondInit, "pthread_cond_init");
    Find(&realCondDestroy, "pthread_cond_destroy");
    Find(&realFenceSync, "glFenceSync");
    Find(&realDeleteSync, "glDeleteSync");
    Find(&realCondBroadcast, "pthread_cond_broadcast");
}

static int Setting(const char* name, int otherwise) {
    const char* text = getenv(name);
    return text != NULL ? atoi(text) : otherwise;
}

// Read once, at the start.
static int delay, every = 1;

// The probe's own lock, which must not be a pthread one.
static atomic_flag guard = ATOMIC_FLAG_INIT;
static void Lock(void) {
    while (atomic_flag_test_and_set_explicit(&guard, memory_order_acquire)) {
    }
}
static void Unlock(void) { atomic_flag_clear_explicit(&guard, memory_order_release); }

// Counters, written under the guard or atomically.
static long batches, unkept, syncsMade, syncsAlive, mostSyncsAlive;
static atomic_long heldDestroys, lateUnlocks, wakes, delayedWakes;

// The fences alive, by the address of their condition.
enum { kSlots = 1 << 14 };
struct Fence {
    const void* condition;
    long made;        // when it was made, on the clock below
    bool finished;    // a drawing thread has woken its waiters
    bool judged;      // whether it was kept is known
    bool kept;
};
static struct Fence fences[kSlots];
static long clock_;          // counts fences made and syncs made
static long lastSync = -1;   // when the game last made a sync
static struct Fence newest;  // the latest fence made, whose keeping is judged when the next is made or at exit
static bool newestAlive, newestPending;

static struct Fence* Slot(const void* condition, bool claim) {
    size_t index = ((uintptr_t)condition >> 4) & (kSlots - 1);
    for (size_t step = 0; step < kSlots; ++step, index = (index + 1) & (kSlots - 1)) {
        if (fences[index].condition == condition) return &fences[index];
        if (fences[index].condition == NULL) return claim ? &fences[index] : NULL;
    }
    return NULL;
}

static void Remove(struct Fence* slot) {
    // Backward shift, so that later probes still find their entries.
    size_t hole = (size_t)(slot - fences);
    for (size_t next = (hole + 1) & (kSlots - 1); fences[next].condition != NULL; next = (next + 1) & (kSlots - 1)) {
        const size_t home = ((uintptr_t)fences[next].condition >> 4) & (kSlots - 1);
        if (((next - home) & (kSlots - 1)) >= ((next - hole) & (kSlots - 1))) {
            fences[hole] = fences[next];
            hole = next;
        }
    }
    fences[hole].condition = NULL;
}

static void Count(bool finished, bool kept) {
    if (!finished) return;
    ++batches;
    if (!kept) ++unkept;
}

// Under the guard: the newest fence is now judged, by whether a sync came after it.
static void JudgeNewest(void) {
    if (!newestPending) return;
    newestPending = false;
    const bool kept = lastSync > newest.made;
    struct Fence* slot = newestAlive ? Slot(newest.condition, false) : NULL;
    if (slot != NULL) {
        slot->judged = true;
        slot->kept = kept;
    } else {
        Count(newest.finished, kept);
    }
}

// The lock most recently made on each thread, to tell a fence's condition that follows it.
static _Thread_local const pthread_mutex_t* lastMutex;
static _Thread_local int drawingThread = -1;

static bool OnDrawingThread(void) {
    if (drawingThread < 0) {
        char name[32] = "";
        pthread_getname_np(pthread_self(), name, sizeof name);
        drawingThread = strncmp(name, "llvmpipe", 8) == 0;
    }
    return drawingThread;
}

int pthread_mutex_init(pthread_mutex_t* mutex, const pthread_mutexattr_t* attributes) {
    Resolve();
    lastMutex = mutex;
    return realMutexInit(mutex, attributes);
}

int pthread_cond_init(pthread_cond_t* condition, const pthread_condattr_t* attributes) {
    Resolve();
    const int result = realCondInit(condition, attributes);
    if ((const char*)condition == (const char*)lastMutex + sizeof(pthread_mutex_t)) {
        Lock();
        JudgeNewest();
        struct Fence* slot = Slot(condition, true);
        if (slot != NULL) {
            *slot = (struct Fence){.condition = condition, .made = clock_++};
            newest = *slot;
            newestAlive = newestPending = true;
        }
        Unlock();
    }
    lastMutex = NULL;
    return result;
}

int pthread_cond_broadcast(pthread_cond_t* condition) {
    Resolve();
    if (OnDrawingThread()) {
        const long wake = atomic_fetch_add(&wakes, 1) + 1;
        Lock();
        struct Fence* slot = Slot(condition, false);
        if (slot != NULL) slot->finished = true;
        if (newest.condition == condition) newest.finished = true;
        Unlock();
        if (delay > 0 && wake % every == 0) {
            atomic_fetch_add(&delayedWakes, 1);
            usleep((useconds_t)delay);
        }
    }
    return realCondBroadcast(condition);
}

int pthread_cond_destroy(pthread_cond_t* condition) {
    Resolve();
    Lock();
    struct Fence* slot = Slot(condition, false);
    if (slot != NULL) {
        if (slot->judged) {
            Count(slot->finished, slot->kept);
        } else if (newest.condition == condition) {
            newest.finished = slot->finished;
            newestAlive = false;
        }
        Remove(slot);
    }
    Unlock();
    return realCondDestroy(condition);
}

// Locks destroyed while held, whose unlock is still to come.
enum { kDoomed = 64 };
static _Atomic(pthread_mutex_t*) doomed[kDoomed];
static atomic_int doomedCount;

int pthread_mutex_destroy(pthread_mutex_t* mutex) {
    Resolve();
    const int lock = mutex->__data.__lock;
    const int result = realMutexDestroy(mutex);
    if (result == EBUSY || lock != 0) {
        // Said at once as well, for the crash that tends to follow.
        if (atomic_fetch_add(&heldDestroys, 1) < 3) fprintf(stderr, "fence probe: a lock destroyed while held\n");
        atomic_store(&doomed[atomic_fetch_add(&doomedCount, 1) % kDoomed], mutex);
    }
    return result;
}

int pthread_mutex_unlock(pthread_mutex_t* mutex) {
    Resolve();
    if (atomic_load_explicit(&doomedCount, memory_order_relaxed) > 0) {
        for (int index = 0; index < kDoomed; ++index) {
            pthread_mutex_t* expected = mutex;
            if (!atomic_compare_exchange_strong(&doomed[index], &expected, NULL)) continue;
            if (atomic_fetch_add(&lateUnlocks, 1) < 3) fprintf(stderr, "fence probe: a lock unlocked after it was destroyed\n");
        }
    }
    return realMutexUnlock(mutex);
}

GLsync glFenceSync(GLenum condition, GLbitfield flags) {
    Resolve();
    Lock();
    lastSync = clock_++;
    ++syncsMade;
    if (++syncsAlive > mostSyncsAlive) mostSyncsAlive = syncsAlive;
    Unlock();
    return realFenceSync(condition, flags);
}

void glDeleteSync(GLsync sync) {
    Resolve();
    if (sync != NULL) {
        Lock();
        --syncsAlive;
        Unlock();
    }
    realDeleteSync(sync);
}

static void Report(void) {
    Lock();
    JudgeNewest();
    for (size_t index = 0; index < kSlots; ++index) {
        if (fences[index].condition != NULL) Count(fences[index].finished, fences[index].judged && fences[index].kept);
    }
    fprintf(stderr,
            "fence probe: %ld batches, %ld without a kept sync; %ld syncs made, at most %ld alive; "
            "%ld fences destroyed while held, %ld unlocks after free; %ld wakes, %ld delayed\n",
            batches, unkept, syncsMade, mostSyncsAlive, (long)heldDestroys, (long)lateUnlocks, (long)wakes,
            (long)delayedWakes);
    Unlock();
}

__attribute__((destructor)) static void AtExit(void) { Report(); }

static void (*realExit)(int);

void _exit(int status) {
    Report();
    if (realExit == NULL) Find(&realExit, "_exit");
    realExit(status);
    __builtin_unreachable();
}

// A forked worker counts only what it does itself.
static void ForgetInChild(void) {
    memset(fences, 0, sizeof fences);
    batches = unkept = syncsMade = syncsAlive = mostSyncsAlive = 0;
    atomic_store(&heldDestroys, 0);
    atomic_store(&lateUnlocks, 0);
    atomic_store(&wakes, 0);
    atomic_store(&delayedWakes, 0);
    newestAlive = newestPending = false;
    lastSync = -1;
}

__attribute__((constructor)) static void Start(void) {
    Resolve();
    delay = Setting("FENCE_PROBE_DELAY_US", 0);
    every = Setting("FENCE_PROBE_EVERY", 1);
    if (every < 1) every = 1;
    pthread_atfork(NULL, NULL, ForgetInChild);
}
