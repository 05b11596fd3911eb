#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A program folder of the test's own: a temporary folder holding Data/db/DalvorData, with the
// program pointed at it for the fixture's lifetime. Nothing is ever written into the build folder.
class TempAppFolder {
public:
    TempAppFolder();
    ~TempAppFolder();
    TempAppFolder(const TempAppFolder &) = delete;
    TempAppFolder &operator=(const TempAppFolder &) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString dataFolder() const; // with its trailing separator
    QString settingsFile() const;
    QString contactPath(const QString &fileName) const { return dataFolder() + fileName; }

    static void writeFile(const QString &path, const QByteArray &bytes);
    static QByteArray readFile(const QString &path);
    void writeContact(const QString &fileName, const QByteArray &bytes) const;
    void writeSettings(const QByteArray &bytes) const;

    // Makes a file or folder refuse every change, even to root (chattr +i); undone when the
    // fixture goes. False when the file system cannot do it.
    bool makeImmutable(const QString &path);

    // Makes a file or folder refuse the process's changes the way it can: as root through
    // makeImmutable (root passes permission checks), as an ordinary user by taking away every
    // write bit, which that user's writes then meet. Undone when the fixture goes.
    bool refuseWrites(const QString &path);

private:
    QTemporaryDir m_dir;
    QStringList m_immutable;
    QList<QPair<QString, QFile::Permissions>> m_unwritable;
};

// Lines joined with CR LF after each, as the Windows program writes them.
QByteArray crlfLines(const QStringList &lines);
