#pragma once

#include "details/ContactDetails.h"
#include "details/ContactPhoto.h"
#include "exchange/CardDate.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QSpinBox;
class XPButton;

// The photo, drawn from the full image at the screen's pixel ratio, so it is sharp at any scale.
// An image file dropped on it is offered to the window (fileDropped); a click asks for one.
class PhotoBox : public QWidget {
    Q_OBJECT

public:
    explicit PhotoBox(QWidget *parent = nullptr);
    void setPhoto(const QByteArray &bytes);
    bool hasPhoto() const { return !m_cache.isNull(); }
    // The pixmap the last paint drew, for a check of its detail.
    QPixmap shownPixmap();

signals:
    void fileDropped(const QString &path);
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    PhotoCache m_cache;
};

// A day, a month and an optional year: a birthday may be known without the year it was in.
class DateBox : public QWidget {
    Q_OBJECT

public:
    // name: the object name's start ("Birthday": Birthday_Day, _Month, _Year), and the readers'.
    // name: the object names' stem; shown: the words screen readers hear.
    DateBox(const QString &name, const QString &shown, QWidget *parent = nullptr);
    CardDate date() const;
    void setDate(const CardDate &date);

    QComboBox *day = nullptr;
    QComboBox *month = nullptr;
    QSpinBox *year = nullptr;

signals:
    void changed();
};

// One further phone, e-mail, address or web address: its label and its value, and Remove.
class EntryRow : public QWidget {
    Q_OBJECT

public:
    // index: its number among the rows of its kind, for the controls' names.
    EntryRow(const Details::Entry &entry, int index, QWidget *parent = nullptr);
    Details::Entry entry() const;
    void focusValue();

    QComboBox *label = nullptr;
    QLineEdit *value = nullptr;
    QLineEdit *town = nullptr;
    QLineEdit *region = nullptr;
    QLineEdit *postCode = nullptr;
    QLineEdit *country = nullptr;
    XPButton *remove = nullptr;

signals:
    void changed();
    void removeClicked();

private:
    Details::Entry m_entry;
};

// The caption of a kind of entry as shown: a section's heading, its controls' accessible names.
QString kindCaption(Details::Entry::Kind kind, bool plural);
// The kind's English name, for object names.
QString kindName(Details::Entry::Kind kind);
// A label as shown: a known one ("cell", "home"...) in the user's language, any other as stored.
QString labelText(const QString &stored);
// A small XPButton of the window's look, sized to its caption.
XPButton *smallButton(const QString &caption, const QString &name, QWidget *parent);
