#pragma once

#include <QObject>
#include <QPointer>

class Address_Contact_Manager;
class frmAbout;

// Web Site: the selected contact's web site in the desktop's default browser. About (a click on
// the About picture): the About window, opened once.
class WebSiteAndAboutCommands : public QObject {
    Q_OBJECT

public:
    explicit WebSiteAndAboutCommands(Address_Contact_Manager *window);

    void WebSite();
    void About();

private:
    Address_Contact_Manager *m_window;
    QPointer<frmAbout> m_about;
};
