#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

// New files made together, and made durable together: add() writes each whole into
// a hidden temporary beside it (as AtomicFile does), and commit() waits until the data of them
// all is on the disk (their flushes side by side, so the file system commits them together),
// renames each to its name (never over a file that is there) and then flushes
// their folder once, instead of two flushes for every file. A file's data is on the disk
// before its name is, so a crash or a kill at any moment leaves each file whole or absent, never
// half of one; the temporaries a killed process leaves are removed at the next start.
//
// Each file added keeps a descriptor open until commit(): keep a batch well below
// openFilesAllowed().
class AtomicBatch {
public:
    AtomicBatch() = default;
    // Temporaries added and not committed are removed.
    ~AtomicBatch();
    AtomicBatch(const AtomicBatch &) = delete;
    AtomicBatch &operator=(const AtomicBatch &) = delete;

    // Writes the bytes into a temporary that becomes the file at path at commit() (mode 0600). On
    // failure (a full disk, an input/output error) the reason comes back and nothing of it is left.
    std::optional<QString> add(const QString &path, const QByteArray &bytes);
    qsizetype size() const { return qsizetype(m_pending.size()); }
    qint64 bytes() const { return m_bytes; } // added since the last commit

    // The descriptors this process may hold open, the soft limit raised towards the hard one
    // once (on the first call) where it is low.
    static qsizetype openFilesAllowed();

    struct Outcome {
        std::optional<QString> failure; // the file is not there (or, when the folder's flush
                                        // failed, there but perhaps not after a power cut)
        bool taken = false;             // another file had the name meanwhile: it stays
    };
    // One outcome per successful add() since the last commit, in order.
    QList<Outcome> commit();

private:
    // Flushes at once: enough for the journal to group them, few enough to start quickly.
    static constexpr std::size_t kFlushThreads = 32;
    struct Pending {
        QString folder;
        QByteArray temporary;
        QByteArray target;
        int fd = -1;
    };
    void flushAll(QList<Outcome> &outcomes);
    void discard();

    std::vector<Pending> m_pending;
    qint64 m_bytes = 0;
};
