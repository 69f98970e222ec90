// The tables of virtual operations name the runtime's pure-call handler only
// weakly, and a weak name alone does not bring it in from the runtime DLL: a
// pure operation reached while an object is built or destroyed would jump to
// address 0. This strong reference links the handler, which reports the
// fault and ends the process.

extern "C" void __cxa_pure_virtual();

namespace {
__attribute__((used)) void (*const s_pureCallHandler)() = &__cxa_pure_virtual;
} // namespace
