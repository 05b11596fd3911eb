#pragma once

#include <QObject>

class Address_Contact_Manager;

// Phone and Mobile: dial the selected contact's phone or mobile number in the phone dialer.
class PhoneCommands : public QObject {
    Q_OBJECT

public:
    explicit PhoneCommands(Address_Contact_Manager *window);

    void Phone();
    void Mobile();

private:
    Address_Contact_Manager *m_window;
};
