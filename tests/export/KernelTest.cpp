/*
 * Checks the resampling kernels. The fast Sinc must equal detail::ExtendedSinc exactly, and each
 * Filters kernel must equal reference::Kernel. The filter table's numbers, names and radii are
 * checked, with zero values beyond each radius. Lanczos3Weights on every supported instruction set
 * must equal WeightOf of Lanczos3Kernel, and WeightOf itself is checked for tie rounding and
 * refused values.
 */
#include "export/Filters.h"
#include "export/InstructionSet.h"
#include "export/Lanczos3Weights.h"
#include "export/Sinc.h"

#include "ReferenceResampler.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

using namespace exporting;

namespace {

// Moves a float by the given number of units in the last place by adding to its bit pattern. For a
// positive value +1 gives the next larger float; for a negative value +1 gives the next one
// farther from zero.
float Step(float value, int ulps)
{
    return std::bit_cast<float>(std::bit_cast<std::int32_t>(value) + ulps);
}

} // namespace

// The fast sinc must give exactly the long double result. The arguments that matter most lie
// near the zeros of sin, where the argument reduction cancels.
TEST(Sinc, EqualsTheExtendedPrecisionResult)
{
    std::vector<float> arguments;
    // Every multiple of 1/2048 in [−3, 3]; each one is exact in float.
    for (int k = -3 * 2048; k <= 3 * 2048; ++k)
        arguments.push_back(static_cast<float>(k) / 2048);
    // Adds the 4001 closest floats around each listed value.
    for (const float zero : {1.0f, 2.0f, 3.0f, 1.0f / 3, 2.0f / 3, 4.0f, 5.0f})
        for (int ulps = -2000; ulps <= 2000; ++ulps)
            arguments.push_back(Step(zero, ulps));
    std::mt19937 random(7);
    std::uniform_real_distribution<float> anywhere(-5.5f, 5.5f);
    for (int k = 0; k < 100000; ++k)
        arguments.push_back(anywhere(random));

    for (const float t : arguments)
        ASSERT_EQ(Sinc(t), detail::ExtendedSinc(t)) << t;
    // 0 is the special case with value 1, and 100.25 lies far outside the argument range used
    // above.
    EXPECT_EQ(Sinc(0), 1.0f);
    EXPECT_EQ(Sinc(100.25f), detail::ExtendedSinc(100.25f));
}

TEST(Kernels, EqualThePlainDefinitions)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<float> anywhere(-3.5f, 3.5f);
    // Half-integers, integers and the floats just inside 0.5, −0.5, 1 and 3, where piecewise
    // kernels switch formulas.
    std::vector<float> arguments{
        0,  0.5f,          -0.5f,           1,           -1,         1.5f, -1.5f, 2, -2, 3,
        -3, Step(0.5f, 1), Step(-0.5f, -1), Step(1, -1), Step(3, -1)};
    for (int k = 0; k < 20000; ++k)
        arguments.push_back(anywhere(random));
    for (const Filter& filter : Filters) {
        const auto expected = reference::Kernel(static_cast<int>(filter.number));
        for (const float x : arguments)
            ASSERT_EQ(filter.kernel(x), expected(x)) << filter.name << " at " << x;
    }
}

TEST(Kernels, TableRowsAndSupport)
{
    // Expected name and radius for each filter number from 0 to 6.
    const std::vector<std::pair<const char*, float>> rows{
        {"Box", 0.5f},   {"Triangle", 1}, {"Hermite", 1},  {"Bell", 1.5f},
        {"B-spline", 2}, {"Lanczos3", 3}, {"Mitchell", 2},
    };
    for (int number = 0; number < FilterCount; ++number) {
        const Filter& filter = FilterFor(FilterNumber(number));
        EXPECT_EQ(static_cast<int>(filter.number), number);
        EXPECT_STREQ(filter.name, rows[number].first);
        EXPECT_EQ(filter.radius, rows[number].second);
        // Zero beyond the support, which the contributor lists rely on to cut the window.
        for (const float beyond : {Step(filter.radius, 1), filter.radius + 1, 1000.0f})
            EXPECT_TRUE(filter.kernel(beyond) == 0 && filter.kernel(-beyond) == 0)
                << filter.name << " at " << beyond;
    }
    // The box is half-open: −0.5 lies outside and +0.5 inside.
    EXPECT_EQ(BoxKernel(-0.5f), 0);
    EXPECT_EQ(BoxKernel(0.5f), 1);
    // Numbers outside 0..6 are refused with invalid_argument.
    EXPECT_THROW(FilterFor(FilterNumber(7)), std::invalid_argument);
    EXPECT_THROW(FilterFor(FilterNumber(-1)), std::invalid_argument);
}

// Lanczos3's batch decides most weights from a double-precision approximation; every weight must
// still be the rounded single-precision kernel value. The factors include ones where the kernel's
// value at 0 lands exactly halfway between two weights (128.5, 1.5).
TEST(Kernels, Lanczos3WeightsEqualTheRoundedKernel)
{
    std::vector<float> arguments;
    for (int k = -3 * 1024 - 100; k <= 3 * 1024 + 100; ++k)
        arguments.push_back(static_cast<float>(k) / 1024);
    std::mt19937 random(13);
    std::uniform_real_distribution<float> anywhere(-3.2f, 3.2f);
    for (int k = 0; k < 20000; ++k)
        arguments.push_back(anywhere(random));

    std::vector<std::int32_t> weights(arguments.size());
    for (const auto set : {detail::InstructionSet::Portable, detail::InstructionSet::Avx2}) {
        // Instruction sets this processor lacks are skipped.
        if (!detail::Supports(set))
            continue;
        // The factor 0.49f × 256 is a float product widened to double. The factors 128.5 and 1.5
        // put the kernel's value at 0 on a half.
        for (const double factor : {256.0, 192.0, 0.49f * 256.0, 128.5, 1.5, 255.75, 0.3}) {
            detail::Lanczos3Weights(set, arguments.data(), weights.data(), arguments.size(),
                                    factor);
            for (std::size_t k = 0; k < arguments.size(); ++k)
                ASSERT_EQ(weights[k], WeightOf(Lanczos3Kernel(arguments[k]), factor))
                    << arguments[k] << " times " << factor;
        }
    }
}

TEST(Kernels, WeightsRoundTiesToEven)
{
    // WeightOf rounds value × factor with ties to even: 0.5 gives 0, 1.5 gives 2, 2.5 gives 2 and
    // −1.5 gives −2. 0.75 × 256 is exactly 192.
    const std::vector<std::pair<float, std::int32_t>> cases{
        {0.5f / 256, 0},  {1.5f / 256, 2},   {2.5f / 256, 2},
        {-0.5f / 256, 0}, {-1.5f / 256, -2}, {0.75f, 192},
    };
    for (const auto& [value, weight] : cases)
        EXPECT_EQ(WeightOf(value, 256), weight) << value;
    // Infinity, and 1e30 × 256, which no int32 can hold, are refused with invalid_argument.
    EXPECT_THROW(WeightOf(std::numeric_limits<float>::infinity(), 256), std::invalid_argument);
    EXPECT_THROW(WeightOf(1e30f, 256), std::invalid_argument);
}
