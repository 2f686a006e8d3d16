// libFuzzer target for quorvel-render's batch files: reads arbitrary bytes as a batch and
// checks what every answer must keep.
//
// Input: one byte choosing the command line's values, then the file's bytes.
#include "app/BatchFile.h"
#include "export/PictureFormat.h"

#include <QDir>
#include <QFileInfo>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

// The first input byte picks one of these; the first passes no values, the others pass range,
// background, scale, reading, dpi and size as given on a command line.
const std::array<app::OptionValues, 4> CommandLines = {{
    {},
    {{"range", "kOhm"}, {"background", "pink"}},
    {{"scale", "2"}, {"reading", "1,5"}},
    {{"dpi", "192"}, {"size", "100"}, {"background", "transparent"}},
}};

// Aborting makes libFuzzer keep the input as a crash.
[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

// Physical lines as a person counts them: each LF, CR LF or lone CR ends one.
int lineCount(const QByteArray& text)
{
    // Text without a line end is one line; "a\r\nb\rc" counts CR LF once and the lone CR once,
    // giving 3, and a text ending in LF gets an empty last line.
    int lines = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++lines;
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Without bytes there is no byte to pick the command line.
    if (size < 1)
        return 0;
    const app::OptionValues& commandLine = CommandLines[data[0] % CommandLines.size()];
    const QByteArray text(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const int lines = lineCount(text);

    auto read = app::readBatchFile(text, commandLine);
    if (const auto* error = std::get_if<app::BatchError>(&read)) {
        if (error->line < 1 || error->line > lines)
            fail("a fault names a line outside the file");
        if (error->message.isEmpty())
            fail("a fault without a message");
        return 0;
    }
    // Starting at 0 requires the first row's line to be at least 1 and every later one to be
    // greater.
    int previousLine = 0;
    std::set<QString> files;
    for (const app::BatchPicture& picture : std::get<std::vector<app::BatchPicture>>(read)) {
        if (picture.line <= previousLine || picture.line > lines)
            fail("rows out of order or outside the file");
        previousLine = picture.line;
        const app::RenderRequest& request = picture.request;
        const QByteArray format = exporting::pictureFormatFor(request.output);
        if (format.isEmpty())
            fail("a picture without a format");
        // Cleaned absolute paths make "a.png" and "./a.png" count as one file.
        if (!files.insert(QDir::cleanPath(QFileInfo(request.output).absoluteFilePath())).second)
            fail("two pictures written to one file");
        // The negated range test also rejects a NaN scale.
        if (request.meter.knob < -1 || request.meter.knob > 7 ||
            !(request.scale >= 1 && request.scale <= 16))
            fail("a value outside its range");
        if (exporting::isVectorFormat(format) && request.scale != 1)
            fail("a scaled vector file");
    }
    return 0;
}
