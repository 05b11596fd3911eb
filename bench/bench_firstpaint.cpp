// Start-up as a person sees it: from the launch of the real program to the first frame of the
// main window with the list in it, found on the X screen itself (Xvfb and openbox, started here),
// not from anything the program reports. Books: empty, and the phone book of
// SampleContacts::phoneCards (32,767 contacts, 5,000 with a 30 KB photo, two further phones and
// e-mails each), with no login asked. In the same run: `ls -f <folder> | sort -f` of the full
// book's folder. Rounds alternate the books, once empty first and once full first.
//     bench_firstpaint [contacts=32767] [rounds=7] [birthdays]
// DALVOR_BENCH_SHOTS=DIR keeps every different picture of the window seen before the first frame.
// DALVOR_BENCH_BOOK=DIR only writes the full book as a program folder DIR (to profile by hand).
// DALVOR_BENCH_PROGRAM names another build of the program to launch (an older one, to compare).
// "birthdays" keeps the upcoming birthdays' look at start on (it is off otherwise: the window it
// opens would cover the list); the frame looked for is then still the main window's alone.
//
// A frame counts once the window's rectangle on the screen shows what it shows once settled (a
// warm-up launch of each book, left to settle, gives that picture and the rectangle): all but 3%
// of its pixels (the note that the other fields are being read, a text cursor, the list's row
// mark), and within the list nearly every dark pixel of the names' text. The program's own report
// of its index being read (DALVOR_REPORT_SHOWN) is taken only to say whether the frame came while
// the index was built.
#include "SampleContacts.h"
#include "support/TempAppFolder.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

