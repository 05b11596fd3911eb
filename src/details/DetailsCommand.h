#pragma once

#include "details/frmDetails.h"

#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

// The main window's Details command (its button and Ctrl+D): opens the Details window for the
// contact shown, or brings the open one to the front and binds it to that contact.
class DetailsCommand {
public:
    // saved: told the entry whose details the window wrote; groups: the groups of every contact.
    explicit DetailsCommand(std::function<void(const QString &)> saved = {},
                            std::function<QStringList()> groups = {});
    ~DetailsCommand();
    DetailsCommand(const DetailsCommand &) = delete;
    DetailsCommand &operator=(const DetailsCommand &) = delete;

    // Makes the window ahead of its first use, hidden, so that opening it only fills and shows
    // it: making the first one loads its fonts and pictures, which a person would wait for.
    void prepare();

    // A contact that has its file (view and edit mode); entryText empty when none is selected.
    void run(const QString &entryText, QWidget *parent = nullptr);
    // A new contact, not written yet: its details go to keep, which writes them with it.
    void runNew(const ContactRecord &record, const QStringList &lines, frmDetails::Keep keep);

    frmDetails *window() const { return m_window; }

private:
    frmDetails *make() const;
    frmDetails *open();

    std::function<void(const QString &)> m_saved;
    std::function<QStringList()> m_groups;
    QPointer<frmDetails> m_window;
};
