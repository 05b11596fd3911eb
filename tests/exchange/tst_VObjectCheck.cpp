// The vCards an export writes, read by another parser: Debian's python3-vobject. Each card must
// pass vobject's checks for a vCard (one VERSION, at least one FN, at most one N, every line
// parsed) and the rules of its version that vobject leaves out (RFC 2426: N present in 3.0;
// dates in the version's form; 3.0 photos as ENCODING=b with their TYPE, 4.0 photos as data:
// URIs with no ENCODING), and give back the photo's bytes, the birthday, groups, nickname, job
// title and the further phones and e-mails.
#include "exchange/ContactExport.h"
#include "storage/ContactStore.h"
#include "support/TempAppFolder.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

namespace {

// A fixed interpreter path. initTestCase skips the test when that path is not executable or cannot
// import vobject.
const QString kPython = QStringLiteral("/usr/bin/python3");

// Prints one JSON object per card, or fails (exit code 1) naming the first broken rule.
const char *const kCheck = R"PY(
import base64, io, json, re, sys
import vobject
from vobject.base import getLogicalLines, parseLine

path, version = sys.argv[1], sys.argv[2]
text = open(path, encoding="utf-8").read()
checked = 0
for card in vobject.readComponents(text, validate=True):
    card.validate(raiseException=True)
    assert card.name == "VCARD", card.name
    assert card.version.value == version, card.version.value
    if version == "3.0":
        assert "n" in card.contents, "a 3.0 card without N"
        for photo in card.contents.get("photo", []):
            assert isinstance(photo.value, bytes), "3.0 photo not decoded as binary"
    checked += 1

def unescaped_list(value):
    return [v.replace("\\,", ",") for v in re.split(r"(?<!\\),", value)]

date4 = re.compile(r"^(\d{8}|--\d{4})$")
date3 = re.compile(r"^(\d{4}-\d{2}-\d{2}|--\d{2}-\d{2})$")
cards, card = [], None
for line, number in getLogicalLines(io.StringIO(text)):
    name, params, value, group = parseLine(line, number)
    params = {p[0].upper(): [v.upper() for v in p[1:]] for p in params}
    name = name.upper()
    if name == "BEGIN":
        card = {"tel": [], "email": []}
    elif name == "END":
        cards.append(card)
    elif name == "PHOTO":
        if version == "4.0":
            assert "ENCODING" not in params, "ENCODING in a 4.0 photo"
            head, data = value.split(",", 1)
            assert head == "data:image/jpeg;base64", head
        else:
            assert params.get("ENCODING") == ["B"], params
            assert params.get("TYPE") == ["JPEG"], params
            data = value
        card["photo"] = base64.b64encode(base64.b64decode(data, validate=True)).decode()
    elif name in ("BDAY", "ANNIVERSARY", "X-ANNIVERSARY"):
        assert (name == "ANNIVERSARY") == (version == "4.0") or name == "BDAY", name
        assert (date4 if version == "4.0" else date3).match(value), name + ":" + value
        card[name.lower()] = value
    elif name in ("CATEGORIES", "NICKNAME"):
        card[name.lower()] = unescaped_list(value)
    elif name == "TITLE":
        card["title"] = value
    elif name in ("TEL", "EMAIL"):
        card[name.lower()].append(value)
assert len(cards) == checked, (len(cards), checked)
print(json.dumps(cards))
)PY";

// True only if `python3 -c "import vobject"` finishes normally within 30 s with exit code 0. A
// timeout or a missing module gives false.
bool vobjectThere()
{
    if (!QFileInfo(kPython).isExecutable())
        return false;
    QProcess p;
    p.start(kPython, {QStringLiteral("-c"), QStringLiteral("import vobject")});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A JPEG's start and then bytes of every value, long enough to be folded over many lines.
QByteArray photoBytes()
{
    // The length is given because the literal holds \x00 bytes, and without a length the copy
    // would stop at the first of them.
    QByteArray bytes("\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01", 13);
    // Seven shares no factor with 256, so i*7 % 256 runs through all 256 byte values every 256
    // steps. The 3000 bytes bring the photo to 3013 bytes, about 4020 base64 characters, which
    // spreads over some fifty 75-octet lines.
    for (int i = 0; i < 3000; ++i)
        bytes.append(char(i * 7 % 256));
    return bytes;
}

} // namespace

class tst_VObjectCheck : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void exportsParse_data();
    void exportsParse();
};

void tst_VObjectCheck::initTestCase()
{
    // Skipping in initTestCase skips every row of the class.
    if (!vobjectThere())
        QSKIP("/usr/bin/python3 with vobject (python3-vobject) is not installed");
}