QString program()
{
    const QString other = qEnvironmentVariable("DALVOR_BENCH_PROGRAM");
    return other.isEmpty() ? QStringLiteral(DALVOR_PROGRAM) : other;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// A picture of part of the screen, one 32-bit word per pixel.
struct Shot {
    QRect rect;
    std::vector<quint32> pixels;
};

class XScreen {
public:
    explicit XScreen(const QByteArray &name) : m_display(XOpenDisplay(name.constData()))
    {
        if (m_display)
            m_size = QSize(DisplayWidth(m_display, DefaultScreen(m_display)),
                           DisplayHeight(m_display, DefaultScreen(m_display)));
    }
    ~XScreen()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    XScreen(const XScreen &) = delete;
    XScreen &operator=(const XScreen &) = delete;

    bool isOpen() const { return m_display != nullptr; }
    QRect whole() const { return {QPoint(0, 0), m_size}; }

    Shot shot(const QRect &rect) const
    {
        Shot s{rect, {}};
        XImage *image =
            XGetImage(m_display, DefaultRootWindow(m_display), rect.x(), rect.y(),
                      unsigned(rect.width()), unsigned(rect.height()), AllPlanes, ZPixmap);
        if (!image)
            qFatal("XGetImage failed");
        s.pixels.resize(std::size_t(rect.width()) * std::size_t(rect.height()));
        for (int y = 0; y < rect.height(); ++y)
            std::memcpy(s.pixels.data() + std::size_t(y) * std::size_t(rect.width()),
                        image->data + std::ptrdiff_t(y) * image->bytes_per_line,
                        std::size_t(rect.width()) * 4);
        XDestroyImage(image);
        return s;
    }

    // Whether a window manager has taken the screen (openbox sets this once it runs).
    bool managed() const
    {
        const Atom check = XInternAtom(m_display, "_NET_SUPPORTING_WM_CHECK", True);
        if (check == None)
            return false;
        Atom type = None;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char *data = nullptr;
        const int status =
            XGetWindowProperty(m_display, DefaultRootWindow(m_display), check, 0, 1, False,
                               AnyPropertyType, &type, &format, &items, &after, &data);
        if (data)
            XFree(data);
        return status == Success && items == 1;
    }

private:
    Display *m_display;
    QSize m_size;
};

qsizetype differing(const Shot &a, const Shot &b)
{
    qsizetype n = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        n += (a.pixels[i] & 0xffffff) != (b.pixels[i] & 0xffffff);
    return n;
}

// The box around every pixel that differs.
QRect changedBox(const Shot &before, const Shot &after)
{
    QRect box;
    const int w = before.rect.width();
    for (std::size_t i = 0; i < before.pixels.size(); ++i)
        if ((before.pixels[i] & 0xffffff) != (after.pixels[i] & 0xffffff))
            box |= QRect(int(i % std::size_t(w)), int(i / std::size_t(w)), 1, 1);
    return box;
}

// A blinking text cursor, nothing more.
bool sameFrame(const Shot &shot, const Shot &settled)
{
    return differing(shot, settled) <= std::max<qsizetype>(64, qsizetype(shot.pixels.size()) / 500);
}

// The list's place in the main window (its layout's twips at 15 to the pixel), less its frame.
const QRect kListInWindow(2500 / 15 + 3, 2460 / 15 + 3, 4550 / 15 - 6, 4940 / 15 - 6);

bool dark(quint32 pixel)
{
    return qGray(QRgb(pixel)) < 128;
}

// The window as a person sees it once started: painted whole, and the list with its names.
bool firstFrame(const Shot &shot, const Shot &settled)
{
    if (differing(shot, settled) > qsizetype(shot.pixels.size()) * 3 / 100)
        return false;
    const int w = shot.rect.width();
    qsizetype text = 0;
    qsizetype shown = 0;
    for (int y = kListInWindow.top(); y <= kListInWindow.bottom(); ++y)
        for (int x = kListInWindow.left(); x <= kListInWindow.right(); ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
            if (dark(settled.pixels[at])) {
                ++text;
                shown += dark(shot.pixels[at]);
            }
        }
    return shown >= text * 95 / 100;
}

struct Book {
    const char *name;
    QString appFolder;
    Shot settled; // the window as it stands once settled
};

struct Launch {
    double frameMs = 0;
    std::optional<double> indexMs; // when the program said its index was read
};

class Bench {
public:
    Bench(QByteArray display, const XScreen &screen)
        : m_display(std::move(display)), m_screen(screen)
    {
        m_blank = m_screen.shot(m_screen.whole());
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_display));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DALVOR_REPORT_SHOWN"), QStringLiteral("1"));
        env.remove(QStringLiteral("QT_SCALE_FACTOR"));
        return env;
    }

    // Launches the program on the book, leaves it a few seconds, and keeps the window's
    // rectangle and how it looks then.
    void settle(Book &book)
    {
        QProcess program;
        program.setProcessEnvironment(environment());
        program.start(::program(), {QStringLiteral("--data-dir"), book.appFolder});
        QElapsedTimer timer;
        timer.start();
        Shot last = m_screen.shot(m_screen.whole());
        QElapsedTimer still;
        still.start();
        // Settled: nothing changed for two seconds (a text cursor aside).
        while (msSince(still) < 2000) {
            if (msSince(timer) > 60000)
                qFatal("%s: the screen never settled", book.name);
            QThread::msleep(50);
            Shot now = m_screen.shot(m_screen.whole());
            if (!sameFrame(now, last))
                still.restart();
            last = std::move(now);
        }
        const QRect window = changedBox(m_blank, last);
        if (window.width() < 100 || window.height() < 100)
            qFatal("%s: no window on the screen", book.name);
        book.settled = m_screen.shot(window);
        end(program);
        printf("%s: window at %d,%d, %dx%d\n", book.name, window.x(), window.y(), window.width(),
               window.height());
    }

    Launch launch(const Book &book)
    {
        waitForBlank(book.settled.rect);
        QProcess program;
        program.setProcessEnvironment(environment());
        program.setReadChannel(QProcess::StandardError);
        QElapsedTimer timer;
        timer.start();
        program.start(::program(), {QStringLiteral("--data-dir"), book.appFolder});
        Launch result;
        QByteArray said;
        bool framed = false;
        const QString shots = qEnvironmentVariable("DALVOR_BENCH_SHOTS");
        Shot seen;
        // An older build does not say when its index is read.
        const bool toldIndex = qEnvironmentVariableIsEmpty("DALVOR_BENCH_PROGRAM");
        while (!framed || (toldIndex && !result.indexMs)) {
            if (msSince(timer) > 120000)
                qFatal("%s: no first frame (or no index) within two minutes", book.name);
            program.waitForReadyRead(0);
            said += program.readAllStandardError();
            if (!result.indexMs && said.contains("dalvor: index built"))
                result.indexMs = msSince(timer);
            if (!framed) {
                Shot now = m_screen.shot(book.settled.rect);
                const double ms = msSince(timer);
                framed = firstFrame(now, book.settled);
                if (framed)
                    result.frameMs = ms;
                if (!shots.isEmpty() && (seen.pixels.empty() || !sameFrame(now, seen))) {
                    keep(now, QStringLiteral("%1/%2-%3-%4ms.png")
                                  .arg(shots, QString::fromLatin1(book.name).replace(' ', '-'))
                                  .arg(++m_launches)
                                  .arg(int(ms)));
                    printf("  %s at %.0f ms: %lld pixels unlike the settled window\n", book.name,
                           ms, static_cast<long long>(differing(now, book.settled)));
                    seen = std::move(now);
                }
            }
            if (!framed)
                QThread::usleep(1000);
            else
                program.waitForReadyRead(20);
        }
        end(program);
        return result;
    }

