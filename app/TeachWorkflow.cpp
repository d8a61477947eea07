// SPDX-License-Identifier: GPL-3.0-or-later
// Teaching a currency in the dialog: the fields, each scan step said in the result box,
// and the model file saved and chosen at the end.

#include <cstdio>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>

#include "app/ChoiceList.h"
#include "app/CurrencySave.h"
#include "app/DialogText.h"
#include "app/ModelJob.h"
#include "app/ReaderDlg.h"
#include "app/ReaderSettings.h"
#include "app/ResultBox.h"
#include "app/TeachDlg.h"
#include "app/TeachingFlow.h"
#include "engine/Engine.h"
#include "platform/DataFolders.h"

QString CReaderDlg::IdleText() const { return m_teaching ? StepText() : DialogText::PressEnter(); }

QString CReaderDlg::UserCurrencyFolder() const {
    return QFile::decodeName(QByteArray::fromStdString(platform::UserCurrencyFolder(platform::ProcessEnvironment)));
}

void CReaderDlg::Say(const QString& text) {
    // Replacing the whole text is what makes the screen reader speak it.
    m_showingStatus = false;
    m_awaitingAnswer = false;
    m_resultEdit->setText(text);
    m_boxReading->FocusBox();
}

QString CReaderDlg::StepText() const {
    if (m_teaching && m_modelJob) return DialogText::Making(m_teaching->Plan().name);
    if (!m_teaching || m_teaching->Finished()) return DialogText::SaveAgain();
    const TeachingStep& step = m_teaching->Current();
    const int value = m_teaching->CurrentDenomination();
    return step.secondBill ? DialogText::LaySecondBill(value, step.side, step.orient)
                           : DialogText::LayBill(value, step.side, step.orient);
}

void CReaderDlg::OnTeach() {
    if (m_scanRunning) {
        ShowStatus(DialogText::StillScanning());
        return;
    }
    if (m_teaching) {
        Say(StepText());
        return;
    }
    // Teaching ends by choosing the new currency, so a count ends first, and is heard to.
    if (m_count.Active()) {
        SayAfterShortcut(m_count.End());
        return;
    }
    const QString folder = UserCurrencyFolder();
    // Scanning a whole set of bills for a currency that cannot be kept would waste the user's time.
    if (folder.isEmpty()) {
        ShowMessage(DialogText::CannotTeach(DialogText::NoCurrencyFolder()));
        return;
    }
    TeachDlg fields(folder, this);
    fields.exec();
    activateWindow();
    if (!fields.plan()) {
        m_resultEdit->setFocus();
        return;
    }
    // The fields asked before a file of that name could be replaced.
    m_teachingMayReplace = QFileInfo::exists(folder + fields.plan()->name + QStringLiteral(".ezm"));
    m_teaching = std::make_unique<TeachingFlow>(*fields.plan());
    Say(StepText());
}

void CReaderDlg::TeachScan() {
    if (m_scanRunning) {
        ShowStatus(DialogText::StillScanning());
        return;
    }
    if (m_modelJob) {  // Enter while the files are made says so again
        Say(StepText());
        return;
    }
    if (m_teaching->Finished()) {
        FinishTeaching();
        return;
    }
    ApplyScannerChoice();
    if (!ScannerListed()) return;
    StartScan(m_teaching->Plan().colour, m_teaching->Plan().ScanHeight());
}

void CReaderDlg::OnTeachingImage(const std::string& path) {
    m_waitCursor.restore();
    if (!m_teaching) {  // stopped while the bill was being scanned
        std::remove(path.c_str());
        return;
    }
    std::optional<imagefile::ScanImageData> scan = imagefile::LoadScanFile(path.c_str());
    if (!scan) {
        std::remove(path.c_str());
        ShowFailure(DialogText::UnreadableScan());
        Say(StepText());
        return;
    }
    const BillSize size = m_teaching->CurrentSize();
    std::optional<ScanRefusal> refusal;
    try {
        refusal = m_teaching->Offer(path, std::move(*scan));
    } catch (...) {
        std::remove(path.c_str());  // the step stays; the failure is told by the handler's guard
        throw;
    }
    if (refusal) {
        std::remove(path.c_str());
        Say(RefusalText(*refusal, Millimetres(size.width), Millimetres(size.height)));
        return;
    }
    if (m_teaching->Finished()) {
        FinishTeaching();
        return;
    }
    Say(DialogText::Found(StepText()));
}

