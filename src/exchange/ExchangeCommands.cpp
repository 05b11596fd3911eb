#include "exchange/ExchangeCommands.h"

#include "exchange/ContactExport.h"

namespace ExchangeCommands {

std::optional<DuplicateChoice> duplicateChoiceFrom(const QString &word)
{
    if (word == u"skip")
        return DuplicateChoice::Skip;
    if (word == u"replace")
        return DuplicateChoice::Replace;
    if (word == u"keep-both")
        return DuplicateChoice::KeepBoth;
    return std::nullopt;
}

int runImport(const ContactStore &store, const QStringList &files, DuplicateChoice choice,
              QTextStream &out)
{
    if (files.isEmpty()) {
        out << "No file to import was given\n";
        return 2;
    }
    const ImportSummary summary = ContactImport(store, choice).run(files);
    out << summary.text() << '\n';
    out.flush();
    return summary.failed == 0 ? 0 : 1;
}

int runExport(const ContactStore &store, const QString &file, const QString &format,
              QTextStream &out)
{
    const std::optional<ExportFormat> chosen = format.isEmpty()
                                                   ? ContactExport::formatFromFileName(file)
                                                   : ContactExport::formatFromWord(format);
    if (file.isEmpty() || !chosen) {
        out << (format.isEmpty() ? "The file name must end in .vcf, .vcard or .csv, or a format "
                                   "be given (vcard4, vcard3, csv)\n"
                                 : "The format must be vcard4, vcard3 or csv\n");
        out.flush();
        return 2;
    }
    const ContactExport::Result result = ContactExport::write(store, store.list(), file, *chosen);
    out << result.text() << '\n';
    out.flush();
    return result.error.isEmpty() ? 0 : 1;
}

} // namespace ExchangeCommands
