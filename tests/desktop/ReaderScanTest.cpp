// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog with every real part behind it: the real scanner control on the real SANE
// library, whose file-reader backend serves a demo bill page, the real TIFF files and
// the demo currency's real model files. Enter in the result box must end with the
// bill's denomination in it; a scanner that refuses its settings must say so.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

#include "FullFolder.h"
#include "app/ReaderDlg.h"
#include "app/ReaderSettings.h"
#include "scanner/control/SaneScannerControl.h"

namespace {

const QString kPnmSource = QStringLiteral("Noname PNM file reader (1)");

// SANE reads SANE_CONFIG_DIR once per process, so one folder serves every case and
// only its presets, which the control reads at every opening, change between them.
QTemporaryDir& SaneFolder() {
    static QTemporaryDir folder;
    return folder;
}

QTemporaryDir& ScratchFolder() {
    static QTemporaryDir folder;
    return folder;
}

QTemporaryDir& ConfigFolder() {
    static QTemporaryDir folder;
    return folder;
}

void WritePresets(const QByteArray& pnmSection) {
    QFile presets(SaneFolder().filePath(QStringLiteral("notaro-presets.conf")));
    QVERIFY(presets.open(QIODevice::WriteOnly | QIODevice::Truncate));
    presets.write("[pnm]\n" + pnmSection + "\n");
}

QTemporaryDir& PageFolder() {
    static QTemporaryDir folder;
    return folder;
}

// Runs the demo currency's bill renderer; its standard output, or nothing on failure.
std::optional<QString> RunSynth(const QStringList& arguments) {
    QProcess synth;
    synth.start(QStringLiteral(NOTARO_SYNTH), arguments);
    if (!synth.waitForFinished(60000) || synth.exitStatus() != QProcess::NormalExit || synth.exitCode() != 0) {
        qWarning("notaro-synth %s failed: %s", qPrintable(arguments.join(u' ')),
                 synth.readAllStandardError().constData());
        return std::nullopt;
    }
    return QString::fromUtf8(synth.readAllStandardOutput());
}

// A clean scan of one view of a demo bill, as the file-reader backend serves it.
QString RenderBill(const QString& denomination, int view, bool colour) {
    const QString path = PageFolder().filePath(QStringLiteral("%1-%2-%3.%4")
                                                   .arg(denomination)
                                                   .arg(view)
                                                   .arg(colour ? u"colour" : u"bw")
                                                   .arg(colour ? u"ppm" : u"pbm"));
    QStringList arguments{QStringLiteral("--denomination"), denomination,
                          QStringLiteral("--side"),         QString::number(view),
                          QStringLiteral("--orient"),       QString::number(view),
                          QStringLiteral("--format"),       QStringLiteral("pnm"),
                          QStringLiteral("--out"),          path};
    if (colour) arguments << QStringLiteral("--colour");
    return RunSynth(arguments) ? path : QString();
}

// Closes every message box the dialog opens and keeps its text: a box runs an event
// loop of its own, so an unexpected one would otherwise hold the test until it times out.
class MessageBoxWatcher {
public:
    MessageBoxWatcher() {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                m_texts << box->text();
                box->accept();
            }
        });
        m_poll.start(50);
    }
    const QStringList& texts() const { return m_texts; }

private:
    QTimer m_poll;
    QStringList m_texts;
};

QString ScratchFiles() {
    return QDir(ScratchFolder().path()).entryList(QDir::Files | QDir::NoDotAndDotDot).join(u", ");
}

// No answer yet: the box empty, or saying that the scan runs.
bool Running(const QString& text) { return text.isEmpty() || text == QLatin1String("Scanning..."); }

}  // namespace

class ReaderScanTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void enterIdentifiesTheServedBill_data();
    void enterIdentifiesTheServedBill();
    void refusedSettingsMakeTheScannerNotReady();
    void aFullScratchFolderFailsTheScanAndTheNextEnterWorks_data();
    void aFullScratchFolderFailsTheScanAndTheNextEnterWorks();

private:
    // A dialog as the program makes it, with the currency and scanner remembered.
    std::unique_ptr<CReaderDlg> OpenDialog(const QString& currency);

    QString m_denomination;
};

