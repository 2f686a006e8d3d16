#include "export/Resampler.h"

#include "export/Channels.h"
#include "export/Contributors.h"
#include "export/HeightPass.h"
#include "export/InstructionSet.h"
#include "export/WidthPass.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace exporting {

namespace detail {

namespace {

// The contributor list with only the entries that MixContributors has to mix.
TContributorList ExactEntries(const WindowWeights& windows, int n,
                              const std::vector<std::int32_t>& exact)
{
    TContributorList list(std::size_t(windows.count()));
    for (const std::int32_t i : exact)
        list[std::size_t(i)] = EntryFrom(windows, n, i);
    return list;
}

} // namespace

// The passes run in bands: before each destination row is mixed, the first pass makes the work
// rows it reads that are not made yet, into a ring just large enough for one row's range. So the
// work picture never exists whole, and the rows stay in the cache between the passes.
void DoStretch(const Filter& filter, float radius, const Bitmap& source, Bitmap& target,
               InstructionSet set)
{
    if (!(std::isfinite(radius) && radius >= 0))
        throw std::invalid_argument("the filter radius must be 0 or positive");
    const int sourceWidth = source.width();
    const int sourceHeight = source.height();
    const int targetWidth = target.width();
    const int targetHeight = target.height();
    if (sourceWidth == 0 || sourceHeight == 0 || targetWidth == 0 || targetHeight == 0)
        return;

    struct ChannelRelease {
        ~ChannelRelease() { ReleaseChannels(); }
    } releaseChannels;

    const float columnScale = ScaleFactor(sourceWidth, targetWidth);
    const float rowScale = ScaleFactor(sourceHeight, targetHeight);
    // The weights depend only on the scale and the destination position, so with one scale
    // (the export's 75 %) the shorter direction's weights are the start of the longer one's.
    WindowWeights rowWindows;
    WindowWeights columnWindows;
    if (columnScale == rowScale) {
        rowWindows =
            ComputeWindowWeights(std::max(targetWidth, targetHeight), rowScale, filter, radius);
        columnWindows = rowWindows.prefix(targetWidth);
        rowWindows = rowWindows.prefix(targetHeight);
    } else {
        columnWindows = ComputeWindowWeights(targetWidth, columnScale, filter, radius);
        rowWindows = ComputeWindowWeights(targetHeight, rowScale, filter, radius);
    }
    const WidthPlan widthPlan = PlanWidthPass(columnWindows, sourceWidth);
    const TContributorList columns = ExactEntries(columnWindows, sourceWidth, widthPlan.exact);
    // Writing into the source itself has to wait until every source row has been read.
    const HeightPlan heightPlan =
        PlanHeightPass(rowWindows, sourceHeight, targetWidth, &source == &target);
    const TContributorList rows = ExactEntries(rowWindows, sourceHeight, heightPlan.exact);

    WorkRows work(targetWidth, heightPlan.band);
    WidthPass widthPass(widthPlan, columns, source, set);
    const HeightPass heightPass(heightPlan, rows, set);
    if (heightPlan.band == sourceHeight)
        widthPass.fill(0, sourceHeight - 1, work);
    for (int i = 0; i < targetHeight; ++i) {
        if (!heightPlan.packed[std::size_t(i)])
            continue;
        widthPass.fill(heightPlan.kept[std::size_t(i)], heightPlan.needed[std::size_t(i)], work);
        heightPass.mixRow(i, work, target);
    }
    heightPass.mixExactRows(work, target);
}

} // namespace detail

void DoStretch(const Filter& filter, float radius, const Bitmap& source, Bitmap& target)
{
    detail::DoStretch(filter, radius, source, target, detail::BestInstructionSet());
}

void StretchBitmap(int newWidth, int newHeight, FilterNumber filter, float radius, Bitmap& bitmap)
{
    const Filter& chosen = FilterFor(filter);
    if (!(std::isfinite(radius) && radius >= 0))
        throw std::invalid_argument("the filter radius must be 0 or positive");
    // The passes write every pixel of the target, except from an empty source: then it stays
    // white.
    Bitmap target =
        bitmap.isEmpty() ? Bitmap(newWidth, newHeight) : Bitmap::forOverwrite(newWidth, newHeight);
    DoStretch(chosen, radius == 0 ? chosen.radius : radius, bitmap, target);
    bitmap = std::move(target);
}

} // namespace exporting
