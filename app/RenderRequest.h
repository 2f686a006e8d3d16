#pragma once

#include "app/CommandLine.h"
#include "drawing/MeterState.h"

#include <QString>
#include <QStringList>
#include <map>
#include <variant>

namespace app {

// What quorvel-render is asked to draw and where to write it.
struct RenderRequest {
    // The meter as a first start shows it unless the options say otherwise; a range picked
    // sets the unit text and the knob as picking it in the window does.
    drawing::MeterState meter;
    // The 100 % picture's size as a multiple of the 1:1 copy's, 1 to 16; its
    // resolution grows with it (96 dpi times the scale).
    double scale = 1.0;
    QString output; // a .png, .bmp, .svg or .pdf file, or "-" for PNG on standard output
};

// The values given for the picture options, by the options' long names ("range", "output").
using OptionValues = std::map<QString, QString>;

// One picture per row of a batch file ("-" for standard input); `defaults` are the
// values the command line gives, for the columns a row leaves out.
struct RenderBatch {
    QString file;
    OptionValues defaults;
};

using RenderCommand = std::variant<RenderRequest, RenderBatch, ShowHelp, ShowVersion, UsageError>;

// Reads quorvel-render's arguments (without the program name). --language switches the program's
// texts (platform::useLanguage) before anything else is read, so that the unit texts are in that
// language; without it the language in use stays.
RenderCommand ParseRenderArguments(const QStringList& arguments);

// Reads the program's arguments as the system hands them over, program name first.
// An argument that is not UTF-8 is refused: a file name would not survive the
// conversion to text, and the picture must never go to another name than asked.
RenderCommand ParseRenderArguments(int argc, const char* const* argv);

// The long names of the picture options, which are also the batch file's columns.
QStringList pictureOptionNames();

// The request that the given option values make, or why they make none. The same
// checks for the command line and for every row of a batch file.
std::variant<RenderRequest, UsageError> requestFromOptions(const OptionValues& values);

QString RenderUsage();

} // namespace app