void ReaderScanTest::initTestCase() {
    QVERIFY(SaneFolder().isValid() && ScratchFolder().isValid() && ConfigFolder().isValid());
    // The template's files and folders (backend lists, backend settings), presets aside.
    const QDir from(QStringLiteral(NOTARO_SANE_TEMPLATE));
    QVERIFY2(from.exists(), NOTARO_SANE_TEMPLATE " is missing");
    QDirIterator entries(from.path(), QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString source = entries.next();
        const QString relative = from.relativeFilePath(source);
        if (relative == QLatin1String("notaro-presets.conf")) continue;
        const QString target = SaneFolder().filePath(relative);
        QVERIFY(QDir().mkpath(QFileInfo(target).path()));
        QVERIFY2(QFile::copy(source, target), qPrintable(QStringLiteral("cannot copy ") + source));
    }
    const QString described = RunSynth({QStringLiteral("--describe")}).value_or(QString());
    const QRegularExpressionMatch listed =
        QRegularExpression(QStringLiteral("(?m)^denominations ([-0-9 ]+)$")).match(described);
    QVERIFY2(listed.hasMatch(), qPrintable(QStringLiteral("unexpected currency description: ") + described));
    const QStringList denominations = listed.captured(1).split(u' ', Qt::SkipEmptyParts);
    QVERIFY(!denominations.isEmpty());
    // A middle denomination reads more like a real answer than the smallest.
    m_denomination = denominations[denominations.size() / 2];
}

std::unique_ptr<CReaderDlg> ReaderScanTest::OpenDialog(const QString& currency) {
    {
        QSettings settings(ReaderSettings::FilePath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Currency"), currency);
        settings.setValue(QStringLiteral("ScanSource"), kPnmSource);
    }
    auto control = std::make_unique<scanner::SaneScannerControl>();
    scanner::SaneScannerControl* sane = control.get();
    auto dialog = std::make_unique<CReaderDlg>(std::move(control), QStringLiteral(NOTARO_MODELS_DIR "/"));
    sane->Start();
    dialog->show();
    return dialog;
}

void ReaderScanTest::enterIdentifiesTheServedBill_data() {
    QTest::addColumn<QString>("currency");
    QTest::addColumn<bool>("colour");
    QTest::newRow("1-bit bill at 300 dpi") << QStringLiteral(NOTARO_DEMO_CURRENCY) << false;
    QTest::newRow("colour bill at 100 dpi") << QStringLiteral(NOTARO_DEMO_CURRENCY " Colour") << true;
}

void ReaderScanTest::enterIdentifiesTheServedBill() {
    QFETCH(QString, currency);
    QFETCH(bool, colour);
    QVERIFY2(QFileInfo::exists(QStringLiteral(NOTARO_MODELS_DIR "/") + currency + QStringLiteral(".ezm")),
             "the demo currency's model file is missing");
    // Two views of one bill: its front, then its back the other way round.
    const QStringList views{RenderBill(m_denomination, 0, colour), RenderBill(m_denomination, 1, colour)};
    QVERIFY(!views[0].isEmpty() && !views[1].isEmpty());

    const std::unique_ptr<CReaderDlg> dialog = OpenDialog(currency);
    auto* currencies = dialog->findChild<QListWidget*>(QStringLiteral("currencyList"));
    QVERIFY(currencies != nullptr && currencies->currentItem() != nullptr);
    QCOMPARE(currencies->currentItem()->text(), currency);
    auto* sources = dialog->findChild<QListWidget*>(QStringLiteral("scannerList"));
    QVERIFY(sources != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(sources->count() > 0, 30000);
    QVERIFY(!sources->findItems(kPnmSource, Qt::MatchExactly).isEmpty());
    QLineEdit* result = dialog->resultEdit();
    QCOMPARE(result->text(), QStringLiteral("Press enter to identify a bill."));

    // The second scan replaces the first and gives the same answer.
    const MessageBoxWatcher boxes;
    for (const QString& view : views) {
        WritePresets("filename = " + QFile::encodeName(view));
        result->setText(QString());
        QTest::keyClick(result, Qt::Key_Return);
        // "Scanning..." while the scan runs, then the answer.
        QTRY_VERIFY_WITH_TIMEOUT(!Running(result->text()) || !boxes.texts().isEmpty(), 60000);
        QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join(u'\n')));
        QCOMPARE(result->text(), m_denomination);
        QVERIFY(result->hasFocus());
    }
    QVERIFY2(ScratchFiles().isEmpty(), qPrintable(QStringLiteral("scan files left: ") + ScratchFiles()));
}

