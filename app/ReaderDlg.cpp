// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ReaderDlg.h"

#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFile>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>

#include "app/AboutDlg.h"
#include "app/ReaderSettings.h"
#include "app/accessibility/ChoiceList.h"
#include "app/accessibility/FocusFrame.h"
#include "app/base/DialogText.h"
#include "app/scanning/ImageSaving.h"
#include "app/teaching/TeachingSession.h"
#include "app/widgets/LongMessage.h"
#include "app/widgets/ResultBox.h"
#include "engine/Answer.h"
#include "platform/File.h"
#include "text/AnswerText.h"
#include "ui_ReaderDlg.h"

namespace {

// The command id the About entry carries, as the window's own menu entries do.
constexpr int IDM_ABOUTBOX = 0x0010;

// The folder given, or the executable's, ending in '/'.
QString ProgramFolder(QString given) {
    if (given.isEmpty()) return QCoreApplication::applicationDirPath() + QLatin1Char('/');
    if (!given.endsWith(QLatin1Char('/'))) given += QLatin1Char('/');
    return given;
}

const QListWidgetItem* SelectedItem(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? nullptr : selected.front();
}

// The first row whose text begins with prefix, ignoring case; -1 when none does.
int FindPrefixRow(const QListWidget* list, const QString& prefix) {
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text().startsWith(prefix, Qt::CaseInsensitive)) return row;
    }
    return -1;
}

// A list view announces a change of its current row to the screen reader even while it
// does not have the focus; when the scanner list fills late, that announcement would move
// the reader's attention away from the result box and the next answer would go unspoken.
// Without the focus, the row is therefore made current and selected with the selection
// model's signals held back, and the view is only told to show it.
void SelectRow(QListWidget* list, int row) {
    if (list->hasFocus()) {
        list->setCurrentRow(row);
        return;
    }
    QItemSelectionModel* selection = list->selectionModel();
    const QModelIndex index = list->model()->index(row, 0);
    {
        const QSignalBlocker quiet(selection);
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    }
    list->scrollTo(index);
    list->viewport()->update();
}

}  // namespace

CReaderDlg::CReaderDlg(std::unique_ptr<IDispatchTarget> control, QString folder, QWidget* parent)
    : QDialog(parent),
      m_ui(std::make_unique<Ui::ReaderDlg>()),
      m_control(std::move(control)),
      m_scanner(m_control.get()),
      m_folder(ProgramFolder(std::move(folder))) {
    m_ui->setupUi(this);
    m_saveImageButton = m_ui->saveImageButton;
    m_scannerList = m_ui->scannerList;
    m_okButton = m_ui->okButton;
    m_currencyList = m_ui->currencyList;
    m_resultEdit = m_ui->resultEdit;
    m_focusFrame = new FocusFrame(this);
    FocusFrame::FrameEveryDialog();
    m_boxReading = new BoxReading(this, m_resultEdit);
    // The usual answers and sentences show on one line where the screen leaves room; longer
    // ones wrap.
    m_resultEdit->FitWidthTo({text::AnswerSentence(0, 0, 0), DialogText::PressEnter()});
    m_teaching = std::make_unique<TeachingSession>(static_cast<TeachingHost&>(*this), this);

    // Enter anywhere but on another button reaches OK.
    m_okButton->setDefault(true);

    ConnectHandlers();
    OnInitDialog();
}

CReaderDlg::~CReaderDlg() {
    // A model still being made owns what it reads and makes; its result is dropped.
    m_teaching->Stop();
    // The control goes first, so no event of it reaches a dialog being taken apart.
    m_control.reset();
    m_scanner.Attach(nullptr);
    m_scanning.Release();
}

QLineEdit* CReaderDlg::resultEdit() const { return m_resultEdit; }

QString CReaderDlg::ApplicationName() { return QStringLiteral("Notaro"); }

