/*
 * Reads a CSV batch file in two passes. csvRecords splits the bytes into records of raw fields,
 * each record keeping the line it starts on. readBatchFile then decodes the header as column names
 * and, for each further row, lays the fields it gives over the defaults. It checks each row
 * through requestFromOptions and refuses any output file that an earlier row already writes. Every
 * error carries the line of the row at fault, and the first error ends the read.
 */
#include "BatchFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

#include <map>

namespace app {
namespace {

// The raw bytes of a field; quoted tells a written "" (an empty text) apart from a field left
// empty, which takes its default.
struct Field {
    QByteArray bytes;
    bool quoted = false;
};

struct Record {
    // The line the record starts on, which error messages report even when a quoted field spans
    // several lines.
    int line;
    std::vector<Field> fields;
};

// Splits the text into records of fields; lines that hold nothing are no records.
std::variant<std::vector<Record>, BatchError> csvRecords(QByteArrayView text)
{
    std::vector<Record> records;
    qsizetype at = 0;
    int line = 1;
    const auto has = [&](char c) { return at < text.size() && text[at] == c; };
    const auto atLineBreak = [&] { return has('\n') || has('\r'); };
    // A line ends in LF, CR LF or a lone CR.
    const auto endsLine = [&](qsizetype i) {
        // This counts a CR LF once, at its LF: in "a\r\nb" the CR is followed by LF, so only the
        // LF ends the line.
        return text[i] == '\n' ||
               (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
    };

    while (at < text.size()) {
        Record record{line, {}};
        for (;;) {
            Field field;
            if (has('"')) {
                field.quoted = true;
                for (++at;; ++at) {
                    if (at == text.size())
                        return BatchError{record.line,
                                          QStringLiteral("a quoted field has no closing quote")};
                    if (text[at] == '"') {
                        // A doubled quote skips the first of the pair and keeps the second, so the
                        // field "a""b" gives the bytes a"b.
                        if (at + 1 == text.size() || text[at + 1] != '"')
                            break;
                        ++at;
                    } else if (endsLine(at)) {
                        ++line;
                    }
                    // Line breaks inside quotes stay in the field's bytes as written, CR and LF
                    // alike.
                    field.bytes += text[at];
                }
                ++at;
                // After the closing quote, only a comma, a line break or the end of the text may
                // follow.
                if (at < text.size() && !has(',') && !atLineBreak())
                    return BatchError{record.line,
                                      QStringLiteral("text after a closing quote (a quote inside "
                                                     "a quoted field is written twice: \"\")")};
            } else {
                const qsizetype begin = at;
                // An unquoted field runs to the next comma, line break or end; a quote inside it
                // is refused rather than kept.
                for (; at < text.size() && !has(',') && !atLineBreak(); ++at) {
                    if (text[at] == '"')
                        return BatchError{
                            record.line,
                            QStringLiteral("a quote inside a field (put the field in quotes and "
                                           "write the quote twice: \"\")")};
                }
                field.bytes = text.sliced(begin, at - begin).toByteArray();
            }
            record.fields.push_back(std::move(field));
            // Without a following comma, the record ends here.
            if (!has(','))
                break;
            ++at;
        }
        if (at < text.size()) {
            // This steps past the line break: two bytes for CR LF, one for LF or a lone CR.
            at += has('\r') && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
            ++line;
        }
        // A blank line gives one empty unquoted field and is dropped, while a line holding only ""
        // or a comma is kept as a record.
        const bool blank = record.fields.size() == 1 && !record.fields[0].quoted &&
                           record.fields[0].bytes.isEmpty();
        if (!blank)
            records.push_back(std::move(record));
    }
    // A break at the end of the text adds no record, because the loop stops at the text's end.
    return records;
}

// A field's text; false when it is no UTF-8 text or holds a NUL.
bool decode(const Field& field, QString& text)
{
    // A stateless decoder reports invalid sequences through hasError; a NUL byte is valid UTF-8,
    // so it is checked apart.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = utf8.decode(field.bytes);
    return !utf8.hasError() && !field.bytes.contains('\0');
}

QString notText()
{
    return QStringLiteral("not UTF-8 text");
}

// Where a picture goes, as one name however the file name is written.
QString fileKey(const QString& output)
{
    // "out/../a.png" and "a.png" give one key, with relative names resolved against the current
    // directory.
    return QDir::cleanPath(QFileInfo(output).absoluteFilePath());
}

} // namespace

std::variant<std::vector<BatchPicture>, BatchError> readBatchFile(QByteArrayView bytes,
                                                                  const OptionValues& defaults)
{
    // Dropping a leading byte order mark keeps it out of the first column name.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    auto split = csvRecords(bytes);
    if (auto* error = std::get_if<BatchError>(&split))
        return *error;
    const std::vector<Record>& records = std::get<std::vector<Record>>(split);

    const QStringList names = pictureOptionNames();
    if (records.empty())
        return BatchError{1, QStringLiteral("no header: the first line names the columns (%1)")
                                 .arg(names.join(QStringLiteral(", ")))};
    const Record& header = records.front();
    QStringList columns;
    for (const Field& field : header.fields) {
        QString name;
        if (!decode(field, name))
            return BatchError{header.line, notText()};
        if (!names.contains(name))
            return BatchError{header.line,
                              QStringLiteral("unknown column \"%1\" (the columns are %2)")
                                  .arg(name, names.join(QStringLiteral(", ")))};
        if (columns.contains(name))
            return BatchError{header.line, QStringLiteral("column \"%1\" twice").arg(name)};
        columns << name;
    }
    if (!columns.contains(QStringLiteral("output")))
        return BatchError{header.line,
                          QStringLiteral("no output column: it names each picture's file")};

    std::vector<BatchPicture> pictures;
    std::map<QString, int> lineByFile;
    for (auto row = records.begin() + 1; row != records.end(); ++row) {
        const auto fault = [&](const QString& message) { return BatchError{row->line, message}; };
        if (row->fields.size() != size_t(columns.size()))
            return fault(QStringLiteral("%1 fields, but the header names %2 columns")
                             .arg(row->fields.size())
                             .arg(columns.size()));
        OptionValues given;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const Field& field = row->fields[size_t(i)];
            // A field left empty without quotes is skipped, so the default applies; a quoted ""
            // decodes to an empty text that overrides it.
            if (field.bytes.isEmpty() && !field.quoted)
                continue;
            if (!decode(field, given[columns[i]]))
                return fault(notText());
        }
        // Scale and dpi are one setting: a row that gives either overrides both.
        OptionValues values = defaults;
        // With defaults scale=2 and a row giving dpi=300, both defaults are erased and the row's
        // dpi=300 is all that is left of the two.
        if (given.contains(QStringLiteral("scale")) || given.contains(QStringLiteral("dpi"))) {
            values.erase(QStringLiteral("scale"));
            values.erase(QStringLiteral("dpi"));
        }
        for (const auto& [name, value] : given)
            values[name] = value;

        const auto output = values.find(QStringLiteral("output"));
        // This happens when the output field is left empty and no default supplies a file.
        if (output == values.end())
            return fault(QStringLiteral("no output file (the output field is empty)"));
        if (output->second == QLatin1String("-"))
            return fault(QStringLiteral("a batch writes files, not standard output (-)"));
        auto request = requestFromOptions(values);
        if (auto* error = std::get_if<UsageError>(&request))
            return fault(error->message);
        const auto [earlier, isNew] = lineByFile.emplace(fileKey(output->second), row->line);
        if (!isNew)
            return fault(QStringLiteral("\"%1\" is written by line %2 already")
                             .arg(output->second)
                             .arg(earlier->second));
        pictures.push_back({row->line, std::get<RenderRequest>(std::move(request))});
    }
    return pictures;
}

} // namespace app
