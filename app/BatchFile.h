#pragma once

#include "RenderRequest.h"

#include <QByteArrayView>
#include <variant>
#include <vector>

namespace app {

// One picture of a batch file, with the line of the file its row starts on (1 is the first).
struct BatchPicture {
    int line;
    RenderRequest request;
};

// Why a batch file cannot be drawn, with the line of the file where the row at fault starts.
struct BatchError {
    int line;
    QString message;
};

// Reads a batch file, CSV as RFC 4180 has it: UTF-8 with or without a byte order mark,
// lines ending in CR LF or LF, fields in double quotes where they hold a comma, a quote
// (written twice) or a line break. The header names the columns after the picture
// options; each further row is one picture. A column the header leaves out, or a field
// left empty without quotes, takes its value from `defaults`; "" is an empty text.
// Every row is checked as the command line is, and no two rows may write one file.
std::variant<std::vector<BatchPicture>, BatchError> readBatchFile(QByteArrayView bytes,
                                                                  const OptionValues& defaults);

} // namespace app