void ReaderScanTest::refusedSettingsMakeTheScannerNotReady() {
    WritePresets("read-only = 1");
    const std::unique_ptr<CReaderDlg> dialog = OpenDialog(QStringLiteral(NOTARO_DEMO_CURRENCY));
    auto* sources = dialog->findChild<QListWidget*>(QStringLiteral("scannerList"));
    QVERIFY(sources != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(sources->count() > 0, 30000);

    const MessageBoxWatcher boxes;
    QTest::keyClick(dialog->resultEdit(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts().isEmpty(), 60000);
    // The real control names the preset line the backend refused.
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("The scanner is not ready: it refused the setting read-only.")});
    // The box holds it too, for when the focus comes back.
    QCOMPARE(dialog->resultEdit()->text(), boxes.texts().front());
}

void ReaderScanTest::aFullScratchFolderFailsTheScanAndTheNextEnterWorks_data() {
    QTest::addColumn<QString>("currency");
    QTest::addColumn<bool>("colour");
    QTest::newRow("1-bit") << QStringLiteral(NOTARO_DEMO_CURRENCY) << false;
    QTest::newRow("colour") << QStringLiteral(NOTARO_DEMO_CURRENCY " Colour") << true;
}

void ReaderScanTest::aFullScratchFolderFailsTheScanAndTheNextEnterWorks() {
    QFETCH(QString, currency);
    QFETCH(bool, colour);
    const QString view = RenderBill(m_denomination, 0, colour);
    QVERIFY(!view.isEmpty());
    WritePresets("filename = " + QFile::encodeName(view));
    // Mounted before the dialog starts the control's SANE thread, which must see it.
    const FullFolder full(std::filesystem::path(ScratchFolder().path().toStdString()) / "full", true);
    if (!full.mounted())
        QSKIP(qPrintable(QStringLiteral("no tmpfs can be mounted here: ") + QString::fromStdString(full.failure())));
    const std::unique_ptr<CReaderDlg> dialog = OpenDialog(currency);
    auto* sources = dialog->findChild<QListWidget*>(QStringLiteral("scannerList"));
    QVERIFY(sources != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(sources->count() > 0, 30000);
    QLineEdit* result = dialog->resultEdit();

    const MessageBoxWatcher boxes;
    qputenv("TMPDIR", full.path().c_str());
    QTest::keyClick(result, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts().isEmpty(), 60000);
    qputenv("TMPDIR", QFile::encodeName(ScratchFolder().path()));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Sorry, the scan failed.")});
    QCOMPARE(result->text(), QStringLiteral("Sorry, the scan failed."));
    QCOMPARE(full.strayFiles(), std::vector<std::filesystem::path>{});

    // With room again the next Enter answers.
    result->setText(QString());
    QTest::keyClick(result, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!Running(result->text()) || boxes.texts().size() > 1, 60000);
    QCOMPARE(boxes.texts().size(), 1);
    QCOMPARE(result->text(), m_denomination);
    QCOMPARE(full.strayFiles(), std::vector<std::filesystem::path>{});
}

int main(int argc, char** argv) {
    // Before anything reads them: SANE its folder, QSettings the user's settings, and
    // the control its scratch folder for scan files.
    qputenv("SANE_CONFIG_DIR", QFile::encodeName(SaneFolder().path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ConfigFolder().path()));
    // Only the test's currencies: the data folders are empty ones of its own.
    qputenv("XDG_DATA_HOME", QFile::encodeName(ConfigFolder().path() + QStringLiteral("/data")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(ConfigFolder().path() + QStringLiteral("/shared")));
    qputenv("TMPDIR", QFile::encodeName(ScratchFolder().path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ReaderScanTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ReaderScanTest.moc"