void CReaderDlg::ConnectHandlers() {
    // Control events may be raised on the control's own thread; the handlers always run
    // on the dialog's.
    const auto onEvent = [this](void (CReaderDlg::*handler)()) {
        return [this, handler] {
            QMetaObject::invokeMethod(
                this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); }, Qt::AutoConnection);
        };
    };
    if (m_control) {
        m_control->ConnectEvent(TwainDispId::SourceListReadyEvent, onEvent(&CReaderDlg::OnSourceListReady));
        m_control->ConnectEvent(TwainDispId::ImageAcquiredEvent, onEvent(&CReaderDlg::OnImageAcquired));
        m_control->ConnectEvent(TwainDispId::ScanFailedEvent, onEvent(&CReaderDlg::OnScanFailed));
    }

    connect(m_okButton, &QPushButton::clicked, this, [this] { Guarded([this] { OnOK(); }); });
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &CReaderDlg::reject);
    connect(m_saveImageButton, &QPushButton::clicked, this, [this] { Guarded([this] { OnSaveImage(); }); });

    // Ctrl+S saves at once, or says why it cannot.
    auto* save = new QShortcut(QKeySequence::Save, this);
    connect(save, &QShortcut::activated, this, [this] {
        if (m_saveImageButton->isEnabled()) {
            m_saveImageButton->click();
        } else {
            ShowMessage(DialogText::NothingToSave());
        }
    });
    // Escape in a list goes back to the answer; only in the result box (or on a button)
    // does it close the program.
    for (ChoiceList* list : {m_currencyList, m_scannerList}) {
        connect(list, &ChoiceList::escapePressed, this, [this] { m_resultEdit->setFocus(); });
    }
    // Ctrl+T: T for teach; no other control of the dialog takes it.
    auto* teach = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
    connect(teach, &QShortcut::activated, this, [this] { Guarded([this] { OnTeach(); }); });
    // Ctrl+N: N for number; counting is the one thing it does here.
    const auto shortcut = [this](QKeySequence keys, void (CReaderDlg::*handler)()) {
        auto* key = new QShortcut(keys, this);
        connect(key, &QShortcut::activated, this,
                [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_N), &CReaderDlg::OnCountKey);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Backspace), &CReaderDlg::OnTakeOffKey);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_R), &CReaderDlg::OnSayAgainKey);
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, [this] { OnHelp(); });
    // F5 looks for scanners again, as it refreshes a view elsewhere.
    auto* find = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(find, &QShortcut::activated, this, [this] { Guarded([this] { OnFindScanners(); }); });
    connect(m_teaching.get(), &TeachingSession::made, this, [this] { Guarded([this] { m_teaching->TakeMade(); }); });
    // The Menu key and Shift+F10 open the focused control's menu, with the About entry,
    // whatever the platform makes of those keys.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* menu = new QShortcut(keys, this);
        connect(menu, &QShortcut::activated, this, [this] {
            QWidget* target = QApplication::focusWidget();
            if (!target || !isAncestorOf(target)) target = this;
            ShowContextMenu(target, target->mapToGlobal(target->rect().center()));
        });
    }

    m_resultEdit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_resultEdit, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { ShowContextMenu(m_resultEdit, m_resultEdit->mapToGlobal(pos)); });
}

void CReaderDlg::Guarded(const std::function<void()>& handler) {
    QString problem;
    try {
        handler();
        return;
    } catch (const platform::FileException& e) {
        problem = DialogText::FileProblem(QFile::decodeName(e.path().c_str()),
                                          QString::fromLocal8Bit(std::strerror(e.error())));
    } catch (const DispatchException& e) {
        problem = DialogText::ScannerProblem(QString::fromStdString(e.what()));
    } catch (const std::exception& e) {
        problem = DialogText::OtherProblem(QString::fromStdString(e.what()));
    }
    // Whatever the handler was doing is over: the attempt ends and only a held image
    // can be saved.
    m_scanning.Abandon();
    m_saveImageButton->setEnabled(m_scanning.Held().held());
    if (m_awaitingAnswer) {
        ShowFailure(problem);
    } else {
        ShowMessage(problem);
    }
}

