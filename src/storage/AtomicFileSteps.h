#pragma once

// The steps of an atomic write, shared by AtomicFile and AtomicBatch; not for other callers.

#include "storage/AtomicFile.h"

#include <QByteArray>
#include <QString>

#include <optional>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace AtomicFile::Steps {

// The errno a test wants the step to fail with; 0 when it runs for real.
int injected(Step step);
// "<the error's text>, while <during>", for the user.
QString reason(int error, const char *during);

#ifndef Q_OS_WIN

// When a temporary's data must be on the disk.
enum class Flush {
    Now,   // flushed (fsync) and closed before writeTemporary returns
    Later, // on its way to the disk; left open for the caller to flush (fdatasync) and close
};

// A temporary file beside the target holding the bytes.
struct Temporary {
    QByteArray path;
    std::optional<QString> failure; // then nothing is left of it
    int fd = -1;                    // open while its flush is the caller's
};

Temporary writeTemporary(const QByteArray &folder, const QByteArray &bytes, mode_t newMode,
                         const struct stat *owner, Flush flush = Flush::Now);

// Moves the temporary to the target, never over a file that is there; 0 or the errno (EEXIST
// when the target is there).
int moveWithoutReplacing(const QByteArray &temporary, const QByteArray &target);

#endif

} // namespace AtomicFile::Steps
