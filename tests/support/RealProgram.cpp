/*
 * Drives the X server through xdotool: finding a visible window by name, reading its geometry and
 * clicking at screen points. RealProgram starts the built program with the fresh folders and polls
 * up to 200 x 50 ms for a window named exactly Quorvel. It keeps that window's top-left so
 * clickClient can take window coordinates, and TearDown kills the program if it is still running.
 */
#include "RealProgram.h"

#include <QTest>

QString xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString visibleWindow(const QString& namePattern)
{
    // search can print several ids, one per line; only the first is kept.
    return xdotool({"search", "--onlyvisible", "--name", namePattern}).section('\n', 0, 0);
}

QRect geometryOf(const QString& window)
{
    QRect r;
    for (const QString& line : xdotool({"getwindowgeometry", "--shell", window}).split('\n')) {
        // Each --shell line has the form NAME=value, and names other than the four below are
        // ignored.
        const int value = line.section('=', 1).toInt();
        if (line.startsWith("X="))
            r.moveLeft(value);
        else if (line.startsWith("Y="))
            r.moveTop(value);
        else if (line.startsWith("WIDTH="))
            r.setWidth(value);
        else if (line.startsWith("HEIGHT="))
            r.setHeight(value);
    }
    return r;
}

void clickAt(QPoint screenPoint)
{
    xdotool({"mousemove", QString::number(screenPoint.x()), QString::number(screenPoint.y()),
             "click", "1"});
    QTest::qWait(300);
}

void RealProgram::SetUp()
{
    ASSERT_TRUE(home_.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed so the program does not inherit the test process's platform choice.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    prepareEnvironment(environment);
    program_.setProcessEnvironment(environment);
    program_.start(QStringLiteral(QUORVEL_PROGRAM), {});
    ASSERT_TRUE(program_.waitForStarted());

    for (int attempt = 0; attempt < 200 && window_.isEmpty(); ++attempt) {
        QTest::qWait(50);
        window_ = visibleWindow(QStringLiteral("^Quorvel$"));
    }
    ASSERT_FALSE(window_.isEmpty()) << "the meter window did not appear";
    origin_ = geometryOf(window_).topLeft();
    QTest::qWait(300);
}

void RealProgram::TearDown()
{
    if (program_.state() != QProcess::NotRunning) {
        program_.kill();
        program_.waitForFinished();
    }
}
