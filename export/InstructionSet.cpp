/*
 * Chooses the vector instructions the export code runs with, asking the processor through the
 * compiler's CPU builtins and stepping down from a requested set to one it supports.
 */
#include "export/InstructionSet.h"

namespace exporting::detail {

InstructionSet BestInstructionSet()
{
    return Usable(InstructionSet::Avx2);
}

InstructionSet Usable(InstructionSet asked)
{
    // This loop always stops by Portable at the latest, because Supports accepts Portable on every
    // build.
    while (!Supports(asked))
        asked = static_cast<InstructionSet>(static_cast<int>(asked) - 1);
    return asked;
}

bool Supports(InstructionSet set)
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    switch (set) {
    case InstructionSet::Portable:
        return true;
    case InstructionSet::Sse2:
        return __builtin_cpu_supports("sse2");
    case InstructionSet::Avx2:
        return __builtin_cpu_supports("avx2");
    }
    return false;
#else
    return set == InstructionSet::Portable;
#endif
}

} // namespace exporting::detail
