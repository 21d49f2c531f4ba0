#include "processor/guard/AllocatorInterceptorTests.h"

namespace
{
// Nothing refers to this, so the linker would drop it from a library; this layer is linked whole.
// It brings the allocation guard into the module with it.
AllocatorInterceptorTests allocationGuardSelfCheck;
} // namespace
