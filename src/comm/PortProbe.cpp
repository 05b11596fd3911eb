/*
 * Carries out the port-by-port modem search declared alongside, over any ModemLink, asking the
 * caller's abandon check before each port and after every wait. Each port is opened with the
 * dialer's line settings and gets one probe, then up to 6999 waits. Every send first empties the
 * input, so only replies to the latest probe are counted.
 */
#include "comm/PortProbe.h"

#include "comm/ModemLink.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

PortProbe::PortProbe(ModemLink &link, std::function<bool()> abandoned)
    : m_link(link), m_abandoned(std::move(abandoned))
{}

bool PortProbe::send()
{
    // The answer counted is what came back since this command went out.
    m_link.clearInput();
    return m_link.write(ModemCommand::kProbe);
}

void PortProbe::waitOneRound()
{
    // The timer only wakes the loop; a round ends after the events pending then are handled.
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.setSingleShot(true);
    wake.start(1);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

PortProbe::Outcome PortProbe::run()
{
    for (m_port = 1;; ++m_port) {
        if (m_abandoned())
            return Outcome::Abandoned;
        if (m_link.isOpen())
            m_link.close();
        if (!m_link.open(m_port, kDialerLine) || !send()) {
            m_link.close();
            return Outcome::NoModem;
        }
        for (int round = 1; round < kRoundsPerPort;) {
            waitOneRound();
            if (m_abandoned())
                return Outcome::Abandoned;
            ++round;
            // Round counts 2 to 7000 after each wait. Resends fall on rounds 1000, 2000 and so on
            // up to 6000, and no reply count is checked on those rounds. Round 7000 neither
            // resends nor checks, so the inner loop ends and the outer loop moves to the next
            // port.
            if (round % kResendEvery == 0 && round < kRoundsPerPort) {
                if (!send()) {
                    m_link.close();
                    return Outcome::NoModem;
                }
            } else if (round < kRoundsPerPort && m_link.countReceived() >= kRepliesNeeded) {
                return Outcome::Found;
            }
        }
    }
}
