#include "exchange/ContactImport.h"

#include "exchange/Csv.h"
#include "exchange/CsvMapping.h"
#include "exchange/ExtraLines.h"
#include "exchange/VCard.h"

#include <QFile>
#include <QFileInfo>

namespace {

using F = ContactField;

QString fileNameOf(const ContactRecord &r)
{
    return ContactStore::fileNameFor(r[F::Name], r[F::Surname]);
}

} // namespace

QString ImportSummary::text() const
{
    QStringList out{
        QStringLiteral("Imported: %1").arg(imported), QStringLiteral("Updated: %1").arg(updated),
        QStringLiteral("Skipped: %1").arg(skipped), QStringLiteral("Failed: %1").arg(failed)};
    if (cancelled)
        out.append(QStringLiteral("Stopped: %1 contacts were not imported").arg(notReached));
    out.append(lines);
    return out.join(u'\n');
}

ContactImport::ContactImport(const ContactStore &store, DuplicateChoice choice)
    : m_store(store), m_choice(choice)
{}

ImportSummary ContactImport::run(const QStringList &files, const Progress &progress)
{
    ImportSummary summary;
    QList<Incoming> incoming;
    for (const QString &file : files)
        read(file, incoming, summary);
    if (!m_store.ensureDataFolder()) {
        summary.failed += int(incoming.size());
        summary.lines.append(
            QStringLiteral("The data folder %1 cannot be made").arg(m_store.dataFolder()));
        return summary;
    }
    indexUids();
    for (qsizetype i = 0; i < incoming.size(); ++i) {
        if (progress && !progress(i, incoming.size())) {
            summary.cancelled = true;
            summary.notReached = int(incoming.size() - i);
            return summary;
        }
        importOne(incoming[i], summary);
    }
    if (progress)
        progress(incoming.size(), incoming.size());
    return summary;
}

void ContactImport::read(const QString &file, QList<Incoming> &incoming,
                         ImportSummary &summary) const
{
    // A path that ends in a separator has no file name: it is named whole.
    const QString name = QFileInfo(file).fileName();
    const QString shown = name.isEmpty() ? file : name;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        ++summary.failed;
        summary.lines.append(QStringLiteral("%1: failed, %2").arg(shown, f.errorString()));
        return;
    }
    const QByteArray bytes = f.readAll();
    if (file.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) {
        const CsvMapping::Table table = CsvMapping::fromRows(Csv::read(bytes));
        if (!table.refusal.isEmpty()) {
            ++summary.failed;
            summary.lines.append(QStringLiteral("%1: failed, %2").arg(shown, table.refusal));
        }
        for (const MappedContact &c : table.contacts)
            incoming.append({c, {}});
        return;
    }
    const VCardReadResult result = VCardReader::read(bytes);
    for (const VCardDamage &d : result.damaged) {
        ++summary.failed;
        summary.lines.append(
            QStringLiteral("%1, card at line %2: failed, %3").arg(shown).arg(d.line).arg(d.reason));
    }
    if (result.cards.isEmpty() && result.damaged.isEmpty()) {
        ++summary.failed;
        summary.lines.append(QStringLiteral("%1: failed, no vCard in the file").arg(shown));
    }
    for (const VCard &card : result.cards)
        incoming.append({ContactMapping::fromCard(card), ContactMapping::uidOf(card.properties)});
}

void ContactImport::indexUids()
{
    // A contact without a stored UID has the one its file name gives; that is the UID its
    // export carried.
    m_fileByUid.clear();
    for (const QString &name : m_store.list()) {
        const QString stored = ExtraLines::uidIn(m_store.readWhole(name).extraLines);
        m_fileByUid.insert(stored.isEmpty() ? ContactMapping::uidFor(name) : stored, name);
    }
}

QString freeContactName(const ContactStore &store, ContactRecord &record)
{
    QString name = fileNameOf(record);
    const QString surname = record[F::Surname];
    for (int n = 2; store.exists(name); ++n) {
        const QString number = QStringLiteral("(%1)").arg(n);
        record[F::Surname] = surname.isEmpty() ? number : surname + u' ' + number;
        name = fileNameOf(record);
    }
    return name;
}

void ContactImport::importOne(Incoming &in, ImportSummary &summary)
{
    MappedContact &contact = in.contact;
    if (!contact.hasName()) {
        ++summary.skipped;
        summary.lines.append(
            QStringLiteral("A card with no name, organisation or e-mail: skipped"));
        return;
    }
    QString fileName = fileNameOf(contact.record);
    const QString shown = fileName.trimmed();
    if (!contact.nameBefore.isEmpty())
        summary.lines.append(
            QStringLiteral("%1: named %2, as a name cannot hold %3")
                .arg(contact.nameBefore.trimmed(), shown, ContactStore::forbiddenCharacters()));

    QString replaces; // the file an update moves away from, when the name changed
    bool update = false;
    const QString matched = in.uid.isEmpty() ? QString() : m_fileByUid.value(in.uid);
    if (!matched.isEmpty() && m_store.exists(matched)) {
        update = true;
        if (matched != fileName) {
            if (m_store.exists(fileName)) {
                ++summary.failed;
                summary.lines.append(
                    QStringLiteral("%1: failed, it would rename %2 to the name of another contact")
                        .arg(shown, matched.trimmed()));
                return;
            }
            replaces = matched;
        }
    } else if (m_store.exists(fileName)) {
        switch (m_choice) {
        case DuplicateChoice::Skip:
            ++summary.skipped;
            summary.lines.append(
                QStringLiteral("%1: skipped, a contact of that name is already there").arg(shown));
            return;
        case DuplicateChoice::Replace:
            update = true;
            break;
        case DuplicateChoice::KeepBoth:
            fileName = freeContactName(m_store, contact.record);
            break;
        }
    }

    QList<VCardProperty> extras = contact.extras;
    ContactMapping::dropImpliedUid(extras, fileName);
    const StoreResult written =
        m_store.writeWhole(fileName, {contact.record, ExtraLines::fromProperties(extras)});
    if (!written.ok()) {
        ++summary.failed;
        summary.lines.append(QStringLiteral("%1: failed, %2").arg(shown, written.reason));
        return;
    }
    // The new file is whole before the old name goes: a stop in between leaves both.
    if (!replaces.isEmpty())
        m_store.remove(replaces);
    ++(update ? summary.updated : summary.imported);
    m_fileByUid.insert(in.uid.isEmpty() ? ContactMapping::uidFor(fileName) : in.uid, fileName);
}
