/*
 * Keeps the installed hook and swaps it in one atomic step.
 */
#include "guastifile.h"

namespace kiv {

namespace detail {
std::atomic<GuastiFile *> guastiFile{nullptr};
}

GuastiFile *ImpostaGuastiFile(GuastiFile *guasti)
{
    return detail::guastiFile.exchange(guasti);
}

} // namespace kiv
