// Pictures are painted on a thread of Qt's global pool. The same picture comes back
// whoever asks: the calling thread, a thread of that pool (painted there, without
// waiting for another), or a caller while every thread of the pool is busy.
#include "MeterWindowFixture.h"
#include "drawing/MeterDrawing.h"
#include "drawing/MeterPainter.h"

#include <QLineEdit>
#include <QThread>
#include <QThreadPool>
#include <future>

namespace {

using PaintingThread = MeterWindow;

TEST_F(PaintingThread, EveryCallerGetsTheSamePicture)
{
    form->Edit1->setText(QStringLiteral("-1.999"));
    const drawing::MeterScene scene = drawing::sceneFor(form->meterState());
    const QImage expected = drawing::renderMeter(scene, 2);
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(drawing::renderMeter(scene, 2, drawing::renderBodyAhead(2).get()), expected);

    QThreadPool* pool = QThreadPool::globalInstance();
    std::promise<QImage> fromPool;
    pool->start([&] { fromPool.set_value(drawing::renderMeter(scene, 2)); });
    EXPECT_EQ(fromPool.get_future().get(), expected);

    // Every thread of the pool busy for a while (not blocked: Qt's own fills may queue there).
    for (int i = 0; i < pool->maxThreadCount(); ++i)
        pool->start([] { QThread::msleep(300); });
    const QImage whileBusy = drawing::renderMeter(scene, 2);
    pool->waitForDone();
    EXPECT_EQ(whileBusy, expected);
}

} // namespace
