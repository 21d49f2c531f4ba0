#include <cstddef>

#if defined(__linux__) && defined(__GLIBCXX__)
namespace __gnu_cxx // NOLINT(bugprone-reserved-identifier)
{
void __freeres(); // NOLINT(bugprone-reserved-identifier)
}

namespace
{
/** The C++ library linked into the module sets 72 kB aside for exceptions and, expecting to last
    as long as the process, never frees them. A host that scans or reloads would lose them each
   time.
*/
[[gnu::destructor]] void freeExceptionReserve()
{
    __gnu_cxx::__freeres();
}
} // namespace
#endif
