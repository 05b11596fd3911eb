#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

// Windows-1252, the code page of files written by the Windows program. The five bytes the code
// page leaves undefined map to the C1 control characters of the same number, as Windows does,
// so every byte string decodes and encodes back to itself.
namespace Cp1252 {

QString decode(QByteArrayView bytes);
// The same into a text whose room is reused when it suffices.
void decodeInto(QByteArrayView bytes, QString &text);

// The text in Windows-1252, or nothing when some character has no place in the code page.
std::optional<QByteArray> encode(QStringView text);

bool canEncode(QStringView text);

// The text in Windows-1252 added to the end of out, in one pass; false, with out then holding an
// unfinished text, when some character has no place in the code page.
bool appendEncoded(QStringView text, QByteArray &out);

} // namespace Cp1252
