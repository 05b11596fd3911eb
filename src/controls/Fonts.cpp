#include "controls/Fonts.h"

#include <QStringList>

QFont FontDef::toFont() const
{
    QFont font(QString::fromUtf8(family));
    font.setPointSizeF(pointSize); // fractional sizes such as 9.75 stay as they are
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void installFontSubstitutions()
{
    const QString sans = QStringLiteral("Liberation Sans");
    const QString mono = QStringLiteral("Liberation Mono");
    const QString dejaVu = QStringLiteral("DejaVu Sans");
    const QString dejaVuMono = QStringLiteral("DejaVu Sans Mono");

    // Liberation Sans has Arial's metrics, which are close to the old sans-serif faces; DejaVu Sans
    // was cut after Verdana's proportions.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {sans, dejaVu});
    QFont::insertSubstitutions(QStringLiteral("Microsoft Sans Serif"), {sans, dejaVu});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {sans, dejaVu});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {sans, dejaVu});
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {dejaVu, sans});
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comic Neue"), dejaVu});
    QFont::insertSubstitutions(QStringLiteral("Courier New"), {mono, dejaVuMono});
}