void CReaderDlg::ShowFailure(const QString& text) {
    m_awaitingAnswer = false;
    m_showingStatus = false;
    m_resultEdit->setText(text);
    ShowMessage(text);
}

void CReaderDlg::ShowMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, ApplicationName(), text, QMessageBox::Ok, this);
    FitLongMessage(box);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    RunModal(box);
}

void CReaderDlg::RunModal(QDialog& box) {
    // The focus goes back where it was, so the user is not left on nothing; from the
    // window itself (the focus resting there a moment) it goes to the result box.
    QPointer<QWidget> focused = QApplication::focusWidget();
    if (!focused || !isAncestorOf(focused)) focused = m_resultEdit;
    box.exec();
    activateWindow();
    if (focused) focused->setFocus();
    m_teaching->Resume();
}

void CReaderDlg::OnInitDialog() {
    // Discovery begins once the dialog is built; the control's source list ends it.
    ShowStatus(DialogText::LookingForScanners());

    // By name, so that the prefix search below finds a name before the longer ones it begins.
    m_currencyList->addItems(m_models.Find());
    m_currencyList->FitRows();

    const QString remembered = ReaderSettings::ReadOrRemember(ReaderSettings::kCurrency, QStringLiteral("USA"));
    m_currency = remembered;

    QString toLoad = remembered;
    const int row = FindPrefixRow(m_currencyList, remembered);
    if (row >= 0) {
        m_currencyList->setCurrentRow(row);
    } else if (m_currencyList->count() > 0) {
        toLoad = m_currencyList->item(0)->text();
        m_currencyList->setCurrentRow(0);
    }
    m_models.Load(toLoad);

    m_resultEdit->setFocus();
    m_saveImageButton->setEnabled(false);
}

void CReaderDlg::ReadBoxAnew(int away) {
    // The screen reader does not speak a text that changes with no key pressed before
    // (or after a key it does not count, such as Escape); the focus arriving on the box
    // again makes it read the new text.
    m_boxReading->Request(away);
}

void CReaderDlg::ShowStatus(const QString& text) {
    m_showingStatus = true;
    m_resultEdit->setText(text);
}

void CReaderDlg::OnSourceListReady() {
    m_okButton->setEnabled(true);
    m_scannerList->clear();
    const std::int16_t count = m_scanner.GetSourceCount();
    for (std::int16_t i = 1; i <= count && i > 0; ++i) {
        m_scannerList->addItem(QString::fromStdString(m_scanner.SourceName(i)));
    }
    m_scannerList->FitRows();
    m_discovery = count > 0 ? Discovery::Listed : Discovery::NoneFound;
    const bool asked = std::exchange(m_searchAsked, false);
    // An answer on show stays; only a sentence about the scanners is brought up to date.
    if (m_showingStatus) {
        if (count <= 0) {
            ShowStatus(DialogText::NoScannerFound());
        } else {
            // What Enter does now; a notice about the currency is said here, once.
            QString idle = IdleText();
            if (!m_teaching->Active()) {
                const QString word = m_models.Word();
                if (!word.isEmpty()) idle = word;
            }
            ShowStatus(asked ? DialogText::ScannersFound(count, idle) : idle);
        }
        ReadBoxAnew();
    }
    if (count <= 0) return;

    QString remembered =
        ReaderSettings::ReadOrRemember(ReaderSettings::kScanSource, QString::fromStdString(m_scanner.SourceName(1)));
    int row = FindPrefixRow(m_scannerList, remembered);
    if (row < 0) {
        row = 0;
        remembered = m_scannerList->item(0)->text();
    }
    SelectRow(m_scannerList, row);
    m_scanSource = remembered;
    m_okButton->setEnabled(true);
    m_scannerList->setEnabled(true);
}

void CReaderDlg::accept() {
    Guarded([this] { OnOK(); });
}

void CReaderDlg::reject() {
    if (m_teaching->Active()) {
        // Escape is no key the screen reader counts: the box is read anew, once the reader
        // has dealt with the text change.
        Guarded([this] {
            m_teaching->Escape(m_scanning.Running());
            ReadBoxAnew(BoxReading::kAwayAfterChange);
        });
        return;
    }
    OnCancel();
}

