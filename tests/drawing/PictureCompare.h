#pragma once

#include <QImage>
#include <algorithm>
#include <cmath>

// Comparisons of meter pictures drawn in different ways.

// The picture shrunk by a whole factor, each pixel the average of the factor × factor
// pixels it covers (premultiplied, so see-through pixels add no colour).
inline QImage areaAverage(const QImage& picture, int factor)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage result(source.width() / factor, source.height() / factor,
                  QImage::Format_ARGB32_Premultiplied);
    const int n = factor * factor;
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const QRgb p = source.pixel(x * factor + dx, y * factor + dy);
                    sum[0] += qRed(p), sum[1] += qGreen(p), sum[2] += qBlue(p), sum[3] += qAlpha(p);
                }
            }
            result.setPixel(x, y,
                            qRgba((sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n,
                                  (sum[3] + n / 2) / n));
        }
    }
    return result;
}

struct Difference {
    double mean = 0;       // per channel, over the whole picture
    double worstBlock = 0; // per channel, over the worst block
};

// Mean absolute difference per colour channel, over the whole picture and over the
// worst of its block × block squares. Both pictures have the same size.
inline Difference difference(const QImage& a, const QImage& b, int block)
{
    const QImage pa = a.convertToFormat(QImage::Format_RGB32);
    const QImage pb = b.convertToFormat(QImage::Format_RGB32);
    Difference result;
    double total = 0;
    for (int by = 0; by < pa.height(); by += block) {
        for (int bx = 0; bx < pa.width(); bx += block) {
            double sum = 0;
            int count = 0;
            for (int y = by; y < std::min(by + block, pa.height()); ++y) {
                for (int x = bx; x < std::min(bx + block, pa.width()); ++x) {
                    const QRgb p = pa.pixel(x, y), q = pb.pixel(x, y);
                    sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                           std::abs(qBlue(p) - qBlue(q));
                    count += 3;
                }
            }
            total += sum;
            result.worstBlock = std::max(result.worstBlock, sum / count);
        }
    }
    result.mean = total / (3.0 * pa.width() * pa.height());
    return result;
}
