// The main window's captions (in its list, Edit and Add states) and those of the windows it opens
// directly fit in every shipped language, and each language is shown.
#include "CaptionFit.h"
#include "addressbook/frmAbout.h"
#include "comm/ModemLink.h"
#include "comm/frmMAPIOutXpress.h"
#include "comm/frmPhoneMsg.h"
#include "comm/frmPhone_Dialer.h"
#include "comm/msgBoxNotInstalled.h"
#include "controls/ProgressBox.h"
#include "notes/frmNotes.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QListView>
#include <QTest>

namespace {

// A modem on the first port that answers at once: the dialer stays open, ready to dial.
class AnsweringModem : public ModemLink {
public:
    bool open(int, const LineSettings &) override { return m_open = true; }
    bool isOpen() const override { return m_open; }
    bool close() override
    {
        m_open = false;
        return true;
    }
    bool clearInput() override { return true; }
    bool write(const QByteArray &) override { return true; }
    qint64 countReceived() const override { return 64; }

private:
    bool m_open = false;
};

// The main window on the fixture's folder, with its one contact selected; then the button named
// pressed ("" for none), which puts it into that button's state.
std::unique_ptr<QWidget> mainWindowAfter(const char *button)
{
    auto window = std::make_unique<Address_Contact_Manager>();
    window->show();
    auto *list = window->findChild<QListView *>(QStringLiteral("List1"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    if (*button)
        MainWindowFixture::click(window->findChild<XPButton *>(QString::fromLatin1(button)));
    return window;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    MainWindowFixture fixture({QStringLiteral("Alice Jones")});
    return CaptionFit::run(
        argc, argv,
        {{QStringLiteral("main-list"),
          [] {
              return mainWindowAfter("");
          }},
         {QStringLiteral("main-view"),
          [] {
              return mainWindowAfter("XPButton_View");
          }},
         {QStringLiteral("main-edit"),
          [] {
              return mainWindowAfter("XPButton_Edit");
          }},
         {QStringLiteral("main-add"),
          [] {
              return mainWindowAfter("XPButton_New");
          }},
         {QStringLiteral("about"),
          [] {
              return std::make_unique<frmAbout>();
          }},
         {QStringLiteral("notes"),
          [] {
              return std::make_unique<frmNotes>();
          }},
         {QStringLiteral("mailer"),
          [] {
              return std::make_unique<frmMAPIOutXpress>();
          }},
         {QStringLiteral("dialer"),
          [] {
              return std::make_unique<frmPhone_Dialer>(std::make_unique<AnsweringModem>());
          }},
         {QStringLiteral("phone-message"),
          [] {
              return std::make_unique<frmPhoneMsg>();
          }},
         {QStringLiteral("not-installed"),
          [] {
              return std::make_unique<msgBoxNotInstalled>();
          }},
         {QStringLiteral("progress"), [] {
              auto box = std::make_unique<ProgressBox>(
                  QCoreApplication::translate("PrintCommands", " Print All Contacts"));
              box->setLabelText(
                  QCoreApplication::translate("PrintCommands", "Printing contact %1 of %2...")
                      .arg(1)
                      .arg(2));
              return box;
          }}});
}
