#pragma once

#include "comm/EmailCommand.h"

#include <QObject>

class Address_Contact_Manager;

// Email: the mail composer, addressed to the selected contact.
class EmailCommands : public QObject {
    Q_OBJECT

public:
    explicit EmailCommands(Address_Contact_Manager *window);

    void Email();

private:
    Address_Contact_Manager *m_window;
    EmailCommand m_email;
};
