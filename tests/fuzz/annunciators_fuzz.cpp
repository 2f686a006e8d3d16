// libFuzzer target for the list of display symbols that quorvel-render and batch files read.
// Input: the list's bytes, as UTF-8.
#include "drawing/Annunciators.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString list = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const drawing::AnnunciatorList read = drawing::parseAnnunciators(list);
    if (!read.error.isEmpty()) {
        // A refused list chooses nothing and says so on one line.
        if (read.annunciators || read.error.contains(QLatin1Char('\n')) ||
            !read.error.startsWith(QLatin1String("unknown annunciator \"")))
            fail("a refused list");
        return 0;
    }
    if (read.annunciators.toInt() & ~0xffu)
        fail("a symbol outside the table");
    // What is read, written back, reads the same.
    const drawing::AnnunciatorList again =
        drawing::parseAnnunciators(drawing::annunciatorNames(read.annunciators));
    if (!again.error.isEmpty() || again.annunciators != read.annunciators)
        fail("names written back read differently");
    return 0;
}
