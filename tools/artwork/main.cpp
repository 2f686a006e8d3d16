/*
 * Command-line tool that renders all the artwork and saves each file under one output folder,
 * creating subfolders as needed. It returns 2 for bad arguments, 1 for a folder, write or
 * exception failure, and 0 otherwise.
 */
#include "Artwork.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>
#include <exception>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: quorvel-artwork <output folder>\n"
                         "Draws every picture of Quorvel into the output folder.\n");
    return 2;
}

bool write(const QDir& folder, const artwork::ArtworkFile& file)
{
    const QString path = folder.filePath(file.path);
    // A file's path may include subfolders, so its parent folder is created first.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        std::fprintf(stderr, "quorvel-artwork: cannot create the folder of %s\n", qPrintable(path));
        return false;
    }
    // QSaveFile replaces the target only on commit, so a failed or short write leaves any earlier
    // file untouched.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file.bytes) != file.bytes.size() ||
        !out.commit()) {
        std::fprintf(stderr, "quorvel-artwork: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(out.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || argv[1][0] == '\0')
        return usage();
    // Text in the vector drawing needs the font database, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable must be set before this construction for the offscreen platform to be
    // chosen.
    QGuiApplication application(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "quorvel-artwork: cannot create the folder %s\n",
                     qPrintable(folder.path()));
        return 1;
    }
    try {
        // Writing stops at the first failure; files already saved stay in place.
        for (const artwork::ArtworkFile& file : artwork::renderArtwork()) {
            if (!write(folder, file))
                return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quorvel-artwork: %s\n", error.what());
        return 1;
    }
    return 0;
}
