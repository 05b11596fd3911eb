#pragma once

#include <functional>

class ModemLink;

// Looks for the modem port by port, from port 1 up: opens the port, sends "AT", and waits in
// rounds for the answer, letting the event loop run between them so every window stays usable.
// It sends again at rounds 1000 to 6000, moves to the next port at round 7000, and has found the
// modem once two characters have come back since it last sent. The first port that cannot be
// opened, or a link that fails, ends the search. A round waits up to 1 ms for an event, so the
// probe neither spins a core nor gives up before a modem at 9600 bit/s can answer.
class PortProbe {
public:
    enum class Outcome {
        Found,     // the modem answered on port(); the link is left open on it
        NoModem,   // no port answered before the first one that cannot be used
        Abandoned, // the caller lost interest while the probe waited; nothing more was sent
    };

    static constexpr int kResendEvery = 1000;
    static constexpr int kRoundsPerPort = 7000;
    static constexpr int kRepliesNeeded = 2;

    // abandoned is asked after every round; once it says yes the probe ends at once.
    PortProbe(ModemLink &link, std::function<bool()> abandoned);

    Outcome run();
    int port() const { return m_port; }

private:
    bool send();
    void waitOneRound();

    ModemLink &m_link;
    std::function<bool()> m_abandoned;
    int m_port = 1;
};
