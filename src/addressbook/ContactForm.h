#pragma once

#include "controls/ControlDefs.h"
#include "controls/Twips.h"
#include "storage/ContactRecord.h"

#include <QWidget>

#include <array>
#include <optional>
#include <span>

class QLabel;
class QLineEdit;

// The main window's boxes of one contact's fields, with the labels over them and the "http://"
// label before the web site box. The boxes, their names, widths, captions and accessible names
// come from the contact's field table; where each stands is the window's to say, in twips of the
// window. The form covers only the rectangle its controls take and paints nothing of its own:
// the window's panels show through it.
class ContactForm : public QWidget {
    Q_OBJECT

public:
    // Where one field's box stands, and its label when the field has one of its own (the second
    // address line shares the first's).
    struct FieldPlace {
        ContactField field;
        TwipsRect box;
        std::optional<TwipsRect> label{};
    };
    struct Layout {
        std::span<const FieldPlace> fields; // in the order Tab moves through the boxes
        // The "http://" label; the web site box takes its place too when it stands alone.
        TwipsRect httpLabel;
        FontDef labelFont;
        FontDef httpFont;
        QColor textColor;
    };

    ContactForm(const Layout &layout, QWidget *parent);

    // Shows the contact's fields. A field longer than a box can show and edit at ease (written by
    // another program, say) is shown cut, with a mark, on light yellow, and kept from editing;
    // record() gives its stored value back whole.
    void fill(const ContactRecord &record);
    void clear();
    // The fields as the boxes hold them; a field shown cut as it is stored, whole.
    ContactRecord record() const;
    // The text a box shows (for a field shown cut, the cut text).
    QString text(ContactField field) const;
    // No box holds any text.
    bool isEmpty() const;
    bool isShownCut(ContactField field) const;
    bool anyShownCut() const;
    // Blanks around the name and surname do not survive the contact file: they go from the boxes.
    void trimNames();

    // Editable boxes have the sunken frame, read-only ones are flat; a box showing its field cut
    // stays read-only. While editable, the web site box stands beside the "http://" label as long
    // as what it holds names no scheme of its own ("https://..."), else alone in the label's
    // place too; read-only, it always stands alone.
    void setEditable(bool editable);
    void focusName();

signals:
    // The name box's text changed, typed or set by the program.
    void nameChanged();

private:
    QLineEdit *box(ContactField field) const { return m_boxes[static_cast<std::size_t>(field)]; }
    void placeChild(QWidget *child, const TwipsRect &place);
    void setNameBoxesGround(const QColor &colour);
    void setWebSiteBoxBeside(bool besideHttpLabel);
    void placeWebSiteBox();

    QPoint m_origin; // the form's top left corner in the window, in pixels
    TwipsRect m_webSiteBeside;
    TwipsRect m_webSiteAlone;
    QLabel *m_httpLabel = nullptr;
    bool m_editable = true;
    // While the program fills or empties the boxes, the web site box keeps its place.
    bool m_filling = false;
    std::array<QLineEdit *, kMainFieldCount> m_boxes{};
    // The stored value of each box that shows its field cut.
    std::array<std::optional<QString>, kMainFieldCount> m_cutFields{};
};
