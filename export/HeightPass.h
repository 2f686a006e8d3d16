#pragma once

#include "export/Bitmap.h"
#include "export/Contributors.h"
#include "export/InstructionSet.h"
#include "export/Passes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The second pass, down the columns, worked along the rows: each destination row is the mix of
// whole work rows.
namespace exporting::detail {

struct HeightPlan {
    struct Pair {
        std::ptrdiff_t first; // byte offsets of the two work rows' slots
        std::ptrdiff_t second;
        std::int32_t weights; // first weight in the low 16 bits, second in the high 16 bits
    };
    std::vector<std::size_t> begin; // per row into pairs; one more than rows
    std::vector<Pair> pairs;
    std::vector<Divisor> divisors;     // per row
    std::vector<std::uint32_t> totals; // per row
    std::vector<bool> packed;          // per row
    std::vector<std::int32_t> exact;   // rows left to MixContributors
    // Per row: the lowest work row that it or a later packed row reads, and the highest that it
    // or an earlier packed row reads. Rows up to `needed` must be made before the row is mixed,
    // and rows below `kept` are no longer needed.
    std::vector<int> kept;
    std::vector<int> needed;
    // The slots of the ring of work rows: enough for every row's range and one row more, or
    // the whole height where the rows left to MixContributors read whole columns.
    int band = 0;
};

// wholePicture asks for a band of the whole height.
HeightPlan PlanHeightPass(const WindowWeights& windows, int sourceHeight, int workWidth,
                          bool wholePicture);

class HeightPass {
public:
    // list holds at least the entries of plan.exact; both must outlive the pass.
    HeightPass(const HeightPlan& plan, const TContributorList& list, InstructionSet set);

    // Destination row i, a packed row, from the work rows it reads.
    void mixRow(int i, const WorkRows& work, Bitmap& target) const;
    // The rows left to MixContributors; work holds the whole work picture.
    void mixExactRows(const WorkRows& work, Bitmap& target) const;

private:
    const HeightPlan& plan_;
    const TContributorList& list_;
    InstructionSet set_;
};

} // namespace exporting::detail
