#pragma once

#include "CommandLine.h"

#include <QString>
#include <QStringList>
#include <variant>

namespace app {

enum class PictureSize { Full, ThreeQuarters, Half };
enum class Background { White, Pink, Transparent };

// What quorvel-render is asked to draw and where to write it.
struct RenderRequest {
    QString reading = QStringLiteral("0.0000");
    int range = -1; // an index of the range table; -1 keeps the range a first start shows
    PictureSize size = PictureSize::Full;
    Background background = Background::White;
    // The 100 % picture's size as a multiple of the 1:1 copy's, 1 to 16; its
    // resolution grows with it (96 dpi times the scale).
    double scale = 1.0;
    QString output; // a .png, .bmp, .svg or .pdf file, or "-" for PNG on standard output
};

using RenderCommand = std::variant<RenderRequest, ShowHelp, ShowVersion, UsageError>;

// Reads quorvel-render's arguments (without the program name).
RenderCommand ParseRenderArguments(const QStringList& arguments);

// Reads the program's arguments as the system hands them over, program name first.
// An argument that is not UTF-8 is refused: a file name would not survive the
// conversion to text, and the picture must never go to another name than asked.
RenderCommand ParseRenderArguments(int argc, const char* const* argv);

QString RenderUsage();

} // namespace app
