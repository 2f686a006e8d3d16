#pragma once

#include "export/Bitmap.h"
#include "export/Contributors.h"
#include "export/InstructionSet.h"
#include "export/Passes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The first pass, along the rows: source rows become work rows of the target's width.
namespace exporting::detail {

// Each source row is copied into an extended line that holds, in order, the pixels that the
// window positions from the smallest to the largest read, so that every destination column
// mixes a run of `taps` consecutive extended pixels.
struct WidthPlan {
    int targetWidth = 0;
    int taps = 2;                      // even
    std::vector<std::size_t> start;    // per column: its first extended pixel
    std::vector<std::int16_t> weights; // per column: taps / 2 groups (w0, w1) x 4
    std::vector<Divisor> divisors;     // per column
    std::vector<std::uint32_t> totals; // per column
    std::vector<std::int32_t> exact;   // columns left to MixContributors
    std::vector<std::int32_t> source;  // per extended pixel: the source column it copies
    // Extended pixels directBegin .. directEnd - 1 copy consecutive source columns.
    std::size_t directBegin = 0;
    std::size_t directEnd = 0;
};

WidthPlan PlanWidthPass(const WindowWeights& windows, int sourceWidth);

// Makes work rows from source rows on demand, in increasing order.
class WidthPass {
public:
    // list holds at least the entries of plan.exact; all three must outlive the pass.
    WidthPass(const WidthPlan& plan, const TContributorList& list, const Bitmap& source,
              InstructionSet set);

    // Makes work rows first .. last that are not made yet; rows before first that are not made
    // yet are skipped, as no later call needs them. AVX2 makes two rows at a time, so the row
    // after last may be made too: work needs room for one row more than the range.
    void fill(int first, int last, WorkRows& work);

private:
    struct alignas(32) PairBlock {
        std::int16_t lanes[16];
    };

    // Makes work row y and returns the number of rows made from y on.
    int mix(int y, WorkRows& work);
    void mixExactColumns(int y, std::uint8_t* out) const;

    const WidthPlan& plan_;
    const TContributorList& list_;
    const Bitmap& source_;
    InstructionSet set_;
    int next_ = 0;
    std::vector<std::uint8_t> extended_; // two extended lines
    std::vector<PairBlock> pairs_;
    std::vector<std::uint8_t> spareRow_;
};

} // namespace exporting::detail
