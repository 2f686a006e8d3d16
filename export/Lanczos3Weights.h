#pragma once

#include <cstddef>
#include <cstdint>

namespace exporting {

// WeightOf(Lanczos3Kernel(x), factor) for count arguments x at once, with the best instructions
// this processor has.
void Lanczos3Weights(const float* arguments, std::int32_t* weights, std::size_t count,
                     double factor);

namespace detail {
enum class InstructionSet;
// The same with the given instructions.
void Lanczos3Weights(InstructionSet set, const float* arguments, std::int32_t* weights,
                     std::size_t count, double factor);
} // namespace detail

} // namespace exporting