private:
    static void keep(const Shot &shot, const QString &path)
    {
        QImage(reinterpret_cast<const uchar *>(shot.pixels.data()), shot.rect.width(),
               shot.rect.height(), QImage::Format_RGB32)
            .save(path);
    }

    void waitForBlank(const QRect &rect) const
    {
        QElapsedTimer timer;
        timer.start();
        Shot was;
        was.rect = rect;
        was.pixels.resize(std::size_t(rect.width()) * std::size_t(rect.height()));
        for (int y = 0; y < rect.height(); ++y)
            for (int x = 0; x < rect.width(); ++x)
                was.pixels[std::size_t(y * rect.width() + x)] =
                    m_blank
                        .pixels[std::size_t((rect.y() + y) * m_blank.rect.width() + rect.x() + x)];
        while (!sameFrame(m_screen.shot(rect), was)) {
            if (msSince(timer) > 10000)
                qFatal("the screen did not clear after the program ended");
            QThread::msleep(10);
        }
    }

    static void end(QProcess &program)
    {
        program.kill();
        program.waitForFinished();
    }

    QByteArray m_display;
    const XScreen &m_screen;
    Shot m_blank;
    int m_launches = 0;
};

double shellListing(const QString &dataFolder)
{
    QElapsedTimer timer;
    timer.start();
    QProcess::execute(
        QStringLiteral("sh"),
        {QStringLiteral("-c"), QStringLiteral("ls -f '%1' | sort -f > /dev/null").arg(dataFolder)});
    return msSince(timer);
}

// A display number nobody uses.
int freeDisplay()
{
    for (int n = 90; n < 200; ++n)
        if (!QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) &&
            !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
            return n;
    qFatal("no free X display number");
}

