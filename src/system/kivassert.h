#pragma once

#include <QtGlobal>

// KIV_ASSERT(cond, action): a state the code never expects, such as an index past the end.
// Where asserts are compiled in (debug builds, or QT_FORCE_ASSERTS as the test build sets it)
// a false condition stops the process at once, so the test that reached it fails at the
// caller. In the program it warns and runs `action` instead (typically a return of a safe
// value), because one bad row must not take a whole book down.
//
//     KIV_ASSERT(IsValidIndex(index), return EmptyRow());
#define KIV_ASSERT(cond, action)                                                                   \
    if (Q_LIKELY(cond)) {                                                                          \
    } else {                                                                                       \
        Q_ASSERT_X(false, Q_FUNC_INFO, #cond);                                                     \
        qWarning("KIV_ASSERT: \"%s\" failed in %s (%s:%d)", #cond, Q_FUNC_INFO, __FILE__,          \
                 __LINE__);                                                                        \
        action;                                                                                    \
    }                                                                                              \
    do {                                                                                           \
    } while (false)
