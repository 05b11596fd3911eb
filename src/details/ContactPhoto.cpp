/*
 * Turns a picture file or an in-memory image into the small JPEG a contact keeps, and checks
 * whether the contact, written into its file, still fits the file limit. PhotoCache decodes the
 * stored bytes once and keeps one scaled pixmap per box size and pixel ratio, so showing the photo
 * again reuses earlier work. setBytes clears every scaled copy, so fitted never returns a pixmap
 * of older bytes.
 */
#include "details/ContactPhoto.h"

#include "storage/ContactIniLayout.h"
#include "storage/IniDocument.h"
#include "storage/RegularFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QLocale>
#include <QPainter>

namespace ContactPhoto {

namespace {
// Passed to QImageReader::setAllocationLimit, which counts in megabytes; a larger decoded image is
// refused instead of read.
constexpr int kAllocationLimitMiB = 256;
constexpr int kJpegQuality = 85;
} // namespace

Loaded fromImage(const QImage &source)
{
    if (source.isNull())
        return {{}, QCoreApplication::translate("ContactPhoto", "the file holds no image")};
    QImage image = source;
    // Only shrinks: a 2048x1024 image becomes 512x256, a 300x200 one stays as it is.
    if (std::max(image.width(), image.height()) > kMaxSide)
        image = image.scaled(kMaxSide, kMaxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // JPEG has no transparency: what was see-through shows white, as on a printed card.
    if (image.hasAlphaChannel()) {
        // The image is drawn over an opaque white canvas, so a fully transparent pixel ends up
        // white and a half-transparent one is mixed with white.
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter(&flat).drawImage(0, 0, image);
        image = flat;
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kJpegQuality);
    // An encoder failure comes back as the writer's own message, with no bytes.
    if (!writer.write(image))
        return {{}, writer.errorString()};
    return {jpeg, {}};
}

Loaded load(const QString &path)
{
    QImageReader reader(path);
    reader.setAllocationLimit(kAllocationLimitMiB);
    reader.setAutoTransform(true);
    // The format the reader detects, checked before decoding so a GIF or any other readable type
    // is refused outright.
    const QByteArray format = reader.format();
    if (format != "jpeg" && format != "png")
        return {
            {},
            QCoreApplication::translate("ContactPhoto", "%1 is not a JPEG or PNG image").arg(path)};
    const QImage image = reader.read();
    if (image.isNull())
        return {{},
                QCoreApplication::translate("ContactPhoto", "%1 could not be read: %2")
                    .arg(path, reader.errorString())};
    return fromImage(image);
}

bool fits(const ContactFile &contact, const QByteArray &currentBytes, QString *why)
{
    // The contact is put into a copy of the file as it stands now, so the size compared is that of
    // the whole file that would be written, other sections included.
    IniDocument doc = IniDocument::fromBytes(currentBytes);
    ContactIniLayout::putWhole(doc, contact);
    const qint64 size = doc.toBytes().size();
    if (size <= RegularFile::kMaxBytes)
        return true;
    if (why)
        *why = RegularFile::tooLargeReason(size);
    return false;
}

} // namespace ContactPhoto

void PhotoCache::setBytes(const QByteArray &bytes)
{
    // Returns early only when the same bytes are already decoded, or both old and new are empty;
    // the same bytes whose decode failed are decoded again.
    if (bytes == m_bytes && (!m_image.isNull() || bytes.isEmpty()))
        return;
    m_bytes = bytes;
    m_scaled.clear();
    m_image = QImage();
    if (bytes.isEmpty())
        return;
    // The buffer reads m_bytes, the member, which outlives the read.
    QBuffer buffer(&m_bytes);
    QImageReader reader(&buffer);
    // Same 256 MiB decode limit that loading uses.
    reader.setAllocationLimit(256);
    reader.setAutoTransform(true);
    m_image = reader.read();
}

QPixmap PhotoCache::fitted(QSize box, qreal devicePixelRatio)
{
    if (m_image.isNull() || box.isEmpty())
        return {};
    // One cached pixmap per box and ratio, e.g. key "120x160@2".
    const QString key =
        QStringLiteral("%1x%2@%3").arg(box.width()).arg(box.height()).arg(devicePixelRatio);
    auto found = m_scaled.constFind(key);
    if (found != m_scaled.constEnd())
        return *found;
    // A 120x160 box at ratio 1.5 needs 180x240 device pixels; an image already within that is used
    // unscaled, never enlarged.
    const QSize device = (QSizeF(box) * devicePixelRatio).toSize();
    const bool within = m_image.width() <= device.width() && m_image.height() <= device.height();
    const QImage scaled =
        within ? m_image : m_image.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(scaled);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    m_scaled.insert(key, pixmap);
    return pixmap;
}
