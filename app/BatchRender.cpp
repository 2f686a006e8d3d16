#include "BatchRender.h"

#include "MeterRenderer.h"
#include "platform/Error.h"

#include <QThreadPool>

#include <deque>
#include <future>
#include <memory>

namespace app {

namespace {

struct Drawn {
    QByteArray file;
    QString error;
};

// Draws and encodes one picture as a task of Qt's pool, where the painter also paints it
// as one task (see the drawing's own use of that pool).
std::future<Drawn> drawInPool(const RenderRequest& request)
{
    auto task = std::make_shared<std::packaged_task<Drawn()>>([&request] {
        try {
            return Drawn{renderMeterFile(request), {}};
        } catch (const platform::Error& error) {
            return Drawn{{}, platform::errorBoxText(error.message())};
        } catch (const std::exception& error) {
            return Drawn{{}, platform::errorBoxText(QString::fromLocal8Bit(error.what()))};
        }
    });
    std::future<Drawn> drawn = task->get_future();
    QThreadPool::globalInstance()->start([task] { (*task)(); });
    return drawn;
}

} // namespace

QString writeBatch(const std::vector<BatchPicture>& pictures)
{
    // Pictures are drawn on every core, at most one more than there are threads ahead of the
    // one being written, and written here in their order: the files do not depend on threads.
    const size_t ahead = size_t(std::max(1, QThreadPool::globalInstance()->maxThreadCount())) + 1;
    std::deque<std::future<Drawn>> drawing;
    size_t started = 0;
    QString error;
    for (size_t i = 0; i < pictures.size() && error.isEmpty(); ++i) {
        for (; started < pictures.size() && started <= i + ahead; ++started)
            drawing.push_back(drawInPool(pictures[started].request));
        Drawn drawn = drawing.front().get();
        drawing.pop_front();
        if (drawn.error.isEmpty())
            drawn.error = writeMeterFile(drawn.file, pictures[i].request);
        if (!drawn.error.isEmpty())
            error = QStringLiteral("line %1: %2").arg(pictures[i].line).arg(drawn.error);
    }
    // The tasks still running read the requests.
    for (const std::future<Drawn>& later : drawing)
        later.wait();
    return error;
}

} // namespace app
