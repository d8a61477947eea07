// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main dialog: the result box, the currency and scanner lists, OK, Save Image and
// Cancel, and the scanner control it drives. Its handlers hand the work to the parts that
// do it (the scan and identify workflow, the image saving, the teaching, the count) and
// put what they give into the box.

#include <functional>
#include <memory>

#include <QDialog>
#include <QString>

#include "app/accessibility/BoxReading.h"
#include "app/counting/NoteCount.h"
#include "app/scanning/CurrencyModels.h"
#include "app/scanning/ScanWorkflow.h"
#include "app/teaching/TeachingHost.h"
#include "scanner/dispatch/Dispatch.h"
#include "scanner/dispatch/TwainInterface.h"

class ChoiceList;
class FocusFrame;
class TeachingSession;
class QLineEdit;
class QListWidget;
class QPushButton;
class ResultBox;

namespace Ui {
class ReaderDlg;
}

// The dialog is the teaching's host: the teaching speaks and scans through it.
class CReaderDlg : public QDialog, private TeachingHost {
    Q_OBJECT

public:
    // The dialog owns the scanner control and connects its events before returning; a
    // control that discovers its sources asynchronously is started after this.
    // folder: where the model files and the Images folder live, ending in '/'; empty
    // means the executable's folder.
    explicit CReaderDlg(std::unique_ptr<IDispatchTarget> control, QString folder = QString(),
                        QWidget* parent = nullptr);
    ~CReaderDlg() override;

    QLineEdit* resultEdit() const;
    // The frame drawn around the focused control.
    const FocusFrame* focusFrame() const { return m_focusFrame; }
    // How the result box is read anew when no key brought its text.
    const BoxReading* boxReading() const { return m_boxReading; }
    const QString& folder() const { return m_folder; }

    // The title of every message box the dialog shows.
    static QString ApplicationName();

    // QDialog ends on Enter through accept() and on Escape through reject(); here OK
    // scans instead and every way of closing goes through OnCancel.
    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Message and event handlers.
    void OnInitDialog();
    void OnSourceListReady();
    void OnOK();
    void OnImageAcquired();
    void OnScanFailed();
    void OnSaveImage();
    void OnCancel();
    void OnSysCommand(int command);
    void OnClose(QCloseEvent* event);
    void OnHelp();
    // F5, or Enter when no scanner was found: the scanners are looked for again.
    void OnFindScanners();
    // Ctrl+N, Ctrl+Backspace and Ctrl+R: a count begun or ended, its last note taken off,
    // the box said again.
    void OnCountKey();
    void OnTakeOffKey();
    void OnSayAgainKey();
    void SayAfterShortcut(const QString& text);

    // Sets up the scan of a bill of that height (inches) in colour or black and white,
    // and starts it; says, and gives false, when the scanner is not ready.
    bool StartScan(bool colour, double billHeight);
    void ApplyScannerChoice();
    // What the result box says while nothing happens: the teaching step, or Enter.
    QString IdleText() const;

    // Ctrl+T: the teaching of a currency begins, or its step is said again.
    void OnTeach();

    // What the teaching asks of the dialog (TeachingHost).
    void Say(const QString& text) override;
    void Tell(const QString& text) override;
    // A scan that gave no answer: the box holds why from now on, so that no earlier answer
    // is read as this bill's, and a message box says it too.
    void ShowFailure(const QString& text) override;
    void ShowMessage(const QString& text) override;
    bool AskYesNo(const QString& question) override;
    void ScanBill(bool colour, double billHeight) override;
    void CurrencyTaught(const QString& name, const QString& folder) override;

    void ConnectHandlers();
    void RunModal(QDialog& box);
    // Runs one handler; a file or scanner failure that escapes it is told to the user,
    // and the attempt it belonged to ends.
    void Guarded(const std::function<void()>& handler);
    void ShowContextMenu(QWidget* widget, const QPoint& globalPos);
    // A sentence about the scanners, not an answer: the next one may replace it.
    void ShowStatus(const QString& text);
    // Before a scan: says, and gives false, when there is no scanner to ask yet.
    bool ScannerListed();
    // Makes the screen reader read the result box's new text, which no key it counts
    // brought; the focus rests on the window for `away` milliseconds first.
    void ReadBoxAnew(int away = BoxReading::kAway);
    // Tells the screen reader again that the result box has the focus.
    void AnnounceResultFocus();

    std::unique_ptr<Ui::ReaderDlg> m_ui;
    std::unique_ptr<IDispatchTarget> m_control;

    QPushButton* m_saveImageButton = nullptr;
    ChoiceList* m_scannerList = nullptr;
    QPushButton* m_okButton = nullptr;
    ChoiceList* m_currencyList = nullptr;
    ResultBox* m_resultEdit = nullptr;
    FocusFrame* m_focusFrame = nullptr;  // a child of the dialog
    BoxReading* m_boxReading = nullptr;  // a child of the dialog
    CTWAINInterface m_scanner;
    // Drives m_scanner for each scan and holds the last one read.
    ScanWorkflow m_scanning{m_scanner};
    QString m_currency;
    QString m_scanSource;
    QString m_folder;
    // The listed currencies and the one loaded for identifying.
    CurrencyModels m_models{m_folder};
    // From the scan's start until its answer or failure is in the box.
    bool m_awaitingAnswer = false;
    // Teaching a currency: while it is active, Enter scans its next step and Escape skips
    // or stops.
    std::unique_ptr<TeachingSession> m_teaching;
    // Until the control's first source list the scanners are not known.
    enum class Discovery { Running, NoneFound, Listed };
    Discovery m_discovery = Discovery::Running;
    // The box shows a sentence about the scanners rather than an answer.
    bool m_showingStatus = true;
    // The user asked for this search (F5): its end says what was found.
    bool m_searchAsked = false;
    // The notes counted since Ctrl+N, while a count runs.
    NoteCount m_count;
};
