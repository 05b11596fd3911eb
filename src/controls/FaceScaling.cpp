#include "controls/FaceScaling.h"

#include <QList>

#include <algorithm>
#include <cmath>

namespace {

// The rows (or columns) at each end that are drawn as lines and must stay whole device pixels.
constexpr int kHeadLines = 3;
constexpr int kTailRows = 4;
constexpr int kTailColumns = 3;

// Where one device row (or column) takes its colour from: logical rows a and b, weight f of b.
struct Sample {
    int a = 0;
    int b = 0;
    float f = 0;
};

QList<Sample> mapAxis(int logical, int device, int line, int head, int tail)
{
    QList<Sample> samples(device);
    const int middle = logical - head - tail;
    const int deviceMiddle = device - (head + tail) * line;
    for (int d = 0; d < device; ++d) {
        Sample &s = samples[d];
        if (middle < 1 || deviceMiddle < 1) {
            // Too small for lines of their own: the nearest logical row.
            s.a = s.b = std::min(logical - 1, d * logical / device);
        } else if (d < head * line) {
            s.a = s.b = d / line;
        } else if (d >= device - tail * line) {
            s.a = s.b = logical - 1 - (device - 1 - d) / line;
        } else {
            // The device row's centre, in logical rows counted between their centres.
            const double at = head + (d - head * line + 0.5) * middle / deviceMiddle - 0.5;
            const double clamped = std::clamp(at, double(head), double(logical - tail - 1));
            s.a = int(std::floor(clamped));
            s.b = std::min(s.a + 1, logical - tail - 1);
            s.f = float(clamped - s.a);
        }
    }
    return samples;
}

int mix(int from, int to, float f)
{
    return int(std::lround(from + (to - from) * f));
}

QRgb mix(QRgb from, QRgb to, float f)
{
    if (f == 0)
        return from;
    return qRgb(mix(qRed(from), qRed(to), f), mix(qGreen(from), qGreen(to), f),
                mix(qBlue(from), qBlue(to), f));
}

} // namespace

QSize deviceSize(QSize logical, qreal ratio)
{
    return {int(std::lround(logical.width() * ratio)), int(std::lround(logical.height() * ratio))};
}

QImage scaleFace(const QImage &face, qreal ratio)
{
    if (ratio == 1 || face.isNull())
        return face;
    const QSize size = deviceSize(face.size(), ratio);
    const int line = std::max(1, int(std::lround(ratio)));
    const QList<Sample> rows = mapAxis(face.height(), size.height(), line, kHeadLines, kTailRows);
    const QList<Sample> columns =
        mapAxis(face.width(), size.width(), line, kHeadLines, kTailColumns);
    const QImage source = face.convertToFormat(QImage::Format_RGB32);
    QImage scaled(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        const Sample &r = rows[y];
        const auto *upper = reinterpret_cast<const QRgb *>(source.constScanLine(r.a));
        const auto *lower = reinterpret_cast<const QRgb *>(source.constScanLine(r.b));
        auto *out = reinterpret_cast<QRgb *>(scaled.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const Sample &c = columns[x];
            const QRgb top = mix(upper[c.a], upper[c.b], c.f);
            const QRgb bottom = mix(lower[c.a], lower[c.b], c.f);
            out[x] = mix(top, bottom, r.f);
        }
    }
    scaled.setDotsPerMeterX(face.dotsPerMeterX());
    scaled.setDotsPerMeterY(face.dotsPerMeterY());
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}
