#include "search/ContactIndex.h"

#include "search/CardLineText.h"
#include "search/ContactSort.h"
#include "search/MatchKeys.h"
#include "search/SearchText.h"
#include "storage/ContactFileName.h"
#include "storage/ContactStore.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <numeric>

std::pair<QStringView, QStringView> ContactNames::splitFileName(QStringView fileName)
{
    const QStringView name = ContactFileName::trimBlanksView(fileName);
    const qsizetype blank = name.lastIndexOf(u' ');
    if (blank < 0)
        return {name, {}};
    return {name.sliced(blank + 1), ContactFileName::trimBlanksView(name.first(blank))};
}

ContactNames ContactNames::fromFileName(const QString &fileName)
{
    const auto [surname, given] = splitFileName(fileName);
    return {surname.toString(), given.toString()};
}

ContactNames ContactNames::of(const QString &fileName, const ContactRecord &record)
{
    const QString &given = record[ContactField::Name];
    const QString &surname = record[ContactField::Surname];
    if (ContactFileName::fileNameFor(given, surname) == fileName)
        return {ContactFileName::trimBlanks(surname), ContactFileName::trimBlanks(given)};
    return fromFileName(fileName);
}

QString ContactNames::shown() const
{
    if (given.isEmpty())
        return surname;
    if (surname.isEmpty())
        return given;
    return surname + QStringLiteral(", ") + given;
}

IndexedContact IndexedContact::read(const ContactStore &store, const QString &fileName)
{
    const ContactLookup lookup = store.lookupWithExtraLines(fileName);
    if (!lookup.found())
        return {{}, ContactNames::fromFileName(fileName), {}, {}, {}};
    return {SearchText::indexText(lookup.record, lookup.extraLines),
            ContactNames::of(fileName, lookup.record), CardLineText::groupsIn(lookup.extraLines),
            CardLineText::firstLineNamed(lookup.extraLines, QLatin1StringView("BDAY")),
            MatchKeys::of(fileName, lookup.record, lookup.extraLines).packed()};
}

QThreadPool *IndexBuild::pool()
{
    // Kept for the program's life: its threads end on their own when idle.
    static QThreadPool *const threads = new QThreadPool;
    return threads;
}

IndexBuild IndexBuild::run(const QString &dataFolder, const FileNameList &files,
                           const std::atomic_bool *cancel)
{
    IndexBuild build;
    build.files = files;
    const ContactStore store(dataFolder);
    const auto cancelled = [cancel] {
        return cancel && cancel->load(std::memory_order_relaxed);
    };
    // Reading and folding are independent per file: on as many threads as the pool has.
    std::vector<qsizetype> places(static_cast<std::size_t>(files.size()));
    std::iota(places.begin(), places.end(), qsizetype(0));
    build.contacts = QtConcurrent::blockingMapped<std::vector<IndexedContact>>(
        pool(), places, [&](qsizetype place) {
            return cancelled() ? IndexedContact{}
                               : IndexedContact::read(store, files.at(place).toString());
        });
    if (cancelled()) {
        build.cancelled = true;
        return build;
    }
    const auto &contacts = build.contacts;
    build.surnameOrder = contactSurnameOrder(
        files.size(),
        [&](qsizetype i) { return QStringView(contacts[std::size_t(i)].names.surname); },
        [&](qsizetype i) { return QStringView(contacts[std::size_t(i)].names.given); },
        [&](qsizetype i) { return files.at(i); });
    return build;
}
