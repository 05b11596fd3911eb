#pragma once

#include "storage/ContactFile.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>

// A contact's photo: loaded from an image file into the small JPEG a contact keeps, and shown
// from the image decoded once.
namespace ContactPhoto {

// The longest side a stored photo has; a larger image is scaled down to it, a smaller one kept.
inline constexpr int kMaxSide = 512;

struct Loaded {
    QByteArray jpeg; // empty when the file could not be taken
    QString error;   // why, for the user
};
// Reads a JPEG or PNG file (at most 256 MiB decoded; anything else is refused), scales it down
// and encodes it as JPEG.
Loaded load(const QString &path);
// As load(), from an image in memory.
Loaded fromImage(const QImage &image);

// Whether the contact, written into its file as the file is now (currentBytes, empty for a new
// one), stays within the file limit; when not, why.
bool fits(const ContactFile &contact, const QByteArray &currentBytes, QString *why = nullptr);

} // namespace ContactPhoto

// The decoded photo and its scaled copies: decoded once, each size scaled once, never on a paint.
class PhotoCache {
public:
    // Takes the image bytes; decodes them only when they differ from the ones held.
    void setBytes(const QByteArray &bytes);
    bool isNull() const { return m_image.isNull(); }
    const QImage &image() const { return m_image; }
    // The photo fitted into a box of the size (in device-independent pixels) for the screen's
    // pixel ratio: drawn from the full image, so a ratio of 2 shows twice the detail.
    QPixmap fitted(QSize box, qreal devicePixelRatio);

private:
    QByteArray m_bytes;
    QImage m_image;
    QHash<QString, QPixmap> m_scaled;
};
