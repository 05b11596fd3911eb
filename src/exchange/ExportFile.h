#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// An export's file, written as it is made: the bytes go into a hidden temporary file beside the
// target (".dalvor-XXXXXX", as the store's own writes name theirs), a megabyte at a time, so the
// whole file is never held in memory; commit() flushes it to the disk and renames it over the
// target. Until then, and whenever a step fails, the target keeps its old bytes and no temporary
// is left behind. Only a regular file or nothing at the path is replaced (checked again just
// before the rename); an existing file keeps its mode, a new one is readable by its owner alone.
class ExportFile {
public:
    explicit ExportFile(QString path);
    ~ExportFile(); // removes the temporary unless committed
    ExportFile(const ExportFile &) = delete;
    ExportFile &operator=(const ExportFile &) = delete;

    // The reason on failure.
    std::optional<QString> open();
    // False once a write failed; failure() says why.
    bool write(const QByteArray &bytes);
    std::optional<QString> commit();
    const std::optional<QString> &failure() const { return m_failure; }

private:
    bool flushBuffer();
    bool writeOut(const QByteArray &bytes);
    void discard();

    QString m_path;
    QByteArray m_buffer;
    std::optional<QString> m_failure;
#ifdef Q_OS_WIN
    struct Saver;
    Saver *m_saver = nullptr;
#else
    QByteArray m_temporary;
    int m_fd = -1;
#endif
};