QString CReaderDlg::RefusalText(const ScanRefusal& refusal, int widthMm, int heightMm) const {
    const QString again = StepText();
    if (!refusal.fault) return DialogText::LooksLike(refusal.sameAs, again);
    switch (*refusal.fault) {
    case modelmaking::ReferenceFault::NoBill: return DialogText::NoBillFound(again);
    case modelmaking::ReferenceFault::WrongSize:
    case modelmaking::ReferenceFault::EdgesNotLocated: return DialogText::WrongSize(widthMm, heightMm, again);
    case modelmaking::ReferenceFault::EmptyCorners: return DialogText::BlankCorners(again);
    }
    return again;
}

void CReaderDlg::OnTeachingEscape() {
    if (!m_scanRunning && !m_teaching->Finished() && m_teaching->Current().secondBill) {
        m_teaching->SkipSecondBill();
        if (m_teaching->Finished()) {
            FinishTeaching();
        } else {
            Say(StepText());
        }
        ReadBoxAnew(BoxReading::kAwayAfterChange);
        return;
    }
    const QString name = m_teaching->Plan().name;
    if (AskYesNo(DialogText::StopQuestion(name))) {
        EndTeaching(DialogText::Stopped(name));
    } else {
        Say(StepText());
    }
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

void CReaderDlg::EndTeaching(const QString& said) {
    m_modelJob.reset();
    m_teaching.reset();
    Say(said);
}

void CReaderDlg::FinishTeaching() {
    // The calibration and the features take seconds for a currency of many bills: the
    // window stays alive and says what it does meanwhile.
    m_modelJob = std::make_unique<ModelJob>(m_teaching->Making(), this, [this] { Guarded([this] { OnModelMade(); }); });
    Say(StepText());
}

void CReaderDlg::ResumeModelMade() {
    if (m_modelJob && m_modelJob->Done()) QTimer::singleShot(0, this, [this] { Guarded([this] { OnModelMade(); }); });
}

void CReaderDlg::OnModelMade() {
    if (!m_modelJob || !m_modelJob->Done() || !m_teaching) return;
    // A box open over the dialog (the question whether to stop, among others) is
    // answered first; its closing brings the result back here.
    const QWidget* modal = QApplication::activeModalWidget();
    if ((modal && modal != this) || QApplication::activePopupWidget()) return;
    const ModelMade made = m_modelJob->TakeResult();
    m_modelJob.reset();
    const QString name = m_teaching->Plan().name;
    const std::optional<TaughtModel>& model = made.model;
    if (!model) {
        ShowMessage(DialogText::CurrencyNotSaved(name, QString::fromStdString(made.error)));
        EndTeaching(DialogText::PressEnter());
        return;
    }
    const QString folder = UserCurrencyFolder();
    if (folder.isEmpty()) {
        ShowMessage(DialogText::CurrencyNotSaved(name, DialogText::NoCurrencyFolder()));
        EndTeaching(DialogText::PressEnter());
        return;
    }
    // A file made meanwhile, by another program, is not replaced unasked.
    if (QFileInfo::exists(folder + name + QStringLiteral(".ezm")) && !m_teachingMayReplace &&
        !AskYesNo(DialogText::ReplaceQuestion(name))) {
        EndTeaching(DialogText::NotReplaced(name));
        return;
    }
    QString reason;
    if (!SaveTaughtCurrency(folder, name, *model, &reason)) {
        ShowMessage(DialogText::CurrencyNotSaved(name, reason));
        Say(DialogText::SaveAgain());
        return;
    }
    ShowSavedCurrency(name, folder);
    m_teaching.reset();
    // No key brought it: the box is read anew, by the one bounce that may already be on
    // its way (the Escape that ended the teaching started one).
    m_showingStatus = false;
    m_awaitingAnswer = false;
    m_resultEdit->setText(model->threshold == ThresholdChoice::NoneIsSafe ? DialogText::ReadyButAlike(name)
                                                                          : DialogText::Ready(name));
    ReadBoxAnew(BoxReading::kAwayAfterChange);
}

void CReaderDlg::ShowSavedCurrency(const QString& name, const QString& folder) {
    m_currencyFolders.insert(name, folder);
    int row = 0;
    while (row < m_currencyList->count() &&
           QString::compare(m_currencyList->item(row)->text(), name, Qt::CaseInsensitive) < 0)
        ++row;
    if (row >= m_currencyList->count() || m_currencyList->item(row)->text() != name) {
        m_currencyList->insertItem(row, name);
        m_currencyList->FitRows();
    }
    SelectCurrencyRow(row);
    m_currency = name;
    FreeModels();
    ReaderSettings::Store(ReaderSettings::kCurrency, name);
    LoadCurrencyModels(name);
}
