// The pictures quorvel-render makes stay byte for byte what they were, with no display
// symbol chosen and with an empty list of them.
#include "RunToEnd.h"
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Hashes the whole file with SHA-256 as lowercase hex, or gives an empty array when the file
// cannot be opened, so a missing output compares unequal to any stored sum read from the list.
QByteArray sha256Of(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
}

struct Case {
    QByteArray sum;
    QString type;
    QStringList arguments;
};

std::vector<Case> cases()
{
    QFile file(QStringLiteral(QUORVEL_UNCHANGED_PICTURES));
    // EXPECT rather than ASSERT because this function returns a value; an unreadable list yields
    // no cases, which the size check in the test then catches.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    std::vector<Case> result;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Each line is a sum, an output type, then the render arguments, split at spaces: "<sum>
        // png --size 50" gives type "png" and arguments {"--size", "50"}.
        QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QByteArray sum = words.takeFirst().toLatin1();
        const QString type = words.takeFirst();
        result.push_back({sum, type, words});
    }
    return result;
}

// The file's sum, of its rasterised page for PDF.
QByteArray renderedSum(const QTemporaryDir& folder, const Case& c, const QStringList& more)
{
    const QString path = folder.filePath(QStringLiteral("meter.") + c.type);
    // Removing the previous output first keeps a run that writes nothing from being hashed as the
    // earlier case's file.
    QFile::remove(path);
    if (!runToEnd(QStringLiteral(QUORVEL_RENDER),
                  c.arguments + more + QStringList{"--output", path}))
        return {};
    if (c.type != QLatin1String("pdf"))
        return sha256Of(path);
    const QString page = folder.filePath(QStringLiteral("page"));
    // With -singlefile pdftoppm adds no page number, so the raster of the first page lands at
    // exactly page.png.
    if (!runToEnd(QStringLiteral("pdftoppm"), {"-png", "-singlefile", "-r", "384", path, page}))
        return {};
    return sha256Of(page + QStringLiteral(".png"));
}

TEST(RenderUnchanged, WithoutSymbolsEveryPictureIsAsBefore)
{
    QTemporaryDir folder;
    const std::vector<Case> all = cases();
    // At least ten cases, so an empty or truncated list cannot pass with no comparisons.
    ASSERT_GE(all.size(), 10u);
    for (const Case& c : all) {
        const std::string name = (c.type + QLatin1Char(' ') + c.arguments.join(' ')).toStdString();
        EXPECT_EQ(renderedSum(folder, c, {}), c.sum) << name;
        // The same stored sum must come out when --annunciators is given an empty value.
        EXPECT_EQ(renderedSum(folder, c, {"--annunciators", ""}), c.sum)
            << name << " (none listed)";
    }
}

} // namespace
