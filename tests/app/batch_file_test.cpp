/*
 * Checks readBatchFile, which turns comma-separated batch text into one render request per row, or
 * into a BatchError naming a line. It covers quoting, line ends and a byte order mark, and how
 * left-out columns and empty fields fall back first to command-line options, then to defaults. It
 * also covers the message and line number for each kind of bad input.
 */
#include "app/BatchFile.h"
#include "drawing/MeterState.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using app::BatchError;
using app::BatchPicture;
using app::readBatchFile;

// On an error, records a failure with its line and message and returns no pictures, so the calling
// test goes on with an empty list.
std::vector<BatchPicture> picturesOf(const QByteArray& text, const app::OptionValues& defaults = {})
{
    auto read = readBatchFile(text, defaults);
    if (const auto* error = std::get_if<BatchError>(&read)) {
        ADD_FAILURE() << "line " << error->line << ": " << error->message.toStdString();
        return {};
    }
    return std::get<std::vector<BatchPicture>>(read);
}

TEST(BatchFile, QuotingLineEndsAndByteOrderMark)
{
    const QByteArray text = "\xEF\xBB\xBF"
                            "reading,output\r\n"
                            "\"1,5\",a.png\r\n"
                            "\"say \"\"hi\"\"\",\"b c.png\"\r\n"
                            "\r\n"
                            "\"two\r\nlines\nhere\",c.png\n"
                            "\"\",d.png"; // no line break at the end
    const auto pictures = picturesOf(text);
    ASSERT_EQ(pictures.size(), 4u);
    const std::pair<int, const char*> expected[] = {
        {2, "1,5"}, {3, "say \"hi\""}, {5, "two\r\nlines\nhere"}, {8, ""}};
    for (size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(pictures[i].line, expected[i].first) << i;
        EXPECT_EQ(pictures[i].request.meter.reading.toStdString(), expected[i].second) << i;
    }
    EXPECT_EQ(pictures[1].request.output, QStringLiteral("b c.png"));
    // Columns may come in any order, and a UTF-8 reading is decoded.
    EXPECT_EQ(picturesOf("output,reading\na.png,Mess\xc3\xa4\n").at(0).request.meter.reading,
              QStringLiteral("Messä"));
}

TEST(BatchFile, LeftOutColumnsAndEmptyFieldsTakeTheCommandLineOrTheDefault)
{
    // Option values as given on the command line, used for columns a row leaves out or leaves
    // empty.
    const app::OptionValues commandLine = {{"range", "kOhm"}, {"scale", "2"}};
    const auto pictures = picturesOf("output,range,dpi,background,reading\n"
                                     "a.png,,,,\n"
                                     "b.png,Ohm,192,pink,\"\"\n",
                                     commandLine);
    ASSERT_EQ(pictures.size(), 2u);
    const app::RenderRequest& a = pictures[0].request;
    // Range names count up from Off as 0, so kOhm is 5 and, in the next row, Ohm is 6.
    EXPECT_EQ(a.meter.knob, 5);
    EXPECT_EQ(a.scale, 2.0);
    EXPECT_EQ(a.meter.background, drawing::Background::White);
    EXPECT_EQ(a.meter.reading, QStringLiteral("0.0000")) << "an empty field is no value";
    const app::RenderRequest& b = pictures[1].request;
    EXPECT_EQ(b.meter.knob, 6);
    EXPECT_EQ(b.scale, 2.0) << "a row's dpi replaces the command line's scale";
    EXPECT_EQ(b.meter.background, drawing::Background::Pink);
    // Quotes make an empty value; only an unquoted empty field falls back.
    EXPECT_EQ(b.meter.reading, QString("")) << "\"\" is an empty reading";

    // A vector file has no scale: the command line's scale is refused for it, by its line.
    auto refused = readBatchFile("output,range,dpi,background,reading\n"
                                 "a.png,,,,\n"
                                 "c.svg,,,transparent,1\n",
                                 commandLine);
    ASSERT_TRUE(std::holds_alternative<BatchError>(refused));
    EXPECT_EQ(std::get<BatchError>(refused).line, 3);

    const auto plain = picturesOf("output\nd.png\n");
    ASSERT_EQ(plain.size(), 1u);
    // Without a range column the knob is -1, and the size is Full.
    EXPECT_EQ(plain[0].request.meter.knob, -1);
    EXPECT_EQ(plain[0].request.meter.size, drawing::PictureSize::Full);
    EXPECT_TRUE(picturesOf("reading,output\n").empty()) << "a header alone is an empty batch";
}

TEST(BatchFile, ABadRowNamesTheLineItStartsOn)
{
    const struct {
        QByteArray text;
        int line;
        const char* message;
    } cases[] = {
        {"", 1,
         "no header: the first line names the columns (reading, range, size, background, "
         "annunciators, scale, dpi, output)"},
        {"reading,colour,output\n", 1,
         "unknown column \"colour\" (the columns are reading, range, size, background, "
         "annunciators, scale, dpi, output)"},
        {"output,range,Range\n", 1,
         "unknown column \"Range\" (the columns are reading, range, "
         "size, background, annunciators, scale, dpi, output)"},
        {"output,range,range\n", 1, "column \"range\" twice"},
        {"reading,range\n1,Volt\n", 1, "no output column: it names each picture's file"},
        {"reading,output\n\"a\nb\",a.png\n1,b.png,extra\n", 4,
         "3 fields, but the header names 2 columns"},
        {"reading,output\n1,a.png\n\n\"1\r\n2\r\n3,b.png\n", 4,
         "a quoted field has no closing quote"},
        {"reading,output\n1\"5,a.png\n", 2,
         "a quote inside a field (put the field in quotes and write the quote twice: \"\")"},
        {"reading,output\n\"1\"5,a.png\n", 2,
         "text after a closing quote (a quote inside a quoted field is written twice: \"\")"},
        {"reading,output\n\xff,a.png\n", 2, "not UTF-8 text"},
        {"reading,output\nx\0y,a.png\n"_qba, 2, "not UTF-8 text"},
        {"range,output\n\"Kel\nvin\",a.png\n", 2,
         "unknown range \"Kel\nvin\" (one of Off, mV, Volt, mA, Ampere, kOhm, Ohm, Durchgang, or "
         "0 to 7)"},
        {"size,output\n33,a.png\n", 2, "unknown size \"33\" (100, 75 or 50)"},
        {"scale,dpi,output\n2,192,a.png\n", 2, "give --scale or --dpi, not both"},
        {"scale,output\n17,a.png\n", 2, "--scale takes a number from 1 to 16, not \"17\""},
        {"reading,output\n1,\n", 2, "no output file (the output field is empty)"},
        {"output\n-\n", 2, "a batch writes files, not standard output (-)"},
        {"output\na.gif\n", 2, "cannot tell the format of \"a.gif\": use .png, .bmp, .svg or .pdf"},
        {"output\nsub/a.png\nb.png\nsub/../sub/./a.png\n", 4,
         "\"sub/../sub/./a.png\" is written by line 2 already"},
    };
    for (const auto& fault : cases) {
        auto read = readBatchFile(fault.text, {});
        const auto* error = std::get_if<BatchError>(&read);
        // Stops at the first text that reads without an error, naming that text.
        ASSERT_NE(error, nullptr) << fault.text.toStdString();
        EXPECT_EQ(error->line, fault.line) << fault.text.toStdString();
        EXPECT_EQ(error->message.toStdString(), fault.message);
    }
}

} // namespace