void CReaderDlg::OnCancel() {
    m_scanning.EndWait();
    m_scanning.Release();
    m_models.Free();
    QDialog::reject();
}

void CReaderDlg::closeEvent(QCloseEvent* event) { OnClose(event); }

void CReaderDlg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // When the window comes back (a box closed), Qt tells the screen reader of the
    // focused box and of the window in an order the reader does not always take: it may
    // name the window and stay silent on the answer. Once the window is active the focus
    // is told again; a reader that already spoke it ignores a repeat.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        QTimer::singleShot(0, this, [this] {
            if (m_resultEdit->hasFocus()) AnnounceResultFocus();
        });
    }
}

void CReaderDlg::AnnounceResultFocus() {
    QAccessibleEvent focus(m_resultEdit, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void CReaderDlg::OnClose(QCloseEvent* event) {
    // Closing the window while a currency is taught stops the teaching, once the user
    // agrees; otherwise the window stays.
    if (m_teaching->Active()) {
        if (!AskYesNo(DialogText::StopQuestion(m_teaching->Name()))) {
            event->ignore();
            return;
        }
        m_teaching->Stop();
    }
    // Closing the window is pressing Cancel.
    QDialog::closeEvent(event);
}

void CReaderDlg::OnSysCommand(int command) {
    if ((command & ~0xF) == IDM_ABOUTBOX) {
        CAboutDlg about(this);
        RunModal(about);
    }
}

void CReaderDlg::OnHelp() { ShowMessage(DialogText::Help()); }

void CReaderDlg::OnFindScanners() {
    if (m_scanning.Running()) {
        ShowStatus(DialogText::StillScanning());
        return;
    }
    if (m_discovery == Discovery::Running) {
        ShowStatus(DialogText::StillLooking());
        return;
    }
    m_discovery = Discovery::Running;
    m_searchAsked = true;
    ShowStatus(DialogText::LookingForScanners());
    m_scanner.FindSources();
}

void CReaderDlg::OnCountKey() {
    if (m_teaching->Active()) {
        SayAfterShortcut(DialogText::NoCountWhileTeaching());
        return;
    }
    SayAfterShortcut(m_count.Active() ? m_count.End() : m_count.Start());
}

void CReaderDlg::OnTakeOffKey() { SayAfterShortcut(m_count.Active() ? m_count.TakeOff() : DialogText::NotCounting()); }

void CReaderDlg::SayAfterShortcut(const QString& text) {
    // The screen reader speaks a text change after Enter, but not after a shortcut with a
    // modifier, which it echoes as a key instead: the focus arriving anew reads it. The
    // reader must have dealt with the text change first, or the change itself puts its
    // focus back on the box and the arrival is not news to it.
    Say(text);
    ReadBoxAnew(BoxReading::kAwayAfterChange);
}

void CReaderDlg::OnSayAgainKey() {
    // The text is unchanged, so only the focus arriving anew makes the reader say it.
    if (!m_resultEdit->hasFocus()) {
        m_resultEdit->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    ReadBoxAnew();
}

void CReaderDlg::ShowContextMenu(QWidget* widget, const QPoint& globalPos) {
    QMenu menu(this);
    QAction* copy = nullptr;
    if (widget == m_resultEdit) {
        // The whole answer, whatever is selected: nothing is, unless the user chose so.
        copy = menu.addAction(DialogText::CopyAnswer());
        copy->setShortcut(QKeySequence::Copy);
        menu.addSeparator();
    }
    QAction* about = menu.addAction(DialogText::AboutEntry());
    QAction* help = menu.addAction(DialogText::HelpEntry());
    help->setShortcut(QKeySequence::HelpContents);
    QAction* count =
        menu.addAction(m_count.Active() ? DialogText::EndCountingEntry() : DialogText::StartCountingEntry());
    count->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    QAction* teach = menu.addAction(DialogText::TeachEntry());
    teach->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    // A menu that opens with nothing active says nothing until Down; the first entry is
    // made active once the menu shows, so the screen reader speaks it.
    connect(&menu, &QMenu::aboutToShow, &menu, [&menu] {
        QTimer::singleShot(0, &menu, [&menu] {
            if (!menu.activeAction() && !menu.actions().isEmpty()) menu.setActiveAction(menu.actions().front());
        });
    });
    QAction* chosen = menu.exec(globalPos);
    m_teaching->Resume();
    if (!isVisible()) return;
    // Not every platform hands the activation back from a closed popup by itself.
    activateWindow();
    // However the menu ended, the user is back at the answer, and a box the entry opens
    // gives the focus back there. When the box kept the focus under the menu, nothing
    // would tell the screen reader so, and it would stay silent on a closed menu.
    if (m_resultEdit->hasFocus()) {
        AnnounceResultFocus();
    } else {
        m_resultEdit->setFocus();
    }
    if (copy && chosen == copy) {
        QGuiApplication::clipboard()->setText(m_resultEdit->text());
        // Said, not shown in the box: the answer stays there to be read again.
        ShowMessage(DialogText::Copied());
    } else if (chosen == count) {
        Guarded([this] { OnCountKey(); });
    } else if (chosen == teach) {
        Guarded([this] { OnTeach(); });
    } else if (chosen == about) {
        OnSysCommand(IDM_ABOUTBOX);
    } else if (chosen == help) {
        OnHelp();
    }
}

void CReaderDlg::contextMenuEvent(QContextMenuEvent* event) { ShowContextMenu(this, event->globalPos()); }

void CReaderDlg::OnOK() {
    if (m_scanning.Running()) {
        ShowStatus(DialogText::StillScanning());
        return;
    }
    // While a currency is taught, OK scans its next step.
    if (m_teaching->Active()) {
        m_teaching->Next();
        return;
    }
    if (const QListWidgetItem* item = SelectedItem(m_currencyList)) {
        const QString text = item->text();
        if (text != m_currency) {
            // A total of two currencies would mean nothing; the user hears the count end
            // before anything is scanned.
            if (m_count.Active()) {
                Say(m_count.EndForOtherCurrency());
                return;
            }
            m_currency = text;
            ReaderSettings::Store(ReaderSettings::kCurrency, text);
            m_models.Load(text);
        }
    }
    // A currency that cannot name any bill is said instead of scanning; a notice about it
    // once.
    const QString word = m_models.Word();
    if (!word.isEmpty()) {
        Say(word);
        return;
    }
    ApplyScannerChoice();
    if (!ScannerListed()) return;
    StartScan(m_models.Colour(), m_models.BillHeight());
}

void CReaderDlg::ApplyScannerChoice() {
    if (const QListWidgetItem* item = SelectedItem(m_scannerList)) {
        const QString text = item->text();
        if (text != m_scanSource) {
            m_scanSource = text;
            ReaderSettings::Store(ReaderSettings::kScanSource, text);
        }
    }
}

bool CReaderDlg::StartScan(bool colour, double billHeight) {
    const QListWidgetItem* source = SelectedItem(m_scannerList);
    if (const std::optional<std::string> refused =
            m_scanning.Prepare(source ? static_cast<std::int16_t>(m_scannerList->row(source) + 1) : 0)) {
        ShowFailure(refused->empty() ? DialogText::NotReady()
                                     : DialogText::RefusedSetting(QString::fromStdString(*refused)));
        return false;
    }
    // The last answer goes at once: it is not about the bill on the glass now.
    m_awaitingAnswer = true;
    m_showingStatus = false;
    m_resultEdit->setText(DialogText::Scanning());
    m_scanning.Acquire(colour, billHeight,
                       m_teaching->Active() ? ScanWorkflow::Purpose::Teach : ScanWorkflow::Purpose::Identify);
    return true;
}

bool CReaderDlg::ScannerListed() {
    // Said in the box, where the answer would have been, so the screen reader reads it
    // as it reads an answer.
    switch (m_discovery) {
    case Discovery::Running: ShowStatus(DialogText::StillLooking()); return false;
    case Discovery::NoneFound: OnFindScanners(); return false;
    case Discovery::Listed: break;
    }
    return true;
}

void CReaderDlg::OnImageAcquired() {
    const std::string path = m_scanning.Arrived();
    if (m_scanning.RunningFor() == ScanWorkflow::Purpose::Teach) {
        m_scanning.EndWait();
        m_teaching->OnScan(path);
        return;
    }
    if (!m_scanning.Load(path)) {
        m_saveImageButton->setEnabled(false);
        ShowFailure(DialogText::UnreadableScan());
        return;
    }
    m_saveImageButton->setEnabled(true);
    const engine::Answer answer = m_scanning.Identify();
    // Replacing the whole text is what makes the screen reader speak it, a repeated
    // answer too.
    m_showingStatus = false;
    m_awaitingAnswer = false;
    m_resultEdit->setText(m_count.Active() ? m_count.Answer(answer) : text::AnswerSentence(answer));
    m_boxReading->FocusBox();
}

void CReaderDlg::OnScanFailed() {
    m_scanning.Abandon();
    m_saveImageButton->setEnabled(false);
    ShowFailure(DialogText::ScanFailed());
    // The step stays; the user hears it again to try once more.
    if (m_teaching->Active() && m_scanning.RunningFor() == ScanWorkflow::Purpose::Teach) Say(m_teaching->StepText());
}

void CReaderDlg::OnSaveImage() {
    if (!m_scanning.Held().held()) return;
    ShowMessage(SaveScanImage(m_scanning.Held(), m_folder));
}

QString CReaderDlg::IdleText() const {
    return m_teaching->Active() ? m_teaching->StepText() : DialogText::PressEnter();
}

void CReaderDlg::OnTeach() {
    if (m_scanning.Running()) {
        ShowStatus(DialogText::StillScanning());
        return;
    }
    if (m_teaching->Active()) {
        Say(m_teaching->StepText());
        return;
    }
    // Teaching ends by choosing the new currency, so a count ends first, and is heard to.
    if (m_count.Active()) {
        SayAfterShortcut(m_count.End());
        return;
    }
    if (!m_teaching->Begin()) {
        m_resultEdit->setFocus();
        return;
    }
    Say(m_teaching->StepText());
}

void CReaderDlg::Say(const QString& text) {
    // Replacing the whole text is what makes the screen reader speak it.
    m_showingStatus = false;
    m_awaitingAnswer = false;
    m_resultEdit->setText(text);
    m_boxReading->FocusBox();
}

void CReaderDlg::Tell(const QString& text) {
    m_showingStatus = false;
    m_awaitingAnswer = false;
    m_resultEdit->setText(text);
    ReadBoxAnew(BoxReading::kAwayAfterChange);
}

bool CReaderDlg::AskYesNo(const QString& question) {
    QMessageBox box(QMessageBox::Question, ApplicationName(), question, QMessageBox::Yes | QMessageBox::No, this);
    // Enter alone must not lose anything.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    RunModal(box);
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

void CReaderDlg::ScanBill(bool colour, double billHeight) {
    ApplyScannerChoice();
    if (!ScannerListed()) return;
    StartScan(colour, billHeight);
}

void CReaderDlg::CurrencyTaught(const QString& name, const QString& folder) {
    m_models.Add(name, folder);
    int row = 0;
    while (row < m_currencyList->count() &&
           QString::compare(m_currencyList->item(row)->text(), name, Qt::CaseInsensitive) < 0)
        ++row;
    if (row >= m_currencyList->count() || m_currencyList->item(row)->text() != name) {
        m_currencyList->insertItem(row, name);
        m_currencyList->FitRows();
    }
    // Chosen without taking the focus from the answer.
    SelectRow(m_currencyList, row);
    m_currency = name;
    ReaderSettings::Store(ReaderSettings::kCurrency, name);
    m_models.Load(name);
}
