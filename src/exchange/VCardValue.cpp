/*
 * Splits vCard property values into components and escapes them back, by the kind that a
 * property's name and VALUE parameter give. kindOf picks the kind; split undoes escapes and cuts
 * on that kind's separator, while join and escapeInto do the reverse. isDataUri decides whether a
 * value is kept whole as binary instead of being split.
 */
#include "exchange/VCardValue.h"

namespace {

using VCardValue::Kind;

// The parameter name is matched exactly and "uri" in any case, among all values of every VALUE
// parameter.
bool hasValueUri(const QList<VCardParam> &params)
{
    for (const VCardParam &p : params)
        if (p.name == u"VALUE")
            for (const QString &v : p.values)
                if (v.compare(u"uri", Qt::CaseInsensitive) == 0)
                    return true;
    return false;
}

// Exact, case-sensitive comparison, so a lower-case name matches nothing.
bool oneOf(const QString &name, std::initializer_list<const char16_t *> names)
{
    for (const char16_t *n : names)
        if (name == QStringView(n))
            return true;
    return false;
}

// Example: "a,b;c" becomes "a\,b;c" as Text and "a\,b\;c" as Structured; as Uri only the backslash
// and line breaks are escaped, and CR LF becomes a single \n.
void escapeInto(QString &out, QStringView text, Kind kind)
{
    // Runs of plain characters are copied whole; most values have nothing to escape.
    qsizetype plain = 0;
    const auto escape = [&](qsizetype at, qsizetype width, QStringView replacement) {
        out.append(text.sliced(plain, at - plain));
        out.append(replacement);
        plain = at + width;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\') {
            escape(i, 1, u"\\\\");
        } else if (c == u'\r' || c == u'\n') {
            const bool crLf = c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
            escape(i, crLf ? 2 : 1, u"\\n");
            i += crLf ? 1 : 0;
        } else if (c == u',' && kind != Kind::Uri) {
            escape(i, 1, u"\\,");
        } else if (c == u';' && (kind == Kind::Structured || kind == Kind::List)) {
            escape(i, 1, u"\\;");
        }
    }
    out.append(text.sliced(plain));
}

} // namespace

namespace VCardValue {

// Checked in this order, so N or CATEGORIES stay Structured or List even with VALUE=uri.
Kind kindOf(const QString &name, const QList<VCardParam> &params)
{
    if (oneOf(name, {u"N", u"ADR", u"ORG", u"GENDER", u"CLIENTPIDMAP"}))
        return Kind::Structured;
    if (oneOf(name, {u"CATEGORIES", u"NICKNAME"}))
        return Kind::List;
    if (hasValueUri(params) ||
        oneOf(name, {u"URL", u"GEO", u"IMPP", u"SOURCE", u"MEMBER", u"FBURL", u"CALURI",
                     u"CALADRURI", u"PHOTO", u"LOGO", u"SOUND", u"KEY"}))
        return Kind::Uri;
    return Kind::Text;
}

bool isDataUri(const QString &name, const QList<VCardParam> &params, QStringView value)
{
    if (!value.startsWith(u"data:", Qt::CaseInsensitive) || value.contains(u'\n') ||
        value.contains(u'\r'))
        return false;
    return hasValueUri(params) || oneOf(name, {u"PHOTO", u"LOGO", u"SOUND", u"KEY"});
}

QStringList split(QStringView text, Kind kind)
{
    // Text and Uri get a null separator and so always yield one component; every kind yields at
    // least one, and empty text gives one empty string.
    const QChar separator = kind == Kind::Structured ? u';' : kind == Kind::List ? u',' : QChar();
    QStringList out;
    QString current;
    current.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const QChar e = c == u'\\' && i + 1 < text.size() ? text[i + 1] : QChar();
        // For an escaped break, i first moves onto the CR or LF, and a LF right after a CR is
        // skipped as well, so backslash CR LF gives one LF; a raw LF falls to the last branch and
        // is kept as it is.
        if (c == u'\r' || e == u'\r' || e == u'\n') {
            // CR LF, CR, and an escaped raw line break all read as one LF.
            i += e.isNull() ? 0 : 1;
            current.append(u'\n');
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else if (!e.isNull()) {
            current.append((e == u'n' || e == u'N') ? QChar(u'\n') : e);
            ++i;
        } else if (!separator.isNull() && c == separator) {
            out.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    out.append(current);
    return out;
}

QString join(const QStringList &components, Kind kind)
{
    const QChar separator = kind == Kind::List ? u',' : u';';
    QString out;
    // Reserves room for one separator per component plus the text; escapes may still grow the
    // string.
    qsizetype size = components.size();
    for (const QString &c : components)
        size += c.size();
    out.reserve(size);
    for (qsizetype i = 0; i < components.size(); ++i) {
        if (i > 0)
            out.append(separator);
        escapeInto(out, components[i], kind);
    }
    return out;
}

} // namespace VCardValue
