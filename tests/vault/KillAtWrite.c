// Preloaded into a process by the kill harness: counts the file-system writes
// below one folder (opening for writing, creating, linking, renaming,
// removing, making folders) and kills the process with SIGKILL just before
// a chosen one, as a crash or a pulled battery would.
//
//   QUORB_KILL_DIR    the folder whose writes count (required)
//   QUORB_KILL_AT     the 1-based write to die before (0 or unset: never)
//   QUORB_COUNT_FILE  where the number of writes is written at exit
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

// The one counter that all wrapped calls share. It starts at zero and is touched only through
// atomic operations, so a plain increment or read added here would break the numbering once two
// threads write.
static long writes;

// Tells whether a path lies in the counted folder, by comparing text: symbolic links are not
// resolved, and the folder has to be named without a trailing slash. Without a folder or a path
// nothing counts.
static int below_folder(int dirfd, const char* path)
{
    const char* folder = getenv("QUORB_KILL_DIR");
    if (!folder || !path)
        return 0;
    char full[8192];
    // An absolute path makes the kernel ignore dirfd, so only a relative one needs its directory
    // put in front. The name of an open directory is found through its link under /proc/self/fd.
    if (path[0] != '/' && dirfd != AT_FDCWD) {
        char link[64];
        char dir[4096];
        snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
        // readlink adds no terminator, so one byte is kept back for the one set below.
        const ssize_t n = readlink(link, dir, sizeof dir - 1);
        if (n <= 0)
            return 0;
        dir[n] = '\0';
        snprintf(full, sizeof full, "%s/%s", dir, path);
        path = full;
    }
    const size_t length = strlen(folder);
    // The character after the prefix must end the name or begin a new part. With the folder
    // /tmp/a, both /tmp/a and /tmp/a/x count, but /tmp/ab does not, although its first six
    // characters match.
    return strncmp(path, folder, length) == 0 && (path[length] == '\0' || path[length] == '/');
}

// Runs before the real call, so a write is counted even if it then fails. With QUORB_KILL_AT=3 the
// first two writes go through, and the third gets n = 3 and dies with nothing of it done.
static void reach(int dirfd, const char* path)
{
    if (!below_folder(dirfd, path))
        return;
    // Atomic: a write of a worker thread must not share a number with another.
    const long n = __atomic_add_fetch(&writes, 1, __ATOMIC_SEQ_CST);
    const char* at = getenv("QUORB_KILL_AT");
    if (at && atol(at) == n)
        raise(SIGKILL);
}

// Runs at a normal exit. SIGKILL leaves no chance for it, so a killed run writes no count.
__attribute__((destructor)) static void report(void)
{
    const char* file = getenv("QUORB_COUNT_FILE");
    if (!file)
        return;
    FILE* out = fopen(file, "w");
    if (out) {
        fprintf(out, "%ld\n", __atomic_load_n(&writes, __ATOMIC_SEQ_CST));
        fclose(out);
    }
}

// A plain read-only open changes nothing and is not counted. __O_TMPFILE also holds the bit of
// O_DIRECTORY, so it is compared whole: testing for any common bit would count each opening of a
// directory for reading.
static int writes_file(int flags)
{
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND)) != 0 || (flags & __O_TMPFILE) == __O_TMPFILE;
}

// Finds the definition that follows this library in the search order, which is the real call.
// Calling the name directly would enter the wrapper again without end.
#define NEXT(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

// The mode may be read only where the flags say that the caller passed one, since reading an
// absent variadic argument is undefined. Otherwise 0 is handed on.
static mode_t mode_of(int flags, va_list args)
{
    return (flags & O_CREAT) || (flags & __O_TMPFILE) == __O_TMPFILE ? va_arg(args, mode_t) : 0;
}

// The opening calls, each with its mode argument when it has one.
#define WRAP_OPEN(name)                                                                                                \
    int name(const char* path, int flags, ...)                                                                         \
    {                                                                                                                  \
        va_list args;                                                                                                  \
        va_start(args, flags);                                                                                         \
        const mode_t mode = mode_of(flags, args);                                                                      \
        va_end(args);                                                                                                  \
        if (writes_file(flags))                                                                                        \
            reach(AT_FDCWD, path);                                                                                     \
        return NEXT(name)(path, flags, mode);                                                                          \
    }
#define WRAP_OPENAT(name)                                                                                              \
    int name(int dirfd, const char* path, int flags, ...)                                                              \
    {                                                                                                                  \
        va_list args;                                                                                                  \
        va_start(args, flags);                                                                                         \
        const mode_t mode = mode_of(flags, args);                                                                      \
        va_end(args);                                                                                                  \
        if (writes_file(flags))                                                                                        \
            reach(dirfd, path);                                                                                        \
        return NEXT(name)(dirfd, path, flags, mode);                                                                   \
    }

// The names ending in 64 are symbols of their own, which programs built for large files call, so
// they need their own wrappers.
WRAP_OPEN(open)
WRAP_OPEN(open64)
WRAP_OPENAT(openat)
WRAP_OPENAT(openat64)

int rename(const char* from, const char* to)
{
    // Only the new name decides whether a rename counts, and it counts once.
    reach(AT_FDCWD, to);
    return NEXT(rename)(from, to);
}

int renameat(int fromfd, const char* from, int tofd, const char* to)
{
    reach(tofd, to);
    return NEXT(renameat)(fromfd, from, tofd, to);
}

int renameat2(int fromfd, const char* from, int tofd, const char* to, unsigned int flags)
{
    reach(tofd, to);
    return NEXT(renameat2)(fromfd, from, tofd, to, flags);
}

int link(const char* from, const char* to)
{
    reach(AT_FDCWD, to);
    return NEXT(link)(from, to);
}

int linkat(int fromfd, const char* from, int tofd, const char* to, int flags)
{
    reach(tofd, to);
    return NEXT(linkat)(fromfd, from, tofd, to, flags);
}

int unlink(const char* path)
{
    reach(AT_FDCWD, path);
    return NEXT(unlink)(path);
}

int unlinkat(int dirfd, const char* path, int flags)
{
    reach(dirfd, path);
    return NEXT(unlinkat)(dirfd, path, flags);
}

int mkdir(const char* path, mode_t mode)
{
    reach(AT_FDCWD, path);
    return NEXT(mkdir)(path, mode);
}

int rmdir(const char* path)
{
    reach(AT_FDCWD, path);
    return NEXT(rmdir)(path);
}
