/* The processor count a program pinned with taskset sees, as a machine of that many cores has it.
 *
 * glibc answers sysconf(_SC_NPROCESSORS_ONLN), sysconf(_SC_NPROCESSORS_CONF), get_nprocs() and
 * get_nprocs_conf() with the processors of the machine, whatever the affinity of the process:
 * std::thread::hardware_concurrency() and the libraries that size their pools by it then start
 * as many workers as the machine has cores on the few the program may use. Loaded before the
 * program, this makes all four report the processors of the process's affinity mask, so a bench
 * pinned to 4 cores measures what a 4-core machine runs.
 *
 *   cc -O2 -shared -fPIC -o affinity_nprocs.so bench/affinity_nprocs.c
 *   LD_PRELOAD=$PWD/affinity_nprocs.so taskset -c 4-7 build-bench/bench/bench_bigbookwindow
 *
 * The bench target builds it next to the benches as libaffinity_nprocs.so.
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <sched.h>
#include <sys/sysinfo.h>
#include <unistd.h>

static int AffinityCount(void)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) != 0)
        return -1;
    const int count = CPU_COUNT(&set);
    return count > 0 ? count : -1;
}

long sysconf(int name)
{
    static long (*next)(int);
    if (name == _SC_NPROCESSORS_ONLN || name == _SC_NPROCESSORS_CONF) {
        const int count = AffinityCount();
        if (count > 0)
            return count;
    }
    if (!next)
        next = (long (*)(int))dlsym(RTLD_NEXT, "sysconf");
    return next ? next(name) : -1;
}

/* The affinity's count, or what the C library's own function of that name answers. */
static int CountOr(const char *name)
{
    const int count = AffinityCount();
    if (count > 0)
        return count;
    int (*next)(void) = (int (*)(void))dlsym(RTLD_NEXT, name);
    return next ? next() : 1;
}

int get_nprocs(void)
{
    return CountOr("get_nprocs");
}

int get_nprocs_conf(void)
{
    return CountOr("get_nprocs_conf");
}