// For each version: the expected full birthday, the expected no-year birthday, and the key under
// which the script records the anniversary. The script's keys are the lower-cased property names.
void tst_VObjectCheck::exportsParse_data()
{
    QTest::addColumn<ExportFormat>("format");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("bday");
    QTest::addColumn<QString>("noYear");
    QTest::addColumn<QString>("anniversary");
    QTest::newRow("3.0") << ExportFormat::VCard3 << "3.0"
                         << "1985-03-15"
                         << "--02-29"
                         << "x-anniversary";
    QTest::newRow("4.0") << ExportFormat::VCard4 << "4.0"
                         << "19850315"
                         << "--0229"
                         << "anniversary";
}

void tst_VObjectCheck::exportsParse()
{
    QFETCH(ExportFormat, format);
    QFETCH(QString, version);
    QFETCH(QString, bday);
    QFETCH(QString, noYear);
    QFETCH(QString, anniversary);

    TempAppFolder folder;
    const ContactStore store;
    ContactRecord alice;
    alice[ContactField::Name] = QStringLiteral("Alice");
    alice[ContactField::Surname] = QStringLiteral("Jones");
    alice[ContactField::Email] = QStringLiteral("alice@example.com");
    alice[ContactField::Phone] = QStringLiteral("0113 496 0000");
    alice[ContactField::MobilePhone] = QStringLiteral("07700 900123");
    const QString photo = QString::fromLatin1(photoBytes().toBase64());
    // Several of the extra vCard lines repeat the record's e-mail, phone and mobile. The
    // assertions on tel and email check that each of these comes out once. The dates are stored in
    // 4.0 form, so the 3.0 export has to convert them.
    QVERIFY(store
                .writeWhole(QStringLiteral("Alice Jones"),
                            {alice,
                             {"EMAIL:alice@example.com", "TEL;TYPE=voice:0113 496 0000",
                              "PHOTO:data:image/jpeg;base64," + photo, "BDAY:19850315",
                              "ANNIVERSARY:20100612", "NICKNAME:Ally,A\\, J", "TITLE:Chef",
                              "CATEGORIES:Friends,Chess club", "TEL;TYPE=work:0113 496 0999",
                              "TEL;TYPE=cell:07700 900123", "EMAIL;TYPE=work:alice@work.example"}})
                .ok());
    ContactRecord bob;
    bob[ContactField::Name] = QStringLiteral("Bob");
    bob[ContactField::Surname] = QStringLiteral("Lee");
    // Bob has only a birthday with no year, given in the 4.0 '--MMDD' form.
    QVERIFY(store.writeWhole(QStringLiteral("Bob Lee"), {bob, {"BDAY:--0229"}}).ok());
    const QString path = folder.path() + QStringLiteral("/out.vcf");
    // Alice is listed first, and the checks below expect her card first in the output.
    const ContactExport::Result written = ContactExport::write(
        store, {QStringLiteral("Alice Jones"), QStringLiteral("Bob Lee")}, path, format);
    QVERIFY2(written.ok(), qPrintable(written.text()));

    QProcess python;
    // After -c the script reads the file path and the version from sys.argv[1] and [2].
    python.start(kPython, {QStringLiteral("-c"), QString::fromUtf8(kCheck), path, version});
    QVERIFY(python.waitForFinished(60000));
    const QByteArray errors = python.readAllStandardError();
    // When the script fails, its traceback on standard error names the broken rule and becomes the
    // failure message.
    QVERIFY2(python.exitCode() == 0, errors.constData());
    const QJsonArray cards = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    // The script prints one JSON array with an object per card, so two objects mean both cards
    // were read.
    QCOMPARE(cards.size(), 2);

    const QJsonObject a = cards[0].toObject();
    // The script decodes the base64 and encodes it again, so only the photo's bytes count, not how
    // the file splits or pads them.
    QCOMPARE(QByteArray::fromBase64(a["photo"].toString().toLatin1()), photoBytes());
    QCOMPARE(a["bday"].toString(), bday);
    // Only the presence of the anniversary is checked here. The script has already checked its
    // form.
    QCOMPARE(a[anniversary].toString().isEmpty(), false);
    // The escaped comma keeps "A, J" as one nickname.
    QCOMPARE(a["nickname"].toVariant().toStringList(), (QStringList{"Ally", "A, J"}));
    QCOMPARE(a["title"].toString(), QStringLiteral("Chef"));
    QCOMPARE(a["categories"].toVariant().toStringList(), (QStringList{"Friends", "Chess club"}));
    // Three phones, each once, in this order, even though two of them were given both as fields
    // and as vCard lines.
    QCOMPARE(a["tel"].toVariant().toStringList(),
             (QStringList{"0113 496 0000", "0113 496 0999", "07700 900123"}));
    QCOMPARE(a["email"].toVariant().toStringList(),
             (QStringList{"alice@example.com", "alice@work.example"}));
    // Bob's no-year birthday must appear in the form of the version being checked.
    QCOMPARE(cards[1].toObject()["bday"].toString(), noYear);
}

QTEST_GUILESS_MAIN(tst_VObjectCheck)
#include "tst_VObjectCheck.moc"