void report(const char *order, const std::vector<Launch> &empty, const std::vector<Launch> &full,
            const std::vector<double> &shell)
{
    std::vector<double> none, all, index;
    int whileBuilding = 0;
    for (const Launch &l : empty)
        none.push_back(l.frameMs);
    for (const Launch &l : full) {
        all.push_back(l.frameMs);
        if (l.indexMs) {
            index.push_back(*l.indexMs);
            whileBuilding += l.frameMs < *l.indexMs;
        }
    }
    const double list = median(all) - median(none);
    printf("%s: first frame median of %zu: full book %.1f ms, empty book %.1f ms: list %.1f ms; "
           "ls -f | sort -f %.1f ms; ratio %.2f (goal at most 1.5)\n",
           order, all.size(), median(all), median(none), list, median(shell), list / median(shell));
    if (!index.empty())
        printf("%s: full book's index read at %.1f ms (median); first frame before it in %d of "
               "%zu launches\n",
               order, median(index), whileBuilding, full.size());
    printf("%s: each launch, empty:", order);
    for (const double ms : none)
        printf(" %.0f", ms);
    printf("; full:");
    for (const double ms : all)
        printf(" %.0f", ms);
    printf("; ls|sort:");
    for (const double ms : shell)
        printf(" %.1f", ms);
    printf("\n");
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the sample photo is made as a JPEG
    setvbuf(stdout, nullptr, _IOLBF, 0);
    const int contacts = argc > 1 ? atoi(argv[1]) : 32767;
    const int rounds = argc > 2 ? atoi(argv[2]) : 7;
    const bool birthdays = argc > 3 && qstrcmp(argv[3], "birthdays") == 0;

    if (const QString keep = qEnvironmentVariable("DALVOR_BENCH_BOOK"); !keep.isEmpty()) {
        const QString data = keep + QStringLiteral("/Data/db/DalvorData/");
        QDir().mkpath(data);
        SampleContacts::write(data, contacts, 1, SampleContacts::phoneCards());
        TempAppFolder::writeFile(keep + QStringLiteral("/Settings.ini"),
                                 "[DataSource]\r\nlogon=2\r\n[Birthdays]\r\nShowAtStart=2\r\n");
        return 0;
    }
    const int number = freeDisplay();
    const QByteArray display = ":" + QByteArray::number(number);
    QProcess xvfb;
    xvfb.start(QStringLiteral("Xvfb"), {QString::fromLatin1(display), QStringLiteral("-screen"),
                                        QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                                        QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QElapsedTimer timer;
    timer.start();
    while (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) {
        if (msSince(timer) > 20000 || xvfb.state() == QProcess::NotRunning)
            qFatal("Xvfb did not start");
        QThread::msleep(20);
    }
    QThread::msleep(200);
    QProcess openbox;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    openbox.setProcessEnvironment(env);
    openbox.start(QStringLiteral("openbox"), {});
    {
        const XScreen screen(display);
        if (!screen.isOpen())
            qFatal("cannot open display %s", display.constData());
        while (!screen.managed()) {
            if (msSince(timer) > 20000)
                qFatal("openbox did not take the screen");
            QThread::msleep(20);
        }
    }
    QThread::msleep(300);

    TempAppFolder full;
    TempAppFolder empty;
    const SampleContacts sample =
        SampleContacts::write(full.dataFolder(), contacts, 1, SampleContacts::phoneCards());
    printf("%s: %d contacts, %.1f MiB of contact files, %d with a photo; birthdays at start %s\n",
           qPrintable(program()), contacts, sample.bytes / 1048576.0, sample.photos,
           birthdays ? "on" : "off");
    const QByteArray noLogin = "[DataSource]\r\nlogon=2\r\n";
    const QByteArray quiet = noLogin + "[Birthdays]\r\nShowAtStart=2\r\n";
    full.writeSettings(quiet);
    empty.writeSettings(quiet);

    auto screen = std::make_unique<XScreen>(display);
    auto bench = std::make_unique<Bench>(display, *screen);
    Book emptyBook{"empty book", empty.path(), {}};
    Book fullBook{"full book", full.path(), {}};
    bench->settle(emptyBook);
    bench->settle(fullBook);
    if (birthdays) {
        full.writeSettings(noLogin);
        empty.writeSettings(noLogin);
    }

    for (const bool emptyFirst : {true, false}) {
        std::vector<Launch> none, all;
        std::vector<double> shell;
        for (int round = 0; round < rounds; ++round) {
            if (emptyFirst)
                none.push_back(bench->launch(emptyBook));
            all.push_back(bench->launch(fullBook));
            if (!emptyFirst)
                none.push_back(bench->launch(emptyBook));
            shell.push_back(shellListing(full.dataFolder()));
        }
        report(emptyFirst ? "empty first" : "full first", none, all, shell);
    }

    bench.reset();
    screen.reset();
    openbox.kill();
    openbox.waitForFinished();
    xvfb.terminate();
    xvfb.waitForFinished();
    return 0;
}
